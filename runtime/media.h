#pragma once
// The built-in media: pictures, sounds and songs embedded in the executable.
#include <cstdint>
#include <span>
#include <string_view>

namespace rt {

using Bytes = std::span<const std::uint8_t>;

// The bytes of a built-in medium (a picture, a sound, a song) by its file name; empty when
// there is none of that name.
Bytes Media(std::string_view name);
// Whether the bytes are one of the built-in media that Media hands out, which stay as they are
// for the whole run.
bool IsBuiltInMedium(Bytes bytes);

}  // namespace rt

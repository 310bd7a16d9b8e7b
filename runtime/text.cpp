#include "runtime/text.h"

#include <iconv.h>

#include <array>
#include <cerrno>

namespace rt {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Reads one code point from UTF-8 at `at`, advancing it; malformed input yields U+FFFD.
char32_t NextUtf8(std::string_view s, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
  else return kReplacement;
  for (int i = 0; i < extra; ++i) {
    if (at >= s.size() || (byte(at) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(at++) & 0x3F);
  }
  return cp;
}

// One GB18030 converter each way, opened once; the program has a single thread.
class Gb18030 {
 public:
  Gb18030()
      : decode_(iconv_open("UTF-32LE", "GB18030")), encode_(iconv_open("GB18030", "UTF-32LE")) {}
  ~Gb18030() {
    if (decode_ != kInvalid) iconv_close(decode_);
    if (encode_ != kInvalid) iconv_close(encode_);
  }
  Gb18030(const Gb18030&) = delete;
  Gb18030& operator=(const Gb18030&) = delete;

  // The code point of one GBK double-byte character, or U+FFFD.
  char32_t Decode(unsigned char lead, unsigned char trail) {
    std::array<char, 2> in{static_cast<char>(lead), static_cast<char>(trail)};
    std::array<char, 8> out{};
    if (!Convert(decode_, in.data(), in.size(), out.data(), out.size())) return kReplacement;
    char32_t cp = 0;
    for (int i = 3; i >= 0; --i) cp = (cp << 8) | static_cast<unsigned char>(out[i]);
    return cp;
  }

  // The GBK bytes of one code point: one or two bytes, or none when GBK cannot hold it.
  std::string Encode(char32_t cp) {
    std::array<char, 4> in{};
    for (int i = 0; i < 4; ++i) in[i] = static_cast<char>((cp >> (8 * i)) & 0xFF);
    std::array<char, 8> out{};
    std::size_t written = 0;
    if (!Convert(encode_, in.data(), in.size(), out.data(), out.size(), &written)) return {};
    if (written == 4) return {};  // a four-byte GB18030 sequence lies outside GBK
    return std::string(out.data(), written);
  }

 private:
  static inline const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);

  static bool Convert(iconv_t cd, char* in, std::size_t in_len, char* out, std::size_t out_len,
                      std::size_t* written = nullptr) {
    if (cd == kInvalid) return false;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* out_start = out;
    std::size_t out_left = out_len;
    const std::size_t rc = iconv(cd, &in, &in_len, &out, &out_left);
    if (rc == static_cast<std::size_t>(-1) || in_len != 0) return false;
    if (written) *written = static_cast<std::size_t>(out - out_start);
    return true;
  }

  iconv_t decode_;
  iconv_t encode_;
};

Gb18030& Converter() {
  static Gb18030 converter;
  return converter;
}

}  // namespace

Text Join(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (auto piece : pieces) size += piece.size();
  Text joined;
  joined.reserve(size);
  for (auto piece : pieces) joined += piece;
  return joined;
}

std::size_t GbkCharLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  return (lead >= 0x81 && lead <= 0xFE && at + 1 < text.size()) ? 2 : 1;
}

std::string GbkToUtf8(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  for (std::size_t at = 0; at < gbk.size();) {
    const auto lead = static_cast<unsigned char>(gbk[at]);
    const std::size_t length = GbkCharLength(gbk, at);
    if (length == 2) {
      AppendUtf8(out, Converter().Decode(lead, static_cast<unsigned char>(gbk[at + 1])));
    } else if (lead < 0x80) {
      out += static_cast<char>(lead);
    } else {
      AppendUtf8(out, kReplacement);
    }
    at += length;
  }
  return out;
}

Text Utf8ToGbk(std::string_view utf8) {
  Text out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t cp = NextUtf8(utf8, at);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    const std::string bytes = cp == kReplacement ? std::string{} : Converter().Encode(cp);
    out += bytes.empty() ? std::string("?") : bytes;
  }
  return out;
}

}  // namespace rt

#include "runtime/commands.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace rt {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::int32_t FloorToInteger(double value) {
  if (std::isnan(value)) return 0;
  const double floored = std::floor(value);
  if (floored <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (floored >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(floored);
}

void SeedRandom() {
  // Tests that run the whole program fix the draws with this setting; it is not part of the program.
  if (const char* seed = std::getenv("LEARNBOX_TEST_SEED"); seed && *seed) {
    SeedRandom(static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)));
    return;
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  SeedRandom(static_cast<std::uint32_t>(ms.count()));
}

void SeedRandom(std::uint32_t seed) { Generator().seed(seed); }

std::int32_t RandomBetween(std::int32_t lower, std::int32_t upper) {
  if (lower > upper) std::swap(lower, upper);
  return std::uniform_int_distribution<std::int32_t>(lower, upper)(Generator());
}

Text CharFromCode(std::int32_t code) {
  if (code < 1 || code > 255) return {};
  return Text(1, static_cast<char>(code));
}

Text ToLowerCase(std::string_view text) {
  Text lowered(text);
  for (std::size_t at = 0; at < lowered.size();) {
    const std::size_t length = GbkCharLength(lowered, at);
    if (length == 1 && lowered[at] >= 'A' && lowered[at] <= 'Z') lowered[at] = static_cast<char>(lowered[at] - 'A' + 'a');
    at += length;
  }
  return lowered;
}

double ToNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && IsAsciiBlank(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // The longest prefix of the form digits [. digits] [e [sign] digits], with a digit somewhere
  // before the exponent; nothing else (no hex, no inf, no nan) counts as a number.
  const std::size_t start = at;
  std::size_t end = at;
  bool digits = false;
  while (end < text.size() && IsDigit(text[end])) { ++end; digits = true; }
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && IsDigit(text[end])) { ++end; digits = true; }
  }
  if (!digits) return 0.0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) {
      while (exponent < text.size() && IsDigit(text[exponent])) ++exponent;
      end = exponent;
    }
  }
  double value = 0.0;
  const auto result = std::from_chars(text.data() + start, text.data() + end, value);
  if (result.ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
  return negative ? -value : value;
}

double ToNumber(std::int64_t value) { return static_cast<double>(value); }

Text ToText(std::int64_t value) { return std::to_string(value); }

Text ToText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 13);
  return Text(buffer, result.ptr);
}

Text ToText(std::string_view text) { return Text(text); }

Text RemoveAllSpaces(std::string_view text) {
  Text kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = GbkCharLength(text, at);
    const std::string_view character = text.substr(at, length);
    if (character != " " && character != "\xA1\xA1") kept += character;
    at += length;
  }
  return kept;
}

}  // namespace rt

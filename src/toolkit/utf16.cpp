/*
 * Converts between UTF-8 and UTF-16 without ever failing. Each direction walks its input one code
 * point at a time and appends the re-encoded result, joining or splitting surrogate pairs on the
 * way.
 */
#include "toolkit/utf16.h"

#include <bit>

namespace kk {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00, kSurrogateMask = 0x3FF;
constexpr char32_t kFirstPaired = 0x10000, kLastCodePoint = 0x10FFFF;

// Clearing the low ten bits leaves the start of the surrogate block: 0xD83D becomes 0xD800.
bool IsAmong(char32_t unit, char32_t surrogates) { return (unit & ~kSurrogateMask) == surrogates; }

size_t EncodedLength(char32_t code) {
  return code < 0x80 ? 1 : code < 0x800 ? 2 : code < kFirstPaired ? 3 : 4;
}

// Takes one code point off the front of `text`.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the sequence length: 0xE2 has three. None means ASCII, and a single
  // one marks a continuation byte that has no lead.
  const size_t length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    // The byte that does not fit stays in `text` and is read as the start of the next code point.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Refuses overlong forms: 0xC0 0x80 decodes to 0, which needs one byte and not two.
  return EncodedLength(code) == length && code <= kLastCodePoint ? code : kReplacement;
}

void AppendCodePoint(std::string& text, char32_t code) {
  const size_t length = EncodedLength(code);
  // The cast to char keeps the low byte, so a length of 3 gives the mark 0xE0.
  const char32_t lengthMark = length == 1 ? 0 : 0xFF00 >> length;
  text += static_cast<char>(lengthMark | code >> 6 * (length - 1));
  for (size_t i = length - 1; i-- > 0;) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t code = TakeCodePoint(text);
    if (code < kFirstPaired) {
      units += static_cast<char16_t>(code);
    } else {
      // U+1F600 becomes 0xD83D and 0xDE00.
      units += static_cast<char16_t>(kHighSurrogates | (code - kFirstPaired) >> 10);
      units += static_cast<char16_t>(kLowSurrogates | (code & kSurrogateMask));
    }
  }
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    // A half without its partner falls through and is encoded by itself in three bytes.
    if (IsAmong(code, kHighSurrogates) && i + 1 < units.size() &&
        IsAmong(units[i + 1], kLowSurrogates)) {
      code = kFirstPaired + ((code & kSurrogateMask) << 10 | (units[++i] & kSurrogateMask));
    }
    AppendCodePoint(text, code);
  }
  return text;
}

}  // namespace kk

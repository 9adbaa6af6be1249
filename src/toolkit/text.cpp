/*
 * Splits, cleans and rewrites UTF-8 text. Functions that index, cut or match by character convert
 * to UTF-16 first, work on code units and convert back, while those that only look for whole byte
 * sequences stay in UTF-8. Regular expressions run on a wide copy with one element for each code
 * unit, so that positions found there also hold in the UTF-16 text.
 */
#include "toolkit/text.h"

#include <fmt/format.h>

#include <charconv>
#include <locale>
#include <regex>
#include <stdexcept>

#include "toolkit/utf16.h"

namespace kk::QxExtensionMethods {
namespace {

constexpr size_t kNone = std::string_view::npos;

// The letter cases of every script, where the system knows them.
const std::ctype<wchar_t>& Letters() {
  // The returned facet belongs to this locale, so the locale has to be static. Where C.UTF-8 is
  // not installed the constructor throws, and the classic locale takes its place.
  static const std::locale locale = [] {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return std::use_facet<std::ctype<wchar_t>>(locale);
}

// One wide character for each code unit: regular expressions do not take char16_t.
std::wstring Widen(std::u16string_view units) { return {units.begin(), units.end()}; }

std::wregex Pattern(std::string_view pattern) { return std::wregex(Widen(ToUtf16(pattern))); }

// Allows white space on both sides and one leading plus, which std::from_chars would refuse. In
// "+-7" the plus is left in place so that the parse fails, while " +7 " gives 7. A blank piece
// ends up empty and throws as well.
int ParseInt(std::string_view piece) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  std::string_view digits = piece.substr(0, piece.find_last_not_of(kSpace) + 1);
  if (!digits.empty()) digits.remove_prefix(digits.find_first_not_of(kSpace));
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // Leftover characters count as a bad number too: "12x" stops at the x, short of the end.
  if (error == std::errc::invalid_argument || stop != end) {
    throw std::invalid_argument(fmt::format("'{}' is not an integer", piece));
  }
  if (error != std::errc()) throw std::overflow_error(fmt::format("'{}' is too large", piece));
  return value;
}

// The length of the colour tag that `text` starts with, or 0.
size_t ColorTagLength(std::string_view text) {
  constexpr std::string_view kClosingTag = "</color>";
  if (text.starts_with(kClosingTag)) return kClosingTag.size();
  if (!text.starts_with("<color=")) return 0;
  // Stopping at a line break as well keeps an unclosed tag from swallowing the following lines;
  // such text counts as plain.
  const size_t end = text.find_first_of(">\n");
  return end != kNone && text[end] == '>' ? end + 1 : 0;
}

}  // namespace

std::vector<std::string> Split(std::string_view input, int maxLength) {
  std::vector<std::string> pieces;
  for (const std::string& piece : SplitInParts(input, maxLength)) pieces.push_back(piece);
  return pieces;
}

LazySequence<std::string> SplitInParts(std::string_view s, int partLength) {
  using Pieces = LazySequence<std::string>;
  // The sequence is read later, when the text behind `s` may be gone, so it owns a converted copy.
  // The length check sits inside for the same reason: nothing in here runs before the first read.
  return Pieces([units = ToUtf16(s), partLength]() -> Pieces::Pass {
    if (partLength < 1) throw std::invalid_argument("partLength: Part length has to be positive.");
    // "abcde" in parts of 2 gives "ab", "cd" and "e". An empty text gives no piece at all.
    for (size_t i = 0; i < units.size(); i += partLength) {
      co_yield ToUtf8(units.substr(i, partLength));
    }
  });
}

std::string InsertEveryNthChar(std::string_view s, std::string_view separator, int partLength) {
  // The round trip reunites the halves of a surrogate pair that no separator came between.
  return ToUtf8(ToUtf16(fmt::format("{}", fmt::join(Split(s, partLength), separator))));
}

std::string ReplaceAt(std::string_view text, int index, char16_t value) {
  std::u16string units = ToUtf16(text);
  // at() throws std::out_of_range past the end, and also for a negative index, which turns into a
  // huge unsigned one.
  units.at(index) = value;
  return ToUtf8(units);
}

std::vector<int> ToIntArray(std::string_view text, char16_t separator) {
  const std::string mark = ToUtf8({&separator, 1});
  std::vector<int> numbers;
  while (true) {
    const size_t end = text.find(mark);
    // Empty pieces are not skipped: "1,2" gives 1 and 2, but "1,2," throws on the empty third
    // piece, and so does an empty text.
    numbers.push_back(ParseInt(text.substr(0, end)));
    if (end == kNone) return numbers;
    text.remove_prefix(end + mark.size());
  }
}

std::string RemoveColorTags(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const size_t tag = ColorTagLength(text);
    // Copying single bytes cannot split a tag or a character, because no byte of a multi-byte
    // UTF-8 sequence equals '<'.
    if (tag == 0) plain += text.front();
    text.remove_prefix(tag == 0 ? 1 : tag);
  }
  return plain;
}

std::optional<std::array<std::string, 2>> ReplaceRichTextVar(std::string_view text,
                                                             std::string_view varName) {
  const std::u16string units = ToUtf16(text);
  const std::wstring wide = Widen(units);
  std::wsmatch opening;
  // The group keeps alternatives inside the tag: with "a|b" both <a= and <b= match, where a bare
  // a|b would break the pattern in two.
  if (!std::regex_search(wide, opening, Pattern(fmt::format("<(?:{})=", varName)))) return {};

  const size_t tag = opening.position(), value = tag + opening.length();
  const size_t end = units.find(u'>', value);
  if (end == kNone) return {};
  return std::array{ToUtf8(units.substr(tag, end + 1 - tag)),
                    ToUtf8(units.substr(value, end - value))};
}

std::string ReplaceSpecialChars(std::string_view text, std::string_view allowedChars,
                                std::string_view replaceTo) {
  // Matched a unit at a time, because std::regex recurses once for every repeat.
  const std::wregex special = Pattern(fmt::format("[^{}]", allowedChars));
  std::u16string cleaned;
  bool inRun = false;
  for (const char16_t unit : ToUtf16(text)) {
    const bool isSpecial = std::regex_match(Widen({&unit, 1}), special);
    if (!isSpecial) cleaned += unit;
    if (isSpecial && !inRun) cleaned += ToUtf16(replaceTo);
    inRun = isSpecial;
  }
  return ToUtf8(cleaned);
}

std::string ReplaceIn(std::string_view text, std::string_view chars, std::string_view newValue) {
  const std::u16string inserted = ToUtf16(newValue);
  std::u16string units = ToUtf16(text);
  for (const char16_t unit : ToUtf16(chars)) {
    // The search goes on behind the inserted text; otherwise replacing "a" with "aa" would never
    // end.
    for (size_t i = units.find(unit); i != kNone; i = units.find(unit, i + inserted.size())) {
      units.replace(i, 1, inserted);
    }
  }
  return ToUtf8(units);
}

std::string ToUpperFirstLetter(std::string_view text) {
  // Only the first code unit changes, and at(0) is what throws for an empty text.
  return ReplaceAt(text, 0, static_cast<char16_t>(Letters().toupper(ToUtf16(text).at(0))));
}

std::string ToUpperFirstLetterWithSpaces(std::string_view text) {
  std::u16string spaced;
  for (const char16_t unit : ToUtf16(ToUpperFirstLetter(text))) {
    const bool isCapital = Letters().is(std::ctype_base::upper, unit);
    // Each capital gets its own space, so "myHTTP" becomes "My H T T P". One that already follows
    // a space gets no second.
    if (isCapital && !spaced.empty() && spaced.back() != u' ') spaced += u' ';
    spaced += unit;
  }
  return ToUtf8(spaced);
}

std::string ToLongString(std::span<const std::string> texts) {
  return fmt::format("{}", fmt::join(texts, ","));
}

// These are square-bracket tags, as in "[ff0000]hi[-]", which RemoveColorTags does not strip.
std::string ToColorTagged(std::string_view str, std::string_view color) {
  return fmt::format("[{}]{}[-]", color, str);
}

}  // namespace kk::QxExtensionMethods

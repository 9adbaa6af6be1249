// Splitting and cleaning of UTF-8 text. Lengths and indices count UTF-16 code units.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/lazy_sequence.h"

namespace kk::QxExtensionMethods {

// Consecutive pieces of the given length, the last one possibly shorter. A length below 1 throws:
// from SplitInParts, only once the sequence is read.
std::vector<std::string> Split(std::string_view input, int maxLength);
LazySequence<std::string> SplitInParts(std::string_view s, int partLength);
std::string InsertEveryNthChar(std::string_view s, std::string_view separator, int partLength);

std::string ReplaceAt(std::string_view text, int index, char16_t value);

// Throws std::invalid_argument for a piece that is no integer, std::overflow_error for a huge one.
std::vector<int> ToIntArray(std::string_view text, char16_t separator = u',');

std::string RemoveColorTags(std::string_view text);

// The first tag <varName=value>: all of it, and its value. `varName` is a regular expression.
std::optional<std::array<std::string, 2>> ReplaceRichTextVar(std::string_view text,
                                                             std::string_view varName);

// One `replaceTo` for each run of characters outside the character class `allowedChars`.
std::string ReplaceSpecialChars(std::string_view text, std::string_view allowedChars = "0-9a-zA-Z_",
                                std::string_view replaceTo = "_");

// Replaces each of `chars` in turn, so later ones are also replaced in what was inserted.
std::string ReplaceIn(std::string_view text, std::string_view chars,
                      std::string_view newValue = "");

// Both throw for an empty text.
std::string ToUpperFirstLetter(std::string_view text);
std::string ToUpperFirstLetterWithSpaces(std::string_view text);  // helloWorld -> Hello World

std::string ToLongString(std::span<const std::string> texts);  // joined with commas
std::string ToColorTagged(std::string_view str, std::string_view color);

}  // namespace kk::QxExtensionMethods

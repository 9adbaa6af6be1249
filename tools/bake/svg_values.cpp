/*
 * Reads the text of SVG attributes into numbers, points, boxes, matrices and ids. Numbers go
 * through ParseNumbers, which reads a whole list or throws, and the functions around it check
 * count and range. ParseTransform uses the same reader for what stands between brackets, and
 * multiplies the steps into one matrix. The inner functions know no place, so the outer ones add
 * the element's line.
 */
#include "bake/svg_values.h"

#include <charconv>
#include <cmath>

namespace kk::bake {
namespace {

constexpr std::string_view kSeparators = " ,\t\r\n";

// Drops leading separators, and says whether anything is left.
bool HasMore(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(kSeparators), text.size()));
  return !text.empty();
}

// Separators may be missing where a number plainly ends: '10-5' gives 10 and -5, while '10px'
// gives 10 and then fails at 'px'. Empty text gives an empty list.
std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  while (HasMore(text)) {
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars also reads 'inf' and 'nan'. Refusing them here means that the range checks of the
    // callers deal with finite numbers only.
    if (error != std::errc() || !std::isfinite(number)) Fail("'{}' is not a number", text);
    numbers.push_back(number);
    text = {end, text.end()};
  }
  return numbers;
}

// glm takes a matrix column by column, so the arguments keep the order of SVG's matrix(a b c d e
// f).
glm::mat3 Affine(float a, float b, float c, float d, float x, float y) {
  return {a, b, 0, c, d, 0, x, y, 1};
}

glm::mat3 Translation(float x, float y) { return Affine(1, 0, 0, 1, x, y); }

glm::mat3 TransformStep(std::string_view name, std::vector<float> v) {
  const size_t count = v.size();
  // Missing values become 0, so translate(5) leaves y alone and rotate(90) turns about the origin.
  // The count is taken before this, since the checks below need the number that was written.
  v.resize(6);
  const bool oneOrTwo = count == 1 || count == 2;
  if (name == "translate" && oneOrTwo) return Translation(v[0], v[1]);
  // With one number, v[count - 1] is that number again: scale(2) doubles both ways, and scale(2 3)
  // takes 3 for y.
  if (name == "scale" && oneOrTwo) return Affine(v[0], 0, 0, v[count - 1], 0, 0);
  if (name == "rotate" && (count == 1 || count == 3)) {
    const Vec2 x = Direction(v[0]);
    // Acts from right to left: the centre moves to the origin, the turn is made, and the centre
    // moves back.
    return Translation(v[1], v[2]) * Affine(x.x, x.y, -x.y, x.x, 0, 0) * Translation(-v[1], -v[2]);
  }
  if (name == "skewX" && count == 1) return Affine(1, 0, std::tan(Radians(v[0])), 1, 0, 0);
  if (name == "skewY" && count == 1) return Affine(1, std::tan(Radians(v[0])), 0, 1, 0, 0);
  if (name == "matrix" && count == 6) return Affine(v[0], v[1], v[2], v[3], v[4], v[5]);
  Fail("there is no '{}' of {} numbers", name, count);
}

glm::mat3 ParseTransform(std::string_view text) {
  glm::mat3 matrix(1);
  while (HasMore(text)) {
    const size_t open = text.find('(');
    const size_t close = text.find(')', open);
    // This catches a missing '(' as well, because a search that starts at npos finds nothing.
    if (close == text.npos) Fail("'{}' lacks a bracket", text);
    const std::string_view name = text.substr(0, std::min(open, text.find_first_of(kSeparators)));
    // Multiplying on the right makes the last step act first: 'translate(10) scale(2)' takes x = 3
    // to 6, and then to 16.
    matrix *= TransformStep(name, ParseNumbers(text.substr(open + 1, close - open - 1)));
    text.remove_prefix(close + 1);
  }
  return matrix;
}

void AppendUrlIds(std::string_view text, std::vector<std::string>& ids) {
  constexpr std::string_view kOpening = "url(";
  for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
    at = text.find_first_not_of(" '\"", at + kOpening.size());
    if (at == text.npos || text[at] != '#') continue;
    // In 'url(#glow)' the '#' is at 4 and the bracket at 9, so 4 characters are taken from 5 on.
    ids.emplace_back(text.substr(at + 1, text.find_first_of(" '\")", at) - at - 1));
  }
}

}  // namespace

std::vector<float> Numbers(const Element& element, std::string_view attribute) {
  return Blaming(element.place, attribute, [&] { return ParseNumbers(element.Get(attribute)); });
}

std::vector<float> Numbers(const Element& element, std::string_view attribute, size_t count) {
  auto numbers = Numbers(element, attribute);
  if (numbers.size() != count) FailAt(element.place, "{} takes {} number(s)", attribute, count);
  return numbers;
}

float Number(const Element& element, std::string_view attribute) {
  return element.Has(attribute) ? Numbers(element, attribute, 1)[0] : 0;
}

float PositiveNumber(const Element& element, std::string_view attribute, float fallback) {
  if (!element.Has(attribute)) return fallback;
  const float number = Number(element, attribute);
  if (number <= 0) FailAt(element.place, "{} must be above zero", attribute);
  return number;
}

std::optional<Vec2> Point(const Element& element, std::string_view attribute) {
  if (!element.Has(attribute)) return {};
  const auto v = Numbers(element, attribute, 2);
  return Vec2(v[0], v[1]);
}

std::optional<Rect> Box(const Element& element, std::string_view attribute) {
  if (!element.Has(attribute)) return {};
  const auto v = Numbers(element, attribute, 4);
  if (v[2] <= 0 || v[3] <= 0) FailAt(element.place, "{} has no area", attribute);
  return Rect{v[0], v[1], v[2], v[3]};
}

glm::mat3 Transform(const Element& element) {
  return Blaming(element.place, "transform",
                 [&] { return ParseTransform(element.Get("transform")); });
}

std::vector<std::string> References(const Element& node) {
  std::vector<std::string> ids;
  AppendUrlIds(node.text, ids);
  for (const auto& [name, value] : node.attributes) {
    if (name != "href" && name != "xlink:href") {
      AppendUrlIds(value, ids);
    } else if (value.starts_with('#')) {
      ids.push_back(value.substr(1));
    } else {
      FailAt(node.place, "href takes '#id', not '{}': a drawing cannot use another file", value);
    }
  }
  return ids;
}

}  // namespace kk::bake

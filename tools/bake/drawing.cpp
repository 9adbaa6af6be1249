/*
 * Walks an SVG tree once and collects its sprites, icons and marks, with the whole picture beside
 * them. Reader does this in its constructor: Visit carries the transform and the chain of
 * ancestors down the tree, and hands each tagged element to the method that reads it. Sprites and
 * icons are cut loose by Isolate, which relies on that chain, while marks need just the transform.
 */
#include "bake/drawing.h"

#include <algorithm>

#include "bake/splicer.h"
#include "bake/svg_values.h"

namespace kk::bake {
namespace {

// Texels per stage pixel: a shape 100 pixels wide gets 120 texels.
constexpr float kDefaultResolution = 1.2f;

Vec2 Apply(const glm::mat3& transform, Vec2 point) { return Vec2(transform * Vec3(point, 1)); }

// Turns the root or a <defs> into a plain group, which still hands its style down.
Element AsGroup(Element element) {
  element.tag = "g";
  for (const char* name : {"viewBox", "x", "y", "width", "height"}) element.attributes.erase(name);
  return element;
}

// Lets art that is hidden in the whole picture still be a sprite or an icon. Isolate calls it on
// the element and on each ancestor, since one hidden group would blank all inside it.
void Reveal(Element& element) {
  if (element.Get("display") == "none") element.attributes.erase("display");
}

std::string Name(const Element& element, std::string_view attribute) {
  const std::string_view name = element.Get(attribute);
  if (name.empty() || name.find(':') != name.npos) {
    FailAt(element.place, "{} takes a name without a colon", attribute);
  }
  return std::string(name);
}

// Turns a misspelt setting into an error instead of a silent default. A new data- attribute must
// be listed here before a drawing can use it.
void CheckAttributeNames(const Element& element) {
  static const std::vector<std::string> known{"data-unit",       "data-origin", "data-sprite",
                                              "data-pivot",      "data-border", "data-tile",
                                              "data-resolution", "data-mark",   "data-icon"};
  for (const auto& [name, value] : element.attributes) {
    if (name.starts_with("data-") && std::ranges::count(known, name) == 0) {
      FailAt(element.place, "{}", UnknownName("attribute", name, known));
    }
  }
}

std::vector<Vec2> Corners(const Rect& box) {
  return {box.Min(), {box.Max().x, box.y}, box.Max(), {box.x, box.Max().y}};
}

// Starts from the first point, so that the origin is not drawn in. The list must not be empty.
Rect BoundsOf(const std::vector<Vec2>& points) {
  Rect bounds = Rect::FromCenter(points.front(), {});
  for (Vec2 point : points) bounds = bounds.Including(point);
  return bounds;
}

// A mark's corners on the stage.
std::vector<Vec2> MarkCorners(const Element& shape, const glm::mat3& transform) {
  const auto number = [&](const char* attribute) { return Number(shape, attribute); };
  std::vector<Vec2> points;
  if (shape.tag == "circle") {
    // However it is turned, a circle reaches as far.
    const Vec2 reach(Length(Vec2(transform[0].x, transform[1].x)),
                     Length(Vec2(transform[0].y, transform[1].y)));
    // The lengths of the matrix's rows give the reach. Turned by 45 degrees both are 1, so a
    // radius of 10 gives a box 20 wide, where turning the corners of its box would give 28.3. It
    // returns here because these corners are already transformed.
    return Corners(Rect::FromCenter(Apply(transform, {number("cx"), number("cy")}),
                                    reach * (2 * number("r"))));
  } else if (shape.tag == "rect") {
    points = Corners({number("x"), number("y"), number("width"), number("height")});
  } else if (shape.tag == "polygon" || shape.tag == "polyline") {
    const auto v = Numbers(shape, "points");
    if (v.size() < 4 || v.size() % 2) FailAt(shape.place, "points takes two or more x y pairs");
    for (size_t i = 0; i < v.size(); i += 2) points.emplace_back(v[i], v[i + 1]);
  } else {
    FailAt(shape.place, "a mark is a circle, rect, polygon or polyline, not a <{}>", shape.tag);
  }
  for (Vec2& point : points) point = Apply(transform, point);
  return points;
}

class Reader {
 public:
  Reader(const Element& svg, const std::vector<const Element*>& common)
      : splicer_(svg, common),
        stage_{PositiveNumber(svg, "data-unit", Stage().unit),
               Point(svg, "data-origin").value_or(Vec2())},
        resolution_(PositiveNumber(svg, "data-resolution", kDefaultResolution)) {
    drawing.whole = splicer_.Splice(AsGroup(splicer_.Copy(svg, Splicer::InnerSprites::Keep)));
    Visit(svg, glm::mat3(1));
  }

  Drawing drawing;

 private:
  void Visit(const Element& element, const glm::mat3& parentTransform) {
    CheckAttributeNames(element);
    const glm::mat3 transform = parentTransform * Transform(element);
    if (element.Has("data-mark")) drawing.marks.push_back(ReadMark(element, transform));
    if (element.Has("data-sprite")) drawing.sprites.push_back(ReadSprite(element, transform));
    if (element.Has("data-icon")) drawing.icons.push_back(ReadIcon(element));
    // Pushed after the element itself is read, because Isolate expects ancestors_ to hold just
    // those above it.
    ancestors_.push_back(&element);
    for (const Element& child : element.children) Visit(child, transform);
    ancestors_.pop_back();
  }

  // The element alone, inside empty copies of its ancestors for their transforms and styles.
  Picture Isolate(const Element& element) const {
    Element body = splicer_.Copy(element, Splicer::InnerSprites::Drop);
    if (ancestors_.empty()) body = AsGroup(std::move(body));
    Reveal(body);
    // Wraps from the nearest ancestor outwards, so the root ends up outermost. A defs has to
    // become a group, since what lies in a defs is not drawn by itself.
    for (auto ancestor = ancestors_.rbegin(); ancestor != ancestors_.rend(); ++ancestor) {
      Element parent = (*ancestor)->WithoutChildren();
      if (*ancestor == ancestors_.front() || parent.tag == "defs") parent = AsGroup(parent);
      Reveal(parent);
      parent.children.push_back(std::move(body));
      body = std::move(parent);
    }
    return splicer_.Splice(body);
  }

  SpriteSource ReadSprite(const Element& element, const glm::mat3& transform) const {
    SpriteSource sprite{.name = Name(element, "data-sprite"),
                        .place = element.place,
                        .picture = Isolate(element),
                        .stage = stage_,
                        .resolution = PositiveNumber(element, "data-resolution", resolution_),
                        .pivot = Point(element, "data-pivot"),
                        .tile = Box(element, "data-tile")};
    // The point where the element's own origin lands: (300, 200) for translate(300 200) with no
    // transform above it. With neither attribute the pivot stays empty, and CutOut takes the
    // centre.
    if (!sprite.pivot && element.Has("transform")) sprite.pivot = Apply(transform, {});
    if (element.Has("data-border")) {
      const auto v = Numbers(element, "data-border", 4);
      if (std::ranges::min(v) < 0) FailAt(element.place, "data-border cannot be negative");
      sprite.border = {v[0], v[1], v[2], v[3]};
    }
    return sprite;
  }

  // Keeps the default stage and resolution, since an icon is scaled until its longer side takes
  // 254 texels, whatever the drawing sets.
  SpriteSource ReadIcon(const Element& element) const {
    return {.name = Name(element, "data-icon"),
            .place = element.place,
            .picture = Isolate(element),
            .pivot = Vec2(),
            .icon = true};
  }

  MarkSource ReadMark(const Element& shape, const glm::mat3& transform) const {
    std::vector<Vec2> points = MarkCorners(shape, transform);
    for (Vec2& point : points) point = stage_.ToWorld(point);
    const Rect bounds = BoundsOf(points);
    // A polygon keeps its own points, but a rect or circle becomes an upright box. A square of 100
    // pixels turned by 45 degrees gets a box of 141, or 1.41 units at 100 pixels a unit.
    return {Name(shape, "data-mark"),
            shape.place,
            {bounds, shape.Has("points") ? points : Corners(bounds)}};
  }

  Splicer splicer_;
  Stage stage_;
  float resolution_;
  std::vector<const Element*> ancestors_;
};

}  // namespace

std::string SpriteSource::Fingerprint() const {
  // The other settings are attributes, and so part of the body.
  const Rect& view = picture.viewBox;
  // The view box is added because AsGroup strips it from the root, yet it decides what counts as a
  // backdrop. The icon flag tells apart an element that is both a sprite and an icon. The place is
  // left out, as it only serves error messages.
  return fmt::format("{} {} {} {} {} {}{}", icon, view.x, view.y, view.width, view.height,
                     picture.definitions, picture.body);
}

Drawing Drawing::Read(const Element& svg, const std::vector<const Element*>& common) {
  return Reader(svg, common).drawing;
}

}  // namespace kk::bake

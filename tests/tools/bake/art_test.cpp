/*
 * Bakes small drawings and reads the sprites, marks and pictures back from the mounted package.
 * Draw writes the level's art file and bakes it, so Get has to come after it; the error cases
 * write the file themselves, because ExpectError does the baking. Lengths are compared in world
 * units: 100 drawing units make one unless data-unit says otherwise, and y is turned to point up.
 */
#include "bake/pixels.h"
#include "bake/preview.h"
#include "bake_test.h"

namespace kk::bake {
namespace {

using testing::ElementsAre;

MATCHER_P2(IsAbout, x, y, "") { return Distance(arg, Vec2(x, y)) < 0.03f; }

std::vector<int> ColorAt(const Bitmap& bitmap, Texel at) {
  const auto pixel = bitmap.pixels.begin() + Offset(bitmap, at);
  return {pixel, pixel + 4};
}

// At a point in world units from the pivot.
std::vector<int> ColorAt(const Sprite& sprite, Vec2 point) {
  const Vec2 share = (point - sprite->bounds.Min()) / sprite->bounds.Size();
  // Rows run down while world y runs up: in bounds from -1 to 1, a point at y = 0.5 has a share of
  // 0.75 and is read a quarter of the way down. A point on the right or bottom edge falls just
  // past the sprite.
  const Vec2 uv = sprite->uv.Min() + Vec2(share.x, 1 - share.y) * sprite->uv.Size();
  const auto bitmap = sprite->texture->pixels();
  return ColorAt(*bitmap, Texel(uv * Vec2(SizeOf(*bitmap))));
}

// Shoelace sum that starts with the closing edge, so the polygon must not be empty.
// Counterclockwise corners give a positive area: the square (0,0), (1,0), (1,1), (0,1) sums to 2
// and returns 1.
float SignedArea(const std::vector<Vec2>& polygon) {
  float twice = Cross(polygon.back(), polygon.front());
  for (size_t i = 1; i < polygon.size(); ++i) twice += Cross(polygon[i - 1], polygon[i]);
  return twice / 2;
}

// Two edges cross only if each has its ends on both sides of the other's line; one of the two
// tests alone would also count an edge that passes beyond the other's end.
bool IsSimple(const std::vector<Vec2>& polygon) {
  const size_t count = polygon.size();
  const auto straddles = [&](size_t edge, size_t line) {
    const Vec2 from = polygon[line], along = polygon[(line + 1) % count] - from;
    return Cross(along, polygon[edge] - from) * Cross(along, polygon[(edge + 1) % count] - from) <
           0;
  };
  for (size_t a = 0; a < count; ++a) {
    // Neighbouring edges share a corner, so b starts two on, and edge 0 leaves out the last edge
    // as well: with five corners it is compared with 2 and 3.
    for (size_t b = a + 2; b < count - (a == 0); ++b) {
      if (polygon[a] == polygon[b] || (straddles(a, b) && straddles(b, a))) return false;
    }
  }
  return true;
}

class ArtTest : public BakeTest {
 protected:
  void Draw(std::string_view content, std::string_view attributes = "") {
    WriteInLevel("art.svg", Svg(content, attributes));
    Bake();
  }
  Sprite Get(const char* name) const {
    const Sprite sprite = package.FindSprite(kLevel, name);
    if (!sprite) Fail("no sprite {}", name);
    return sprite;
  }
};

TEST_F(ArtTest, SpritesRememberWhereAndHowTheyWereDrawn) {
  Draw(R"svg(<g transform="translate(100 0)" fill="#f00">
      <g data-sprite="Box"><rect width="100" height="50"/>
        <circle data-sprite="Knob" cx="50" cy="25" r="200" fill="#00f" display="none"/></g>
      <rect data-sprite="Arm" transform="translate(0 -100) rotate(90)" width="100" height="20"/>
      <rect data-sprite="Door" data-pivot="0 0" data-border="5 10 15 20" width="50" height="50"/>
    </g>)svg",
       "data-unit='50' data-origin='0 100'");

  // The middle of the box is drawn at (150, 25): 150 / 50 = 3 and (100 - 25) / 50 = 1.5. The
  // nested Knob is a sprite of its own and does not widen Box.
  EXPECT_THAT(Get("Box")->drawnAt, IsAbout(3, 1.5));
  EXPECT_THAT(Get("Box")->bounds.Min(), IsAbout(-1, -0.5));
  EXPECT_THAT(ColorAt(Get("Box"), {}), ElementsAre(255, 0, 0, 255));
  EXPECT_THAT(ColorAt(Get("Knob"), {}), ElementsAre(0, 0, 255, 255));
  // Knob has a radius of 200 / 50 = 4, and this point is 4.95 from its middle: inside the bounds
  // but outside the circle.
  EXPECT_THAT(ColorAt(Get("Knob"), {3.5, 3.5}), ElementsAre(0, 0, 0, 0));
  EXPECT_EQ(Get("Box")->texture, Get("Knob")->texture);

  // Arm pivots on the origin of its own transform, (100, -100) in the drawing. The quarter turn
  // makes it 0.4 wide and 2 high, left of and below that point.
  EXPECT_THAT(Get("Arm")->drawnAt, IsAbout(2, 4));
  EXPECT_THAT(Get("Arm")->bounds.Min(), IsAbout(-0.4, -2));
  EXPECT_THAT(Get("Arm")->bounds.Max(), IsAbout(0, 0));
  // The pivot is given in the drawing's coordinates and not the group's, so the door starts 100 /
  // 50 = 2 to its right.
  EXPECT_THAT(Get("Door")->bounds.Min(), IsAbout(2, -1));
  EXPECT_EQ(Get("Door")->border, Vec4(5, 10, 15, 20) / 50.f);
}

TEST_F(ArtTest, BlurAndOpacitySurviveOutsideTheViewBox) {
  Draw(R"svg(<filter id="blur" x="-1" y="-1" width="3" height="3">
      <feGaussianBlur stdDeviation="12"/></filter>
    <circle data-sprite="Glow" cx="900" r="50" filter="url(#blur)" opacity=".5"/>)svg");
  EXPECT_THAT(Get("Glow")->drawnAt, IsAbout(9, 0));
  EXPECT_GT(Get("Glow")->bounds.width, 1.4f);
  EXPECT_NEAR(ColorAt(Get("Glow"), {})[3], 128, 3);
}

TEST_F(ArtTest, BackdropsTilesAndIconsHaveTexturesOfTheirOwn) {
  Draw(R"svg(<defs><g data-icon="Toy"><circle r="90" transform="rotate(45)"/></g></defs>
    <g data-sprite="Wall" data-resolution="1.33">
      <rect x="-400" y="-400" width="100%" height="100%"/><circle cx="400" r="90"/></g>
    <rect data-sprite="Veil" x="-400" y="-400" width="800" height="800" opacity=".9"/>
    <circle data-sprite="Dots" data-tile="-20 -10 40 20" r="5"/>)svg");
  EXPECT_TRUE(Get("Wall")->opaque);
  EXPECT_THAT(Get("Wall")->bounds.Size(), IsAbout(8, 8));
  // At 1.33 texels a unit, 800 units make 1064. The circle that reaches past the view box adds
  // nothing.
  EXPECT_EQ(Get("Wall")->texture->width, 1064);
  EXPECT_FALSE(Get("Veil")->opaque);

  EXPECT_TRUE(Get("Dots")->texture->repeats);
  EXPECT_EQ(Get("Dots")->uv, (Rect{0, 0, 1, 1}));
  EXPECT_THAT(Get("Dots")->bounds.Size(), IsAbout(0.4, 0.2));
  EXPECT_NEAR(Get("icons:Toy")->texture->width, 256, 2);
}

TEST_F(ArtTest, OutlinesAreSmallSimplePolygonsAroundTheInk) {
  // Holes and specks must not change the result: the ring of radius 90 and stroke 20 counts as a
  // full disc of radius 1. Two squares that touch at a corner are two islands, and the spiral is
  // followed along its stroke: pi * (1 + 0.9 + 0.8) * 0.12 = 1.02.
  const struct {
    const char* art;
    size_t islands;
    float area;  // of the largest
  } cases[] = {
      {"<circle r='100'/>", 1, kPi},
      {"<circle r='100'/><ellipse cy='100' rx='180' ry='50' opacity='.2'/>", 1, kPi},
      {"<circle r='100' opacity='.1'/><circle r='3'/>", 1, kPi},
      {"<circle r='90' fill='none' stroke='#000' stroke-width='20'/><circle r='30'/>", 1, kPi},
      {"<circle r='100'/><circle cx='200' r='40'/><circle cx='-200' r='2'/>", 2, kPi},
      {"<path d='M0 0H50V150H200V200H0Z'/>", 1, 1.75f},
      {"<path d='M0 0H100V100H200V200H100V100H0Z'/>", 2, 1},
      {"<path d='M0 0 300 400' stroke='#000' stroke-width='10'/>", 1, 0.5f},
      {"<path d='M0 0A100 100 0 0 1 200 0A90 90 0 0 1 20 0A80 80 0 0 1 180 0' fill='none' "
       "stroke='#000' stroke-width='12'/>",
       1, 1.02f},
  };
  for (const auto& [art, islands, area] : cases) {
    SCOPED_TRACE(art);
    Draw(fmt::format("<g data-sprite='Shape'>{}</g>", art));
    const auto outline = Get("Shape")->outline;
    ASSERT_EQ(outline.size(), islands);
    // The expected areas are positive, so the outline also has to run counterclockwise.
    EXPECT_NEAR(SignedArea(outline[0]), area, 0.12f * area);
    EXPECT_LE(outline[0].size(), 40u);
    EXPECT_TRUE(IsSimple(outline[0]));
  }
}

TEST_F(ArtTest, MarksAreInWorldUnitsAndNeverDrawn) {
  Draw(R"svg(<g data-sprite="Pin" transform="translate(100,-200)scale(2)"><circle r="10"/>
      <circle data-mark="Tip" cx="50" r="100" transform="rotate(90)"/>
      <polyline data-mark="Way" points="0,0 50-50 100,0" stroke="red"/></g>)svg");
  // The rotation takes (50, 0) to (0, 50); the group doubles that and moves it to (100, -100),
  // which is (1, 1) in the world. The radius doubles to 2.
  const Mark tip = package.FindMark(kLevel, "Tip").value();
  EXPECT_THAT(tip.bounds.Center(), IsAbout(1, 1));
  EXPECT_THAT(tip.bounds.Size(), IsAbout(4, 4));
  EXPECT_THAT(package.FindMark(kLevel, "Way").value().points,
              ElementsAre(IsAbout(1, 2), IsAbout(2, 3), IsAbout(3, 2)));
  EXPECT_THAT(Get("Pin")->bounds.Size(), IsAbout(0.4, 0.4));
}

TEST_F(ArtTest, CommonArtIsSplicedInAndTheNearestWins) {
  tree.Write("content/common/art.svg", Svg(R"svg(<style>.paint{fill:#f00}</style><defs>
    <circle id="dot" r="10"/><g id="toy"><use href="#dot" class="paint"/></g></defs>)svg"));
  tree.Write("src/levels/main/common/art.svg", Svg("<style>.paint{fill:#0f0}</style>"));
  Draw("<defs><circle id='dot' r='50'/></defs><use data-sprite='Toy' href='#toy'/>");
  // The shared toy picks up the level's own dot of radius 50 and the green of the nearer common
  // folder. The farther definitions would give a width of 0.2 and red.
  EXPECT_THAT(Get("Toy")->bounds.Size(), IsAbout(1, 1));
  EXPECT_THAT(ColorAt(Get("Toy"), {}), ElementsAre(0, 255, 0, 255));

  const Bitmap preview =
      Preview(Project(tree.Path()).ReadDrawing("src/levels/main/toy/art.svg"), 80);
  // 800 units shrink to 80 pixels, so the drawing's origin is at (40, 40).
  EXPECT_THAT(ColorAt(preview, {40, 40}), ElementsAre(0, 255, 0, 255));
}

TEST_F(ArtTest, MistakesAreReportedWithFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"<g></a>", "2: bad XML"},
      {"<g data-sprite='A'/>", "2: sprite 'A': it is blank"},
      {"<circle data-sprite='A' r='9' opacity='0'/>", "2: sprite 'A': it is blank"},
      {"<circle data-sprite='A' r='90000'/>", "2: sprite 'A': a picture cannot be"},
      {"<g data-sprite='A'/>\n<g data-sprite='A'/>", "3: there is already a sprite 'A'"},
      {"<g id='egg'/>\n<g id='egg'/>", "3: the id 'egg' is already on line 2"},
      {"<g id='egg'/>\n<use href='#eg'/>", "3: unknown id 'eg'; did you mean 'egg'?"},
      {"<g style=\"fill: url('#none')\"/>", "2: unknown id 'none'"},
      {"<use href='../cast.svg#cat'/>", "2: href takes '#id'"},
      {"<g data-sprit='A'/>", "2: unknown attribute 'data-sprit'"},
      {"<g data-sprite='A' data-pivot='1'/>", "2: data-pivot takes 2"},
      {"<g transform='turn(9)'/>", "2: transform: there is no 'turn'"},
      {"<path data-mark='A'/>", "2: a mark is a circle"},
  };
  for (const auto& [art, message] : cases) {
    WriteInLevel("art.svg", Svg(art));
    ExpectError(std::string("src/levels/main/toy/art.svg:") + message);
  }
}

}  // namespace
}  // namespace kk::bake

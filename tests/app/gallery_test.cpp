// Every kind of drawing, with the game's own art, in a few full pictures. Each part must leave its
// mark on the picture it is in, so that none is lost among the others. With KK_PICTURES=DIR the
// pictures are also written there, to be looked at.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/content/file.h"
#include "engine/content/image.h"
#include "engine/gpu/offscreen_context.h"
#include "engine/gpu/painter.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/guides.h"
#include "engine/render/mesh_renderer.h"
#include "support/scene_test.h"

namespace kk {
namespace {

// The shape is 9 to 16, like the 9 by 16 view of the cameras in kWorld and kInterface, so one
// world unit covers 60 pixels there. The offscreen context and the frames painted into it both
// take these sizes and have to agree.
constexpr int kWidth = 540, kHeight = 960;

// A 2D camera over the lunch box's cloth: a 9 by 16 view around the origin.
constexpr const char* kWorld = R"(
objects:
  Camera: {z: -10, Camera: {fit: [9, 16]}}
  Cloth: {sprite: 'levels/main/lunch_box:Cloth', at: [0, 0], order: -100}
  Sliced:
    at: [-2.2, 6.4]
    SpriteRenderer: {sprite: Card, drawMode: Sliced, size: [4, 1.8]}
    children:
      Label: {z: -0.1, TextRenderer: {text: "Sliced <color=#f0605d>card</color> <size=150%>big</size>",
                                      fontSize: 0.42, sortingOrder: 1}}
  Tiled: {at: [2.3, 6.4], SpriteRenderer: {sprite: Wallpaper, drawMode: Tiled, size: [3.6, 1.8]}}
  Duck: {sprite: Duck, at: [-3.3, 3.9]}
  Flipped:
    sprite: Duck
    at: [-1.7, 3.9]
    SpriteRenderer: {flipX: true}
    Animator: {states: {idle: {loop: true, length: 0.8, .: {sprite: [DuckQuacking, Duck]}}}}
  Riceball: {sprite: 'levels/main/lunch_box:Riceball', at: [1.1, 4], order: 50}
  Cat: {sprite: Cat, at: [2.6, 3.4], scale: 0.55, SpriteRenderer: {sortingLayer: Foreground, sortingOrder: -5}}
  Group:
    at: [-3, 1.2]
    SortingGroup: {sortingOrder: 3}
    children:
      Back: {sprite: 'levels/main/lunch_box:Egg', position: [0.3, 0.3], order: 9}
      Front: {sprite: 'levels/main/lunch_box:Berry', position: [-0.3, -0.2], order: 10}
  Masked:
    at: [-0.2, 1.2]
    children:
      Window: {position: [0, 0], SpriteMask: {sprite: Disc, isCustomRangeActive: true, backSortingOrder: 0, frontSortingOrder: 5}}
      Inside: {sprite: 'levels/main/lunch_box:Sandwich', position: [0, 0], scale: 1.6, order: 2, SpriteRenderer: {maskInteraction: VisibleInsideMask}}
      OutOfRange: {sprite: Heart, position: [0.5, -0.5], order: 6, color: f7a1b0, SpriteRenderer: {maskInteraction: VisibleInsideMask}}
  Outside: {sprite: Star, at: [1.6, 1.2], scale: 1.4, color: ffd95e, SpriteRenderer: {maskInteraction: VisibleOutsideMask}}
  Hole: {at: [1.6, 1.2], SpriteMask: {sprite: Disc}}
  Shine: {sprite: 'levels/main/lunch_box:Egg', at: [3.3, 1.2], SpriteRenderer: {material: {shader: Shine, shineLocation: 0.5}}}
  Glow: {sprite: Glow, at: [-3.2, -1.3], color: ffd95e, SpriteRenderer: {material: {shader: Additive}}}
  Fill: {sprite: Droplet, at: [-1.4, -1.3], scale: 3, color: 7cc4ec, SpriteRenderer: {material: {shader: Fill, clipUvUp: 0.5, rotation: 20}}}
  Sheet: {at: [0.8, -1.3], MeshRenderer: {sprite: Card, backColor: ffd3c9}}
  Line:
    LineRenderer:
      positions: [[-4, -3.4], [-2, -2.6], [0, -3.6], [2, -2.8], [4, -3.4]]
      widthMultiplier: 0.35
      widthCurve: [[0, 0.4], [0.5, 1], [1, 0.4]]
      colorGradient: [[0, f5836fc0], [1, 7cc4ecc0]]
  Road:
    PathCreator: {anchors: [[-4, -5.4], [-1.5, -4.4], [1, -6.2], [4, -5]]}
    RoadMeshCreator: {width: 0.5, color: ffb067, outlineWidth: 0.07}
  Fog: {sprite: Puff, at: [2.9, -1.3], scale: 2, color: cfc4f2, PaintableTexture: {}, ChannelCounter: {}}
  Brush: {FingerBrush: {radius: 0.35}}
  Confetti:
    at: [0, -7]
    ParticleSystem: {playOnEnable: true, burst: 40, spread: 60, direction: 90, speed: [3, 6], gravity: 4,
                     lifetime: [2, 3], size: [0.15, 0.3], spin: [-300, 300], palette: [f5836f, ffd95e, 7cc4ec]}
  Skeleton:
    at: [-3, -7]
    scale: 0.6
    Skeleton:
      start: wag
      animations:
        wag: {loop: true, length: 1, Tail: {rotation: [-30, 30, -30]}, Head: {rotation: [0, 10, 0]}}
    children:
      Tail: {sprite: CatTail, position: [1.1, -1.9], order: 1}
      Body: {sprite: CatBody, position: [0, 0], order: 2}
      Head: {sprite: CatHeadHappy, position: [0, 0], order: 3}
)";

// A perspective view of lit solids on a table, casting shadows, with a flat sprite among them.
constexpr const char* kSolids = R"(
objects:
  Eye: {at: [0, 9, -9], rotation: [45, 0, 0], Camera: {orthographic: false, fit: [7, 12], background: cfc4f2}}
  Table: {position: [0, -0.25, 0], Solid: {size: [7, 0.5, 9], color: ecc08c, receivesShadows: true}}
  Die: {position: [-1.8, 0.6, -1], rotation: [0, 20, 0], Solid: {size: 1.2, rounding: 0.15, color: ffd95e, castsShadow: true}}
  Ball: {position: [0.3, 0.7, -1.5], Solid: {shape: Sphere, size: 1.4, color: f5836f, castsShadow: true}}
  Can: {position: [2, 0.8, 0], Solid: {shape: Cylinder, size: [1, 1.6, 1], color: 7cc4ec, castsShadow: true}}
  Pill: {position: [-0.5, 0.5, 1.5], rotation: [0, 0, 90], Solid: {shape: Capsule, size: [0.8, 2, 0.8], color: 7fce7f, castsShadow: true}}
  Pillar: {position: [1.5, 1.1, 2.2], Solid: {size: [1, 2.2, 1], color: c9c3d6}}
  Flat: {sprite: Star, at: [0, 2.5, 3], color: ffb067}
  Sign: {at: [0, 3.8, 0], TextRenderer: {text: "<color=#f0605d>solid</color> shapes", fontSize: 0.6}}
)";

// The interface on a canvas over a 2D world, and a second camera that draws into a texture.
constexpr const char* kInterface = R"(
objects:
  Camera: {z: -10, Camera: {fit: [9, 16], background: fff4df}}
  Spy: {at: [0, 0, -10], Camera: {targetTexture: [108, 192], background: 8fd3b6}}
  Duck: {sprite: Duck, at: [0, -5.5], scale: 2}
  Hud:
    Canvas: {sortingOrder: 10}
    children:
      Card:
        RectTransform: {anchor: top, position: [0, -260], size: [640, 300]}
        Image: {sprite: Card, type: Sliced}
        children:
          Title: {Text: {text: "Well <color=#f0605d>done</color>!", fontSize: 72}, TextAnimation: {}}
      Ring:
        RectTransform: {anchor: center, position: [-250, 250], size: [220, 220]}
        Image: {sprite: 'startup:RingFill', type: Filled, fillMethod: Radial, fillAmount: 0.7}
      Bar:
        RectTransform: {anchor: center, position: [150, 250], size: [420, 60]}
        Image: {sprite: 'startup:Track', type: Sliced}
        children:
          Fill:
            RectTransform: {anchor: fill-height, pivot: [0, 0.5], position: [-210, 0], size: [250, 0]}
            Image: {sprite: 'startup:BarFill', type: Filled, fillMethod: Horizontal, fillAmount: 0.6}
      Tiles:
        RectTransform: {anchor: center, position: [0, -80], size: [700, 260]}
        GridLayout: {cellSize: [150, 150], spacing: [20, 20], columns: 4}
        children:
          $i: {each: [Pause, Restart, Home, Settings], Image: {sprite: $(i)Button}}
      Faded:
        RectTransform: {anchor: center, position: [0, -330], size: [700, 120]}
        CanvasGroup: {alpha: 0.4}
        Image: {sprite: GreenPill, type: Sliced}
      Puppet:
        RectTransform: {anchor: bottom-left, position: [220, 330], size: [300, 300]}
        Skeleton: {start: nod, animations: {nod: {loop: true, length: 2, Head: {rotation: [-15, 15, -15]}}}}
        children:
          Head: {RectTransform: {}, Image: {sprite: CatHeadHappy}}
      Clip:
        RectTransform: {anchor: bottom-right, position: [-180, 260], size: [200, 200]}
        RectMask: {}
        children:
          Wall: {RectTransform: {size: [420, 420]}, Image: {sprite: Wallpaper, type: Tiled}}
)";

// What the editor platform draws over the world.
class Guides : public Component, public GuideDrawer {
  // The guides hang on a component of an ordinary object, so ExpectEachToShow can switch them off
  // by name like any other part. Every shape lies inside the view, which ends 4.5 units to the
  // sides and 8 above and below the origin.
  void OnDrawGuides() override {
    guides::SetColor({0.94f, 0.38f, 0.36f});
    guides::Line({-4.3f, -7.8f, 0}, {4.3f, -7.8f, 0});
    guides::WireBox({3.3f, 1.2f, 0}, {1.6f, 1.4f, 0});
    // A colour holds until the next SetColor: the line and the wire box are red, the box and the
    // sphere that follow are a half transparent blue.
    guides::SetColor({0.49f, 0.77f, 0.93f, 0.5f});
    guides::Box({3.6f, -7, 0}, {1, 1, 1});
    guides::Sphere({2.2f, -7, 0}, 0.5f);
  }
};

// Draws a scene offscreen, then once more for each named object with that object switched off, and
// counts the pixels that differ. A test calls Show first, brings the scene to the moment it wants,
// and then hands the result of Draw to ExpectEachToShow.
class GalleryTest : public test::SceneTest {
 protected:
  // The scenes refer to the game's sprites by name, so the content has to be in place before Show
  // loads one.
  GalleryTest() { UseContent(); }

  void Show(const char* scene) {
    // The scene's text travels inside the document itself, as its last field, and every test uses
    // the same name, Gallery.
    world.LoadNow({"Gallery", "scene", "screens", "Gallery.scene.yaml", scene}, LoadMode::Single);
    Step();
  }

  // Paints the scene as it stands. No step is taken here, so time does not advance between the
  // full picture and those with a part missing.
  Bitmap Draw() {
    painter.Paint(BuildFrame(kWidth, kHeight));
    return context.ReadPixels();
  }

  // Expects each of the objects to change the picture, and keeps it if asked to.
  void ExpectEachToShow(const Bitmap& whole, const std::vector<std::string>& names,
                        const std::string& file) {
    for (const std::string& name : names) {
      // The reference is taken while the object is active and is used again to switch it back on,
      // so no inactive object has to be looked up.
      const Ref<Object> object = Find(name);
      object->SetActive(false);
      const Bitmap without = Draw();
      // Switched on again before the next turn, so that each picture lacks just one of the named
      // objects and not all the earlier ones too.
      object->SetActive(true);
      int changed = 0;
      // A pixel takes four bytes, of which the first three are compared and the fourth is passed
      // over. One index serves both pictures because both come from Draw and so have the same
      // size.
      for (size_t i = 0; i < whole.pixels.size(); i += 4) {
        // The sum is worked out before the comparison, which then adds 0 or 1 for the whole pixel.
        // Differences of 8, 8 and 8 make 24 and do not count; 10, 10 and 5 make 25 and do.
        changed += std::abs(whole.pixels[i] - without.pixels[i]) +
                       std::abs(whole.pixels[i + 1] - without.pixels[i + 1]) +
                       std::abs(whole.pixels[i + 2] - without.pixels[i + 2]) >
                   24;
      }
      // A patch of about 10 by 10 pixels is the least that passes, out of 518400. As an
      // expectation and not an assertion, it lets the loop go on, so one run names every object
      // that is lost.
      EXPECT_GT(changed, 100) << name;
    }
    // Reached even when some objects failed to show, so the picture is there to look at when it is
    // needed most.
    Keep(whole, file);
  }

  static void Keep(const Bitmap& picture, const std::string& file) {
    // An unset variable gives null and nothing is written. One that is set but empty gives a bare
    // file name, which lands in the working folder.
    if (const char* folder = std::getenv("KK_PICTURES")) {
      WriteFile((std::filesystem::path(folder) / file).string(), EncodePng(picture));
    }
  }

  // Members are made in this order and destroyed in reverse, so the painter exists only while
  // there is a context for it to draw with.
  gpu::OffscreenContext context{kWidth, kHeight};
  gpu::Painter painter;
};

TEST_F(GalleryTest, TheWorld) {
  Show(kWorld);
  // A sheet with its top right corner folded over, showing its back.
  Mesh& sheet = Find<MeshRenderer>("Sheet")->mesh;
  // The first five points outline the sheet with its corner cut off. The next two repeat the ends
  // of the fold, and the last is the corner (0.9, 0.9) mirrored across the line between them,
  // which brings it to (0.2, 0.2).
  sheet.vertices = {{-0.9f, -0.9f, 0}, {0.9f, -0.9f, 0}, {0.9f, 0.2f, 0}, {0.2f, 0.9f, 0},
                    {-0.9f, 0.9f, 0},  {0.9f, 0.2f, 0},  {0.2f, 0.9f, 0}, {0.2f, 0.2f, 0}};
  // Maps -0.9 to 0 and 0.9 to 1, so 0.2 becomes about 0.61. The list must be empty before this, or
  // the entries would not line up with the vertices.
  for (const Vec3& corner : sheet.vertices) sheet.uv.push_back((Vec2(corner) + 0.9f) / 1.8f);
  // By the formula this vertex got 0.61, which suits the place where it now lies. It is still the
  // top right corner of the card, though, and so takes that corner's coordinates.
  sheet.uv.back() = {1, 1};  // the corner, laid over
  // Three triangles fan out from vertex 0 counterclockwise. The flap, 5, 7, 6, runs clockwise, and
  // this opposite winding is what turns its back to the viewer and brings out backColor.
  sheet.triangles = {0, 1, 2, 0, 2, 3, 0, 3, 4, 5, 7, 6};
  // A finger wipes across the fog.
  const Vec2 from = Camera::Main()->WorldToScreen(Vec2(2.3f, -1.1f));
  // The finger is moved in screen coordinates, so both ends of the stroke, which lie on either
  // side of the fog's centre at (2.9, -1.3), are converted from the world first.
  const Vec2 to = Camera::Main()->WorldToScreen(Vec2(3.6f, -1.6f));
  PressScreen(from);
  // Dividing by 10.f keeps the fraction: the first move goes a tenth of the way and the last ends
  // exactly at the target. Each move covers about 0.13 units across, well under the brush's radius
  // of 0.35, so the stroke has no gaps.
  for (int i = 1; i <= 10; ++i) MoveScreen(Lerp(from, to, i / 10.f));
  Release();
  // Long enough for the confetti to leave its starting point, and well short of 2, the shortest
  // lifetime it is given.
  Pass(0.4f);
  // The name matters, since the list of expected objects finds the guides by it.
  Object::Create("Guides")->Add<Guides>();
  guides::SetEnabled(true);
  // The full picture is drawn before anything is switched off. Hole paints nothing of its own: it
  // shows by cutting the star of Outside, which lies at the same place and returns whole without
  // it. Camera and Brush are not in the list.
  ExpectEachToShow(Draw(), {"Cloth",    "Sliced",   "Sliced/Label", "Tiled",  "Duck",    "Flipped",
                            "Riceball", "Cat",      "Group",        "Masked", "Outside", "Hole",
                            "Shine",    "Glow",     "Fill",         "Sheet",  "Line",    "Road",
                            "Fog",      "Confetti", "Skeleton",     "Guides"},
                   "world.png");
}

TEST_F(GalleryTest, Solids) {
  // The camera stands 9 up and 9 back and is tilted by 45 degrees, so it looks straight at the
  // origin. Nothing here is animated, so no time has to pass before drawing.
  Show(kSolids);
  // Where a solid casts a shadow, the shadow goes away with it and counts towards the changed
  // pixels as well.
  ExpectEachToShow(Draw(), {"Table", "Die", "Ball", "Can", "Pill", "Pillar", "Flat", "Sign"},
                   "solids.png");
}

TEST_F(GalleryTest, TheInterfaceAndACapture) {
  Show(kInterface);
  // Lets the title's animation and the puppet's nod get under way before the picture is taken.
  Pass(0.3f);
  // Interface objects are named by their path from the canvas. Switching off a parent hides its
  // children too, so Hud/Tiles stands for all four buttons.
  ExpectEachToShow(Draw(),
                   {"Duck", "Hud/Card", "Hud/Card/Title", "Hud/Ring", "Hud/Bar", "Hud/Bar/Fill",
                    "Hud/Tiles", "Hud/Faded", "Hud/Puppet", "Hud/Clip"},
                   "interface.png");
  // The frame is built from the camera and not from a width and height, so its size comes from
  // targetTexture. All objects are active again by now, so the capture shows the scene complete.
  const Bitmap shot = gpu::Capture(BuildFrame(*Find<Camera>("Spy")));
  EXPECT_EQ(shot.width, 108);
  // PNG loses nothing, so encoding and decoding must bring back exactly the same bytes.
  const Bitmap back = DecodePng(EncodePng(shot));
  EXPECT_EQ(back.pixels, shot.pixels);
  Keep(shot, "capture.png");
}

}  // namespace
}  // namespace kk

/*
 * Checks the helpers that search and change objects, components, renderers, colliders and
 * interface rectangles in a staged scene. Each test describes a small hierarchy as text, looks its
 * objects up by name, calls the helpers and compares the references or transforms that result.
 * Several tests change the scene step by step, so later expectations depend on the earlier calls
 * and their order matters.
 */
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "scene.h"
#include "toolkit/components.h"
#include "toolkit/contact_events.h"
#include "toolkit/drag_over_distance.h"
#include "toolkit/event_triggers.h"
#include "toolkit/hierarchy.h"
#include "toolkit/rect_insets.h"
#include "toolkit/renderers.h"

namespace kk::QxExtensionMethods {
namespace {

using namespace QxUtils;
using namespace testing;
using ObjectsTest = ToolkitTest;

TEST_F(ObjectsTest, Searches) {
  // The sprite has to exist before the scene that names it is loaded.
  AddSprite("Leaf");
  Stage(R"(
  AEnd:
    children:
      B: {children: {xEnd: {active: false, sprite: Leaf}}}
      yEnd: {SpriteRenderer: {}, children: {B: {}}})");
  const Ref<Object> a = Find("AEnd"), x = Find("xEnd"), y = Find("yEnd");
  // The single search goes depth first, leaves out the start object and accepts inactive ones, so
  // it meets xEnd under B before yEnd. The list search below is the reverse: it includes the start
  // object and drops the inactive xEnd.
  EXPECT_EQ(FindChildEndsWith(a, "End"), x);
  EXPECT_THAT(FindChildrenEndWith(a, "End"), ElementsAre(a, y));
  EXPECT_THAT(FindChildrenContain(a, "yE"), ElementsAre(y));
  EXPECT_THAT(FindChildrenContainSpriteName(a, "ea"), ElementsAre(x));
  EXPECT_THAT(FindDeepChildren(a, "B"), ElementsAre(x->Parent(), y->Child(0)));
  EXPECT_THAT(FindSceneObjectsOfTypeAll<SpriteRenderer>(), SizeIs(2));
  EXPECT_EQ(GetPathToParent(x, {}), "AEnd/B/xEnd");
  EXPECT_EQ(GetPathToParent(x, a), "B/xEnd");
  // The full path has three names, more than the limit of 2 allows, so there is no path at all and
  // not a shortened one.
  EXPECT_EQ(GetPathToParent(x, {}, 2), std::nullopt);
}

TEST_F(ObjectsTest, Transforms) {
  Stage(R"(
  Root:
    scale: [2, 4]
    children:
      Box: {scale: 2, children: {Kid: {position: [1, 0]}}}
      Last: {}
  Turned: {rotation: 190, at: [1, 1], scale: 3})");
  const Ref<Object> box = Find("Box"), kid = Find("Kid"), turned = Find("Turned");
  EXPECT_NEAR(GetRotationZ(turned), -170, 0.01f);
  // Kid's world scale is 2 * 2 = 4 by 4 * 2 = 8, and the ratio is their mean.
  EXPECT_EQ(GetWorldScaleRatio2D(kid), 6);
  EXPECT_NEAR(GetFrontAngle2D(box, turned), 135, 0.01f);

  // With the last argument true the children keep their place and size in the world while Box
  // itself shrinks to 1.
  SetLossyScale(box, Vec3(1), true);
  EXPECT_THAT(box->Scale(), IsAt(1, 1, 1));
  EXPECT_THAT(kid->Position(), IsAt(4, 0));
  EXPECT_THAT(kid->Scale(), IsAt(4, 8, 2));

  CopyTransform(Find("Last"), turned);
  EXPECT_THAT(GetChildren(Find("Root")), ElementsAre(Find("Last"), turned, box));
  EXPECT_THAT(turned->Scale(), IsAt(2, 4, 1));

  // A second reference is needed because the call redirects the one it gets; `kid` still names the
  // old object, which ends up inactive.
  Ref<Object> shown = kid;
  ReplaceTransformRef(shown, turned);
  EXPECT_EQ(shown, turned);
  EXPECT_THAT(turned->Position(), IsAt(4, 0));
  EXPECT_FALSE(kid->IsActive());
}

TEST_F(ObjectsTest, ComponentsAndPrefabs) {
  Stage(
      "  Holder: {at: [1, 2], rotation: 50, DragObjectOverDistanceAction: {}}\n"
      "  Item: {at: [5, 5], rotation: 20, scale: 3}");
  const Ref<Object> holder = Find("Holder");
  // The template accepts a derived component, while the type_info overload wants the exact class.
  // GetOrAddComponent also finds the derived one.
  EXPECT_TRUE(HasComponent<DragObject2D>(holder));
  EXPECT_FALSE(HasComponent(holder, typeid(DragObject2D)));
  EXPECT_EQ(GetOrAddComponent<DragObject2D>(holder), holder->Get<DragObject2D>());

  // The copy takes the holder's position but keeps the prefab's rotation, and its scale is reset
  // from 3 to 1. Item lists no SpriteRenderer, yet the copy has one.
  const Ref<Object> copy = InstantiatePrefab<SpriteRenderer>(holder, Find("Item"))->object();
  EXPECT_THAT(copy->Position(), IsAt(1, 2));
  EXPECT_NEAR(copy->Angle(), 20, 0.01f);
  EXPECT_EQ(copy->LocalScale().x, 1);
  EXPECT_EQ(ToLayer({1u << 8}), 8);
}

TEST_F(ObjectsTest, Renderers) {
  AddSprite("Leaf");
  Stage(R"(
  Tree:
    children:
      Leaf$i: {each: [0, 2, 4], position: [$i, 0], SpriteRenderer: {sprite: Leaf, flipX: true}}
  Line: {at: [7, 7], LineRenderer: {}, RendererSortingOrder: {sortingOrder: 4}})");
  EXPECT_THAT(GetCenterOfObject(Find("Tree")), IsAt(3, 0));
  EXPECT_THAT(GetCenterOfObject(Find("Line")), IsAt(7, 7));

  const auto leaf = Find<SpriteRenderer>("Leaf4");
  // Alpha and order are set before cloning, so that the clone shows whether they are carried over.
  SetAlpha(leaf, 0.3f);
  SetSortingOrder(Find("Tree"), 9);
  const auto clone = Clone(leaf, Find("Line"));
  // The clone stays at (4, 0) in the world, which is (-3, -7) seen from Line at (7, 7).
  EXPECT_THAT(clone->object()->LocalPosition(), IsAt(-3, -7));
  EXPECT_THAT(clone->color, IsAt(1, 1, 1, 0.3f));
  EXPECT_TRUE(clone->flipX && clone->sortingOrder == 9 && clone->sprite == leaf->sprite);

  const auto line = Find<LineRenderer>("Line");
  DOWidthMultiplier(line, 2, 0.1f);
  Pass(0.2f);
  EXPECT_EQ(line->widthMultiplier, 2);
  EXPECT_EQ(line->sortingOrder, 4);
}

TEST_F(ObjectsTest, CollidersInACone) {
  Stage("  Eye: {}\n  Dot$i: {each: [-44, 0, 44, 46], CircleCollider2D: {radius: 0.1}}");
  const auto dot = [](int angle) { return Find<Collider2D>("Dot" + std::to_string(angle)); };
  for (int angle : {-44, 0, 44, 46}) dot(angle)->object()->SetPosition(Rotated({0, 2}, angle));

  // The cone reaches 45 degrees to each side. A dot of radius 0.1 at distance 2 spans almost 3
  // degrees either way, so the one at 46 overlaps the edge, but its centre is outside and it isn't
  // returned. The last argument leaves out dot 0.
  EXPECT_THAT(GetCollidersInAngle(Find("Eye"), 3, 45, LayerMask::All(), {dot(0)}),
              UnorderedElementsAre(dot(-44), dot(44)));
  // Angles are compared with their sign, so -44 comes before 0.
  EXPECT_EQ(CompareByAngle(dot(-44), dot(0), Find("Eye")), -1);
  EXPECT_EQ(CompareByDistance(dot(-44), dot(44), dot(46)->object()), 1);
}

TEST_F(ObjectsTest, InterfaceRectanglesAndTriggers) {
  Stage(R"(
  Ui:
    Canvas: {}
    GraphicRaycaster: {}
    children: {Panel: {Image: {}, RectTransform: {anchorMin: 0, anchorMax: 1}}})");
  Step();
  const auto rect = Find<RectTransform>("Panel");
  SetLeftRightTopBottom(rect, 1, 2, 3, 4);
  SetRight(rect, 5);
  SetBottom(rect, 6);
  // Color merely holds four numbers for IsAt. The extra parentheses keep the macro from splitting
  // its argument at the commas.
  EXPECT_THAT((Color{GetLeft(rect), GetRight(rect), GetTop(rect), GetBottom(rect)}),
              IsAt(1, 5, 3, 6));

  std::string calls;
  const auto note = [&](const std::string& text) { calls += text; };
  AddTriggerListener(rect->object(), EventTriggerType::PointerUp, note, "up");
  AttachEventTrigger(rect->object(), [&] { note("1"); });
  AttachEventTrigger(rect->object(), note, "2");
  PressScreen({540, 900});
  Release();
  // `up` was registered first but comes last, since it waits for the release.
  EXPECT_EQ(calls, "12up");

  const auto line = Object::Create("Line")->Add<RectTransform>();
  // The sides 3 and 4 give a length of 5 at atan(4 / 3) = 53.13 degrees.
  UIDrawLine({0, 0, 0}, {3, 4, 0}, line, 2);
  EXPECT_THAT(line->SizeDelta(), IsAt(5, 2));
  EXPECT_NEAR(line->object()->Angle(), 53.13f, 0.01f);
}

}  // namespace
}  // namespace kk::QxExtensionMethods

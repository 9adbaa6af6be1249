/*
 * Folds a rectangular sheet by mirroring the part beyond a line, then checks the resulting mesh,
 * the dragging of the flap and the drawn picture. The fold line lies halfway between the pin point
 * and the drag point, at right angles to the line joining them. A press picks a new pin point,
 * moves shift the drag point, and MeshFold rebuilds the mesh from the two. FoldTest must lay a
 * sheet with Lay before its members sheet and drag can be used.
 */
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture_test.h"
#include "utilities/fold_drag.h"
#include "utilities/utilities_test.h"

namespace kk {
namespace {

using namespace testing;

// A sheet of 4 by 2 whose right end is folded back along x = 1.5.
std::string Sheet(std::string name, std::string dragFields = "") {
  return "\n  " + name + R"(:
    MeshRenderer: {}
    MeshFold: {bound: [4, 2], pinPointTransform: Pin, dragPointTransform: Drag, detachPointTransform: Detach}
    AudioSource: {clip: peel, loop: true}
    MeshFoldDraggable: {meshFold: ., audioSourceDragging: ., )" +
         dragFields + R"(}
    children: {Pin: {position: [2, 0]}, Drag: {position: [1, 0]}, Detach: {position: [-0.5, 0]}})";
}

// Lay replaces the scene, and only the sheet named Sheet has its drag events recorded; a second
// sheet passed in others stays silent in events.
class FoldTest : public test::UtilitiesTest {
 protected:
  FoldTest() { AddClip("peel"); }

  void Lay(std::string dragFields = "", std::string others = "") {
    Stage(Sheet("Sheet", dragFields) + others);
    sheet = Find<MeshFold>("Sheet");
    drag = Find<MeshFoldDraggable>("Sheet");
    Record(drag->onStartDrag, "start");
    Record(drag->onEndDrag, "end");
    Record(drag->onDetached, "detached");
  }
  const Mesh& mesh() const { return sheet->Get<MeshRenderer>()->mesh; }

  Ref<MeshFold> sheet;
  Ref<MeshFoldDraggable> drag;
};

TEST_F(FoldTest, AFoldedCornerIsMirroredAndKeepsItsPartOfThePicture) {
  Lay();
  // The fold line is x - y = 1.6, which cuts the lower edge at (0.6, -1) and the right edge at (1,
  // -0.6).
  ASSERT_TRUE(sheet->GenerateMesh({2, 2}, {1, -1}, {0.6f, -0.6f}));
  // The first five vertices are the face without its corner, the last three the flap. The cut
  // points appear in both, because the two parts need different normals.
  EXPECT_THAT(mesh().vertices,
              ElementsAre(IsAt(-1, -1), IsAt(0.6f, -1), IsAt(1, -0.6f), IsAt(1, 1), IsAt(-1, 1),
                          IsAt(0.6f, -1), IsAt(0.6f, -0.6f), IsAt(1, -0.6f)));
  EXPECT_THAT(mesh().triangles, ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 4, 5, 6, 7));
  // Vertex 6 is the corner (1, -1) after mirroring. It keeps the picture coordinate it had before
  // the fold.
  EXPECT_THAT(mesh().uv[6], IsAt(1, 0));
  EXPECT_THAT(mesh().normals[6], IsAt(0, 0, -1));
}

TEST_F(FoldTest, AFoldThatCannotBeMadeLeavesTheLastOne) {
  Lay();
  const std::vector<Vec3> before = mesh().vertices;
  // Equal points give no direction to fold along, and in the next call the line x = 8.5 misses the
  // sheet.
  EXPECT_FALSE(sheet->GenerateMesh({4, 2}, {0, 0}, {0, 0}));
  EXPECT_FALSE(sheet->GenerateMesh({4, 2}, {9, 0}, {8, 0}));
  // The line would be at (2 - 3.2) / 2 = -0.6, beyond the detach point at -0.5.
  EXPECT_FALSE(sheet->GenerateMesh({4, 2}, {2, 0}, {-3.2f, 0}));  // past the detach point
  EXPECT_TRUE(mesh().vertices == before);

  sheet->isAutoUpdateMeshWhenPinPointOrDragPointChange = true;
  sheet->dragPointTransform->SetLocalPosition(Vec2(0));
  Step();
  // With the drag point at 0 and the pin at 2, the line moves to x = 1.
  EXPECT_THAT(mesh().vertices, Contains(IsAt(1, 1)));
}

TEST_F(FoldTest, TheFaceAndTheFlapKeepTheSheetsAreaAndFaceOppositeWays) {
  Lay();
  // With a detach point set, folds that lie beyond it would be refused.
  sheet->detachPointTransform = nullptr;
  Generator random(7);
  for (int fold = 0; fold < 1000; ++fold) {
    const Vec2 size(random.Range(1.f, 6.f), random.Range(1.f, 6.f));
    // The factor 0.49 keeps the middle of the fold inside the sheet, so the line always cuts it.
    const Vec2 center = random.InsideUnitCircle() * size * 0.49f;
    const Vec2 half = Direction(random.Range(0.f, 360.f)) * random.Range(0.1f, 3.f);
    ASSERT_TRUE(sheet->GenerateMesh(size, center - half, center + half));

    float area = 0;
    // A line through a rectangle leaves two quads, or a pentagon and a triangle. Both make four
    // triangles, hence twelve indices.
    for (int i = 0; i < 12; i += 3) {
      const auto corner = [&](int k) { return mesh().vertices.at(mesh().triangles.at(i + k)); };
      const Vec3 normal = mesh().normals[mesh().triangles[i]];
      // A triangle wound against its normal would count as negative area, so the sum checks the
      // winding as well as the size.
      area += Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), normal) / 2;
    }
    ASSERT_NEAR(area, size.x * size.y, 1e-3) << fold;
  }
}

TEST_F(FoldTest, APressTakesHoldOnlyOnOrNearTheFlap) {
  // The flap covers x = 1 to 1.5. A press on it is mirrored to find the pin, such as 3 - 1.2 =
  // 1.8. Presses slightly outside the flap are accepted too, but their pin is kept between the
  // fold and the sheet's edge at 2.
  const std::pair<Vec2, std::optional<Vec2>> presses[] = {
      {{1.2f, 0.5f}, Vec2(1.8f, 0.5f)},  // on the flap
      {{1.7f, 0}, Vec2(1.61f, 0)},       // just behind the fold
      {{1.8f, 0}, std::nullopt},
      {{0.8f, 0}, Vec2(1.99f, 0)},  // just beyond the flap's edge
      {{0.7f, 0}, std::nullopt}};
  for (const auto& [press, pin] : presses) {
    Lay();
    Press(press);
    EXPECT_EQ(drag->IsDragging(), pin.has_value()) << press.x;
    EXPECT_THAT(sheet->PinPoint(), test::IsNear(pin.value_or(Vec2(2, 0)), 1e-3f));
    // Taking hold must not make the fold jump: the line is still at x = 1.5 with the new pin.
    EXPECT_NEAR(sheet->GetDistancToFoldLine({1.5f, 1}), 0, 1e-4);
    Release();
  }
}

TEST_F(FoldTest, TheHeldPointStaysUnderTheFingerAndTheFoldStaysWhenLetGo) {
  Lay();
  const Ref<Object> object = sheet->object();
  object->SetAngle(90);
  object->SetLocalScale(2);
  // Turned by 90 degrees and doubled in size, the sheet has its local point (1.2, 0) here.
  Press({0, 2.4f});
  for (const Vec2 finger : {Vec2(0.3f, 1), Vec2(-1, -0.5f), Vec2(0.5f, -2)}) {
    Move(finger);
    // While held, the drag point is lifted to z = -1; letting go puts it back to 0.
    EXPECT_THAT(sheet->dragPointTransform->Position(), IsAt(finger.x, finger.y, -1));
  }
  EXPECT_EQ(pulses.size(), 3);
  const Ref<AudioSource> sound = drag->audioSourceDragging;
  const float volume = sound->volume;
  EXPECT_GT(volume, 0.1);
  Step();
  // A frame without movement lets the volume fade to nine tenths rather than cutting it off.
  EXPECT_NEAR(sound->volume, volume * 0.9f, 1e-4);

  Release();
  EXPECT_THAT(sheet->dragPointTransform->Position(), IsAt(0.5f, -2, 0));
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_THAT(events, ElementsAre("start", "end"));
}

TEST_F(FoldTest, ThePullIsKeptInItsSectorAndOffThePin) {
  // These values allow pulls between 135 and 225 degrees as seen from the pin.
  Lay("mainDragableAngle: 180, rangeDragableAngle: 90");
  Press({1.2f, 0});
  const Vec2 pin = sheet->PinPoint();
  // A pull at 240 degrees is projected onto the edge at 225, which shortens it to the cosine of
  // the 15 degrees between them.
  const Vec2 onEdge = Direction(225) * std::cos(Radians(15));
  const std::pair<Vec2, Vec2> pulls[] = {{Direction(150), Direction(150)},
                                         {Direction(240), onEdge},
                                         {Direction(80), onEdge},
                                         {{-0.05f, 0}, onEdge}};
  for (const auto& [finger, held] : pulls) {
    Move(pin + finger);
    EXPECT_THAT(sheet->DragPoint() - pin, test::IsNear(held, 1e-3f));
  }
}

TEST_F(FoldTest, PeeledPastItsDetachPointItFallsAwayWithNoEndOfTheDrag) {
  Lay();
  Press({1.2f, 0});
  Move({-3, 0});
  // The pin is at 1.8, so the line would be at (1.8 - 3) / 2 = -0.6, past the detach point. The
  // drag still counts as going on.
  EXPECT_TRUE(drag->IsDetached() && drag->IsDragging());
  // Neither the flag nor the release may report an end once the sheet is detached.
  drag->IsPreventDrag.AddModifier(1);
  Release();
  EXPECT_EQ(sheet->object()->Position().z, -2);
  Pass(1.5f);
  EXPECT_FALSE(sheet->object()->IsActive());
  EXPECT_LT(sheet->object()->Position().x, -5);
  EXPECT_THAT(events, ElementsAre("start", "detached"));
}

TEST_F(FoldTest, ThePreventFlagEndsADragButRefusesNone) {
  Lay();
  drag->IsPreventDrag.AddModifier(1);
  Press({1.2f, 0});
  // The flag is already true, but a new source still sends out its change notice, and that is what
  // ends the drag.
  drag->IsPreventDrag.AddModifier(2);
  EXPECT_THAT(events, ElementsAre("start", "end"));
}

TEST_F(FoldTest, ASheetInTheWayShakesUntilItIsOff) {
  // The cover lies 4 units higher, so presses at y = 0 reach the lower sheet and those at y = 4
  // the cover.
  Lay("requiredMeshesDetached: /Cover", Sheet("Cover") + "\n    position: [0, 4]");
  Press({1.2f, 0});
  EXPECT_TRUE(tween::IsTweening(Find("Cover")));
  EXPECT_THAT(sounds, IsEmpty());
  Release();
  Press({1.2f, 4});
  Move({-3, 4});
  Release();
  EXPECT_THAT(events, IsEmpty());
  Press({1.2f, 0});
  EXPECT_THAT(events, ElementsAre("start"));
}

using FoldPictureTest = test::PictureTest;

TEST_F(FoldPictureTest, TheFlapLiesOverTheFaceAndIsPaler) {
  Show(R"(
  Sheet:
    MeshRenderer: {sprite: flag}
    MeshFold: {pinPointTransform: Pin, dragPointTransform: Drag}
    children: {Pin: {position: [1, 0]}, Drag: {position: [-0.5, 0]}})");
  Step();
  Draw();
  EXPECT_EQ(At(-0.8f, -0.5f), "ff0000");
  // The fold is at x = 0.25, so this point shows the back of x = 0.75. Pure blue comes out halfway
  // to white.
  EXPECT_EQ(At(-0.25f, -0.5f), "8080ff");
  // This part has been folded away, which leaves the background.
  EXPECT_EQ(At(0.6f, -0.5f), "000000");
}

}  // namespace
}  // namespace kk

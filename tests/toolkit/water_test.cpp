/*
 * Pours between two equal cups and checks what is shown, heard and left over. StageCups builds the
 * scene and must run before the other helpers, which use the jug and cup it finds. Flow then
 * advances the frames while Total adds up both cups and the streams between them, so an amount
 * that drifts is caught in the frame where it happens. The bottle test stages a scene of its own.
 */
#include "toolkit/water.h"

#include "core/level_base.h"
#include "scene.h"

namespace kk {
namespace {

// The inside of a cup, width times height: 3.192, so a waterLevel of 0.25 is an amount of 0.798.
constexpr float kArea = 1.33f * 2.4f;

class WaterTest : public ToolkitTest {
 protected:
  void StageCups(float jugLevel, float cupLevel) {
    AddSprite("Glass", {1.33f, 2.4f});
    AddSprite("Liquid", {4, 4});
    // Only this first text goes through fmt, hence its doubled braces.
    Stage(fmt::format("  Jug: {{use: cup, at: [2.5, -2], QxWaterContainer2D: {{waterLevel: {}}}}}\n"
                      "  Cup: {{use: cup, at: [-1, -2], QxWaterContainer2D: {{waterLevel: {}}}}}",
                      jugLevel, cupLevel),
          R"(
templates:
  cup:
    SortingGroup: {sortingOrder: 1}
    AudioSource: {}
    QxWaterContainer2D:
      {container: ., wallLayer: Wall, water: Upright/Floor/Surface, openEdge: Spout,
       waterRenderer: Upright/Floor/Surface/Liquid, txtWaterAmount: Upright/Label,
       waterFlowContainer: Spout, waterFlowPrefab: "prefab:Stream",
       asrc: ., acContact: a, acMerge: b, onEmpty: /Probe/Probe.Note(empty)}
    children:
      Walls:
        layer: Wall
        EdgeCollider2D: {points: [[-0.665, 1.2], [-0.665, -1.2], [0.665, -1.2], [0.665, 1.2]]}
        SpriteRenderer: {sprite: Glass, color: 00000020}
        SpriteMask: {sprite: Glass}
      Spout: {position: [-0.665, 1.2]}
      Upright:
        KeepRotation: {}
        children:
          Label: {position: [0, -1.8], TextRenderer: {}}
          Floor:
            position: [0, -1.2]
            children:
              Surface:
                children:
                  Liquid:
                    position: [0, -2]
                    SpriteRenderer: {sprite: Liquid, color: 58b8f0, maskInteraction: VisibleInsideMask}
prefabs:
  Stream:
    LineRenderer: {color: 58b8f0}
    QxWaterFlow2D: {waterFlowLine: ., flowHead: Head, flowTail: Tail}
    children: {Head: {}, Tail: {}})");
    jug = Find<QxWaterContainer2D>("Jug");
    cup = Find<QxWaterContainer2D>("Cup");
    Pass(0.5f);
  }

  void Pour() { jug->Pour({0.2f, 1, 0}, cup); }

  // Runs that long, and checks in every frame that no liquid is made or lost.
  void Flow(float seconds) {
    const float total = Total();
    for (int frame = 0; frame < seconds / test::kFrame; ++frame) {
      Step();
      ASSERT_NEAR(Total(), total, 1e-3f) << "frame " << frame;
    }
  }

  float Total() const {
    float total = jug->WaterAmount() + cup->WaterAmount();
    // Liquid in the air has left the jug but not reached the cup, so without the streams the sum
    // would dip during a pour.
    for (const auto stream : FindAll<QxWaterFlow2D>()) total += stream->WaterAmount();
    return total;
  }

  void ExpectAllAtRest() const {
    EXPECT_FALSE(jug->isPouring);
    EXPECT_FALSE(FindFirst<QxWaterFlow2D>());
    EXPECT_FALSE(cup->asrc->IsPlaying());
    EXPECT_THAT(jug->object()->Position(), IsAt(2.5f, -2));
    EXPECT_THAT(jug->object()->Up(), IsAt(0, 1));
  }

  Ref<QxWaterContainer2D> jug, cup;
};

TEST_F(WaterTest, ShowsAndLimitsItsAmount) {
  StageCups(0.25f, 0);
  EXPECT_EQ(jug->txtWaterAmount->text, "0.80 L");
  // The cup's middle is at -2, its floor 1.2 lower, and a quarter of the height of 2.4 adds 0.6.
  EXPECT_NEAR(jug->water->Position().y, -2 - 1.2f + 0.6f, 0.02f);

  jug->SetWaterAmount(5);
  EXPECT_EQ(jug->waterLevel, 1);
  EXPECT_EQ(TakeNotes(), "");
  jug->SetWaterAmount(-1);
  EXPECT_EQ(TakeNotes(), "empty");
  EXPECT_EQ(jug->txtWaterAmount->text, "");
  EXPECT_FALSE(jug->waterRenderer->Enabled());

  // Once the game is ending the amount is frozen, so the level stays 0.
  LevelBase::instance->isEndingGame = true;
  jug->SetWaterAmount(1);
  EXPECT_EQ(jug->waterLevel, 0);
}

TEST_F(WaterTest, PoursUntilEmpty) {
  StageCups(0.6f, 0.1f);
  Pour();
  Flow(6);
  EXPECT_NEAR(cup->waterLevel, 0.7f, 1e-3f);
  EXPECT_EQ(TakeNotes(), "empty");
  EXPECT_THAT(TakeSounds(), testing::StartsWith("ab"));
  ExpectAllAtRest();

  Pour();
  EXPECT_FALSE(jug->isPouring);
}

TEST_F(WaterTest, PoursToTheRightAndTurnsBackTheShortWay) {
  StageCups(0.6f, 0.1f);
  // StageCups puts the spout at the left lip, so the side and the edge have to change together.
  jug->pourLeft = false;
  jug->openEdge->SetLocalPosition(Vec2(0.665f, 1.2f));
  Pour();
  Flow(1.5f);
  EXPECT_GT(cup->waterLevel, 0.1f);
  jug->StopPour();
  Flow(0.1f);
  // A tilt to the right reads as an angle below 360; the long way back would take it down past
  // 270.
  EXPECT_GT(jug->object()->Angle(), 270);
}

TEST_F(WaterTest, StopsWhenTheReceiverIsFull) {
  StageCups(0.9f, 0.6f);
  Pour();
  Flow(6);
  // The levels add up to 1.5, more than one cup can take. Pouring ends a little short of the brim,
  // and about 0.545 stays in the jug.
  EXPECT_NEAR(cup->waterLevel, 0.955f, 0.006f);
  ExpectAllAtRest();

  Pour();
  EXPECT_FALSE(jug->isPouring);
}

TEST_F(WaterTest, AStreamThatIsCutOffStillArrives) {
  StageCups(0.9f, 0);
  Pour();
  Flow(1.5f);
  ASSERT_TRUE(FindFirst<QxWaterFlow2D>());
  jug->StopPour();
  // Read right after the stop, so whatever has left the jug, landed or still falling, must turn up
  // in the cup.
  const float left = jug->WaterAmount();
  Flow(1);
  EXPECT_NEAR(cup->WaterAmount(), 0.9f * kArea - left, 1e-3f);
  ExpectAllAtRest();
}

TEST_F(WaterTest, AVesselThatFliesOutStaysTilted) {
  StageCups(0.2f, 0);
  jug->flyOutOnEmpty = true;
  Pour();
  Flow(6);
  EXPECT_THAT(jug->object()->Position(), IsAt(0.2f, 1));
  EXPECT_GT(jug->object()->Angle(), 60);
}

TEST_F(WaterTest, TheBottlePassesItsTiltToTheMaterial) {
  Stage(
      "  Bottle: {rotation: -30, SpriteRenderer: {}, BottleShaderController: {bottleMaterial: .}}");
  Step();
  // The tilt of -30 is read as 330 and handed on with its sign turned.
  EXPECT_NEAR(Find<Renderer>("Bottle")->material.rotation, -330, 0.01f);
}

}  // namespace
}  // namespace kk

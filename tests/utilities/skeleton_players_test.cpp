/*
 * Plays named animations on a small skeleton and checks which one each track shows, at what speed
 * and for how long. Group builds a request, PutDog stages a dog with a player of the chosen class,
 * and Playing reads the two tracks back. A player looks up the track for a name in its
 * trackAssetGroups: idle and walk share the body track 0, and smile belongs to the face track 1.
 */
#include "utilities/skeleton_players.h"

#include "utilities/utilities_test.h"

namespace kk::Utilities::Spine {
namespace {

using namespace testing;
using enum AnimGroupPlayer::PlayAnimGroupMode;

AnimAssetGroupConfig Group(std::vector<std::string> names, float timeScale = 1) {
  AnimAssetGroupConfig group{timeScale};
  for (const std::string& name : names) group.animations.push_back({name});
  return group;
}

class SkeletonPlayerTest : public test::UtilitiesTest {
 protected:
  // The class name goes into the scene text, so one scene serves both kinds of player. Each call
  // stages anew and points skeleton at the new dog.
  template <class Player = SpineAnimManager>
  Ref<Player> PutDog(std::string others = "") {
    Stage(R"(
  Dog:
    children: {Tail: {}}
    Skeleton:
      animations:
        idle: {length: 1, Tail: {rotation: [0, 10]}}
        walk: {length: 1, Tail: {rotation: [0, 20]}}
        smile: {length: 1, Tail: {scale: [1, 2]}}
    )" + TypeName(typeid(Player)) +
          R"(:
      animIdle: {animations: idle}
      trackAssetGroups:
        - {name: body, animConfigs: [[idle, true], [walk, true]]}
        - {name: face, animConfigs: {animAsset: smile, isFreezeAfterEnd: true}})" +
          others);
    skeleton = Find<Skeleton>("Dog");
    return Find<Player>("Dog");
  }

  // An empty name stands for a track on which nothing plays.
  std::vector<std::string> Playing() const {
    const auto name = [&](int track) {
      return skeleton->state.Current(track) ? skeleton->state.Current(track)->name : "";
    };
    return {name(0), name(1)};
  }

  Ref<Skeleton> skeleton;
};

TEST_F(SkeletonPlayerTest, AGroupIsLaidOverOrReplacesWhatPlays) {
  const auto dog = PutDog();
  dog->PlayAnimGroup(Group({"walk", "idle", "smile", "unlisted"}));
  // Of two animations for one track the first is taken, so idle gives way to walk. A name that no
  // track lists is passed over.
  EXPECT_THAT(Playing(), ElementsAre("walk", "smile"));
  dog->PlayAnimGroup(Group({"idle"}), ADDITIVE);
  // In this mode only the body track is replaced, and the face keeps its smile.
  EXPECT_THAT(Playing(), ElementsAre("idle", "smile"));
  Pass(0.5f);
  dog->DoIdle();
  EXPECT_THAT(Playing(), ElementsAre("idle", ""));
  // Idle was already playing, so it goes on from 0.5 instead of starting again; only the face is
  // cleared.
  EXPECT_NEAR(skeleton->state.Current(0)->trackTime, 0.5, 0.01);

  dog->AppendAnim(Group({"walk"}));
  Pass(0.4f);
  // The appended walk waits for the current round of idle to end. At 0.9 of 1 second it has not
  // begun; at 1.1 it has.
  EXPECT_THAT(Playing(), ElementsAre("idle", ""));
  Pass(0.2f);
  EXPECT_THAT(Playing(), ElementsAre("walk", ""));
}

TEST_F(SkeletonPlayerTest, OnlyAnAssetPlayedInTheWorldFreezes) {
  // Two seconds are well past the end of the smile, which lasts one.
  const auto faceAfterwards = [&] { return Pass(2), Playing()[1]; };
  PutDog()->PlayAnimGroup(Group({"smile"}));
  EXPECT_EQ(faceAfterwards(), "smile");
  PutDog()->PlayAnimGroup(AnimGroupConfig{1, {"smile"}});
  EXPECT_EQ(faceAfterwards(), "");
  PutDog<UISpineAnimManager>()->PlayAnimGroup(Group({"smile"}));
  EXPECT_EQ(faceAfterwards(), "");
}

TEST_F(SkeletonPlayerTest, TheTwoFormsSetDifferentTimeScales) {
  const auto dog = PutDog();
  dog->PlayAnimGroup(Group({"walk"}, 2), 1.5f);
  dog->PlayAnimGroup(AnimGroupConfig{4, {"walk"}});
  // A group without animations is ignored together with its time scale of 9.
  dog->PlayAnimGroup(Group({}, 9));
  EXPECT_EQ(skeleton->state.timeScale, 4);
  dog->ClearAll();
  // The asset form set the skeleton's own scale to 2 * 1.5 = 3, and clearing leaves that alone
  // while the state's scale returns to 1.
  EXPECT_EQ(skeleton->timeScale, 3);
  EXPECT_EQ(skeleton->state.timeScale, 1);
  EXPECT_THAT(Playing(), ElementsAre("", ""));
}

TEST_F(SkeletonPlayerTest, AnAnimationMayHaveOneTrackOnly) {
  const auto dog = PutDog<UISpineAnimManager>();
  dog->SetupAnimDict();
  // Walk already belongs to the body track, so listing it for the face makes its track ambiguous.
  dog->trackAssetGroups[1].animConfigs.push_back({{"walk"}});
  EXPECT_ANY_THROW(dog->SetupAnimDict());
}

TEST_F(SkeletonPlayerTest, APinnedBoneFollowsItsTarget) {
  PutDog(R"(
  Hand:
    at: [2, 3]
    Utilities.SpineBoneIKControl: {skeletonComponent: /Dog, boneName: Tail, target: ., positionOffset: [1, 0]})")
      ->DoIdle();
  Find("Dog")->SetLocalScale(2);
  Step();
  // The target at (2, 3) plus the offset (1, 0). The dog's scale of 2 does not stretch the offset.
  EXPECT_THAT(Find("Tail")->Position(), IsAt(3, 3));
}

}  // namespace
}  // namespace kk::Utilities::Spine

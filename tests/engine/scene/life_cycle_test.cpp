/*
 * Checks when components are created, started, disabled and destroyed, and what faults, pauses and
 * scene loads do to callbacks, routines and tasks. Probe and the listeners write lines into one
 * global story, which the fixture clears before each test, so the order of lines is the order of
 * events. Starts and Destroy wait for a frame, which Step runs; Pass moves time on by seconds.
 * DestroyNow doesn't wait.
 */
#include "engine/scene/describe.h"
#include "engine/scene/screen.h"
#include "support/scene_test.h"

namespace kk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> story;
// Empties the story as well, so the next check sees only what happened since.
std::vector<std::string> TakeStory() { return std::exchange(story, {}); }

struct Probe : Component {
  void Tell(std::string_view what) { story.push_back(object()->name + " " + std::string(what)); }
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnStart() override { Tell("start"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
};
KK_CLASS(Probe, Component);

// Counts its frames and physics steps and passes updates and its destruction on to listeners, so a
// test can put code inside these callbacks without a class of its own.
struct Actor : Component {
  void OnUpdate() override {
    // Counted before the listeners run, so a listener that fails doesn't lose the update.
    ++updates;
    onUpdate();
  }
  void OnPhysicsStep() override { ++steps; }
  void OnDestroy() override { onDestroy(); }

  // The count rises only after a completed wait, and the loop has no end of its own. It can run as
  // a routine, through Start, or as a task, through StartTask.
  Routine Count(Wait wait) {
    while (true) {
      co_await wait;
      ++count;
    }
  }

  Event<> onUpdate, onDestroy;
  int updates = 0, steps = 0, count = 0;
};
KK_CLASS(Actor, Component);

class LifeCycle : public test::SceneTest {
 protected:
  LifeCycle() { story.clear(); }
  Ref<Actor> NewActor() { return Object::Create("Actor")->Add<Actor>(); }
};

TEST_F(LifeCycle, AllAreCreatedBeforeAnyStartsAndInactiveOnesWait) {
  Load(R"(
objects:
  A: {Probe: {}, children: {B: {Probe: {enabled: false}}}}
  C: {active: false, Probe: {}}
  D: {Probe: {}}
)");
  Step();
  // B is disabled, so it is created but neither enabled nor started. C is inactive and isn't even
  // created.
  EXPECT_THAT(TakeStory(), ElementsAre("A create", "A enable", "B create", "D create", "D enable",
                                       "A start", "D start"));

  const Ref<Object> a = Find("A");
  Destroy(a);
  Destroy(Find("C"));
  // Destroy only marks the object; the reference stays valid until the step.
  EXPECT_TRUE(a);
  Step();
  // B was never enabled and so has no disable. C was never created and leaves no line at all.
  EXPECT_THAT(TakeStory(), ElementsAre("A disable", "A destroy", "B destroy"));
  EXPECT_FALSE(a);
  // A reference to an object that is gone throws on use instead of reading freed memory.
  EXPECT_THROW(a->Position(), Error);
}

TEST_F(LifeCycle, AFaultEndsOnlyItsOwnCallback) {
  const auto first = NewActor(), second = NewActor();
  first->onUpdate.Add([] { Ref<Object>()->SetActive(true); });
  first->After(0, [&] { first->object()->SetLocalPosition(Vec2(NAN, 0)); });
  Step(2);
  // The empty reference fails in both steps and the NaN position once, in the one call made by
  // After: 2 + 1 = 3. The first fault doesn't remove the listener.
  EXPECT_EQ(TakeFaults(), 3);
  EXPECT_EQ(second->updates, 2);
}

TEST_F(LifeCycle, AnObjectMayBeDestroyedOrUnloadedFromInsideItsOwnCode) {
  AddDocument("scene", "Empty", "objects: {}");
  using Action = std::function<void()>;
  const std::function<void(Actor&, Action)> callers[] = {
      [](Actor& actor, Action action) { actor.onUpdate.Add(action); },
      [](Actor& actor, Action action) { actor.After(0, action); },
      [](Actor& actor, Action action) { actor.StartTask(CallAfter(Delay(1), action)); },
  };
  const std::function<void(Actor&)> endings[] = {
      [](Actor& actor) { Destroy(actor.object()); },
      [](Actor& actor) { DestroyNow(actor.object()); },
      [](Actor& actor) { DestroyNow(&actor); },
      [](Actor&) { scenes::Load("Empty"); },
  };
  for (const auto& call : callers) {
    for (const auto& end : endings) {
      const Ref<Actor> actor = NewActor();
      // A raw pointer is needed, because a Ref could no longer be followed once the ending has
      // run.
      call(*actor, [raw = actor.get(), &end] {
        end(*raw);
        ++raw->count;  // The memory is still there.
      });
      Step(3);
      EXPECT_FALSE(actor);
    }
  }
}

TEST_F(LifeCycle, ARoutinesLocalsGoBeforeItsOwnersMemory) {
  const auto hold = [](Actor* owner) -> Routine {
    // The deleter frees nothing. It runs when the routine's locals are destroyed and reads the
    // actor then, so the actor's memory must outlast them.
    const std::shared_ptr<Actor> guard(
        owner, [](Actor* actor) { story.push_back(std::to_string(actor->updates)); });
    co_await Seconds(10);
  };
  const auto actor = NewActor();
  actor->Start(hold(actor.get()));
  Destroy(actor->object());
  Step();
  // The 1 also shows that an object marked by Destroy still gets its update in that frame.
  EXPECT_THAT(story, ElementsAre("1"));
}

TEST_F(LifeCycle, ALastStepMayMoveChildrenOutAndIn) {
  Load("objects: {Boat: {Actor: {}, children: {Saved: {Probe: {}}}}, Lost: {Probe: {}}}");
  Step();
  story.clear();
  Find<Actor>("Boat")->onDestroy.Add([] {
    Find("Saved")->SetParent(nullptr);
    Find("Lost")->SetParent(Find("Boat"));
  });
  DestroyNow(Find("Boat"));
  // The children are taken after the parent's own last callback: Lost, moved in during it, goes
  // down with the boat, and Saved, moved out, lives on.
  EXPECT_THAT(story, ElementsAre("Lost disable", "Lost destroy"));
  EXPECT_TRUE(Find<Probe>("Saved")->IsRunning());
}

TEST_F(LifeCycle, ScenesThatLeaveTogetherStillReachEachOther) {
  AddDocument("scene", "Extra", "objects: {Guest: {Actor: {}}}");
  Load("objects: {Host: {}}");
  scenes::Load("Extra", LoadMode::Additive);
  Step();
  // Host belongs to the other scene. If that scene were torn down first, following the reference
  // would throw and the story would stay empty.
  Find<Actor>("Guest")->onDestroy.Add([host = Find("Host")] { story.push_back(host->name); });
  Load("objects: {}");
  EXPECT_THAT(story, ElementsAre("Host"));
}

TEST_F(LifeCycle, AListenerKeepsItsOwnState) {
  NewActor()->onUpdate.Add([calls = 0]() mutable { story.push_back(std::to_string(++calls)); });
  Step(2);
  // If the listener were copied for each call, this would be 1 twice.
  EXPECT_THAT(story, ElementsAre("1", "2"));
}

TEST_F(LifeCycle, APauseStopsScaledTimeAndDeactivationEndsRoutinesButNotTasks) {
  const auto routine = NewActor(), task = NewActor();
  routine->Start(routine->Count(Seconds(0.5f)));
  task->StartTask(task->Count(Delay(500)));
  Pass(1);
  EXPECT_EQ(routine->count, 2);
  // A second holds 50 physics steps, one per 0.02 s.
  EXPECT_EQ(routine->steps, 50);

  Time::SetScale(0);
  Pass(1);
  EXPECT_EQ(routine->count, 2);
  EXPECT_EQ(routine->steps, 50);
  // Delay goes by real time, so the task adds two more waits of 500 ms in the pause, while Seconds
  // and the physics steps stand still.
  EXPECT_EQ(task->count, 4);

  Time::SetScale(1);
  // The objects are active again before time moves on, so a count that stays at 2 means that the
  // routine has ended, not that it is waiting for its object.
  for (const auto& actor : {routine, task}) {
    actor->object()->SetActive(false);
    actor->object()->SetActive(true);
  }
  Pass(1);
  EXPECT_EQ(routine->count, 2);
  EXPECT_EQ(task->count, 6);
}

TEST_F(LifeCycle, AnInnerRoutineRunsInLineAndStopsOrFailsWithItsCaller) {
  // The parameter is taken by value so that it lives in the coroutine's frame; a reference to the
  // caller's temporary would dangle after the first wait.
  const auto outer = [](std::function<void()> inner) -> Routine {
    co_await CallAfter(Frames(2), inner);
    story.push_back("after");
  };
  const auto actor = NewActor();
  actor->Start(outer([] { story.push_back("stopped"); })).Stop();
  actor->Start(outer([] { Fail("broken"); }));
  const RoutineHandle whole = actor->Start(outer([] { story.push_back("inner"); }));
  Step();
  EXPECT_THAT(story, IsEmpty());
  Step();
  // The outer routine goes on in the same frame in which the inner one ends. The stopped one
  // leaves no line, and the failed one no "after": its fault ends both levels but is counted once.
  EXPECT_THAT(story, ElementsAre("inner", "after"));
  EXPECT_FALSE(whole.IsRunning());
  EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(LifeCycle, LoadsHoldAddReplaceAndKeep) {
  AddDocument("scene", "Base", "objects: {Floor: {}}");
  AddDocument("scene", "Extra", "objects: {Rug: {}}");
  Load("objects: {Old: {}, Kept: {}}");
  Find("Kept")->KeepAcrossLoads();
  scenes::Loaded().Add([](const std::string& name, LoadMode) {
    if (name == "Base") scenes::Load("Extra", LoadMode::Additive);
  });
  Screen::RequestAspect(5);
  const auto load = scenes::Load("Base");
  // Holds the finished load back, so the old scene and the old screen height remain for as many
  // steps as it takes.
  load->allowActivation = false;
  Step(3);
  EXPECT_TRUE(FindObject("Old"));
  EXPECT_EQ(Screen::Height(), 1920);

  load->allowActivation = true;
  Step();
  // The listener's additive load is complete within the same step as the load that set it off.
  EXPECT_THAT(scenes::LoadedNames(), ElementsAre("Base", "Extra"));
  EXPECT_FALSE(FindObject("Old"));
  EXPECT_TRUE(FindObject("/Kept"));
  // The requested aspect took effect together with the new scene, not when it was asked for.
  EXPECT_EQ(Screen::Height(), 1440);
  EXPECT_THROW(scenes::Load("Bass"), Error);
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPlacement) {
  Load(R"(
objects:
  Arm: {position: [1, 2], rotation: 90, scale: 2}
  Ball: {position: [1, 4], rotation: 30}
)");
  const auto arm = Find("Arm"), ball = Find("Ball");
  ball->SetParent(arm);
  // The ball is (0, 2) away from the arm. Turned back by 90 degrees that is (2, 0), and divided by
  // the scale of 2 it is (1, 0).
  EXPECT_LT(Distance(ball->LocalPosition(), Vec3(1, 0, 0)), 1e-5);
  EXPECT_NEAR(ball->Angle(), 30, 1e-3);
  EXPECT_NEAR(ball->Scale().x, 1, 1e-5);

  arm->SetAngle(0);
  // With the arm at 0 degrees, the local (1, 0) times 2 is added to (1, 2).
  EXPECT_LT(Distance(ball->Position(), Vec3(3, 2, 0)), 1e-5);
  // The ball is the arm's child by now, so this would close a loop.
  EXPECT_THROW(arm->SetParent(ball), Error);
}

}  // namespace
}  // namespace kk

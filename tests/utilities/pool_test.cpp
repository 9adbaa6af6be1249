/*
 * Checks pools that hand out copies of a template and take them back for reuse. The shared
 * ObjectPoolDictArray keeps copies by template, while the typed pools and the control each serve a
 * single one. The tests follow identity, order and counts, and use OverFrames to see how work that
 * is split into batches spreads over frames. Copies and their templates live in the loaded scene,
 * so the fixture loads it before fetching any reference.
 */
#include "engine/scene/describe.h"
#include "utilities/object_pool.h"
#include "utilities/typed_pools.h"
#include "utilities/utilities_test.h"

namespace kk {

// Holds pools as component fields so that the scene text can fill them in, and serves as the host
// for their routines.
struct PoolKeeper : Component {
  ObjectStackPoolControl<LineRenderer> control;
  PrefabQueuePool<LineRenderer> queue;
};
// Names the two fields that the scene text of PoolTest sets.
KK_CLASS(PoolKeeper, Component, control, queue);

namespace {

using namespace testing;

class PoolTest : public test::SceneTest {
 protected:
  PoolTest() {
    Load(R"(
objects:
  Pool: {at: [5, 5], ObjectPoolDictArray: {}}
  Keeper:
    PoolKeeper: {control: {prefab: Rope}, queue: {_prefab: Rope, _container: /Pool}}
    children: {Rope: {at: [1, 2], LineRenderer: {}}})");
    pool = ObjectPoolDictArray::Instance();
    keeper = Find<PoolKeeper>("Keeper");
    rope = Find("Rope");
    line = rope->Get<LineRenderer>();
  }

  // What `read` gives now, and after each of the next frames.
  std::vector<int> OverFrames(int frames, const std::function<int()>& read) {
    std::vector<int> values{read()};
    for (int frame = 0; frame < frames; ++frame) Step(), values.push_back(read());
    return values;
  }

  Ref<ObjectPoolDictArray> pool;
  Ref<PoolKeeper> keeper;
  Ref<Object> rope;
  Ref<LineRenderer> line;
};

TEST_F(PoolTest, TheFirstInstanceOfASceneStays) {
  const Ref<Object> second = Instantiate(pool->object());
  // The surplus copy is gone after one frame, and its reference then tests as false.
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(ObjectPoolDictArray::Instance(), pool);
  Load("objects: {Empty: {}}");
  EXPECT_FALSE(ObjectPoolDictArray::IsExistInstance());
}

TEST_F(PoolTest, TheNewestFreeCopyIsTakenFirst) {
  const Ref<Object> first = pool->GetGameObject(rope);
  EXPECT_EQ(first->Parent(), pool->object());
  // The copy keeps the template's own position and is not moved to the pool's place at (5, 5).
  EXPECT_THAT(first->Position(), IsAt(1, 2));
  const Ref<Object> second = pool->GetLine(line)->object();
  pool->ReleaseGameObject(second);
  // Released in this order to show that newest means created last, not released last: second is
  // the one that comes back below.
  pool->ReleaseGameObject(first);
  // The argument true asks for a new copy although two are free, which makes three.
  const Ref<Object> forced = pool->GetGameObject(rope, true);
  EXPECT_THAT(pool->GetActiveObjects(rope), ElementsAre(forced));

  DestroyNow(forced);
  // A destroyed copy is still counted until the next request drops it from the list.
  EXPECT_EQ(pool->CountSpawnedObjects(rope), 3);
  EXPECT_EQ(pool->GetGameObject(rope, Vec3(3), RotationZ(0)), second);
  EXPECT_THAT(second->Position(), IsAt(3, 3, 3));
  EXPECT_EQ(pool->CountSpawnedObjects(rope), 2);

  // One free copy is left, so it comes first and the other two are new. With second, that makes
  // four in use.
  EXPECT_THAT(pool->GetLines(line, 3), ElementsAre(first->Get<LineRenderer>(), _, _));
  EXPECT_EQ(pool->GetActivePooledObjectCount(), 4);
  EXPECT_FALSE(pool->GetGameObject(Ref<LineRenderer>()));
}

TEST_F(PoolTest, CopiesAreHandedOverInBatches) {
  int taken = 0;
  const auto take = [&](Ref<LineRenderer>) { ++taken; };
  pool->InitGameObjects(rope, 2);
  EXPECT_TRUE(pool->GetLines(line, 5, 2, take, [&] { taken += 100; }));
  // Batches of 2, 2 and 1. The closing action adds its 100 in the same frame as the last batch.
  EXPECT_THAT(OverFrames(3, [&] { return taken; }), ElementsAre(2, 4, 105, 105));

  pool->InitGameObjects(rope, 1);
  // The single copy is handed over within the call, so there is no routine to return.
  EXPECT_FALSE(pool->GetGameObjectsIterate(line, 1, 2, take));
  // A batch size of 0 delivers nothing in this call and all three copies in the next frame.
  pool->GetGameObjectsIterate(line, 3, 0, take);
  EXPECT_THAT(OverFrames(1, [&] { return taken; }), ElementsAre(106, 109));
}

TEST_F(PoolTest, PrePoolingIsSpreadAndReplacesTheLastRequest) {
  int ended = 0;
  // Makes one copy at once and is then replaced by the request below, so its closing action must
  // never run.
  pool->PrePooling(rope, 9, 1, [] { ADD_FAILURE(); });
  pool->PrePoolingMax(rope, 11, 3, [&] { ended = 100; });
  EXPECT_THAT(OverFrames(9, [&] { return pool->CountSpawnedObjects(rope) + ended; }),
              ElementsAre(4, 7, 10, 111, 111, 111, 111, 111, 111, 111));
  EXPECT_EQ(pool->GetActivePooledObjectCount(), 0);
}

TEST_F(PoolTest, AStackAndAQueueHandOutInOppositeOrders) {
  PrefabStackPool<LineRenderer> stack(line, pool->object(), 2);
  for (PrefabPool<LineRenderer>* typed :
       std::array<PrefabPool<LineRenderer>*, 2>{&stack, &keeper->queue}) {
    const auto a = typed->UseGameObject(), b = typed->UseGameObject();
    EXPECT_EQ(a->object()->Parent(), pool->object());
    typed->ReturnGameObject(a);
    typed->ReturnGameObject(b);
    const auto next = typed->UseGameObject();
    // Copy a went back first: the stack gives out the latest return, the queue the earliest.
    EXPECT_EQ(next, typed == &stack ? b : a);
    EXPECT_EQ(typed->CountMaxSpawned(), 2);
    typed->DestroyPool();
    Step();
    // Destroying the pool removes the free copy but spares the one in use. The frame before this
    // check lets the destruction take effect.
    EXPECT_TRUE(next && !(a && b));
  }
}

TEST_F(PoolTest, TypedPoolsFillOverFrames) {
  const auto count = [&] { return keeper->queue.CountMaxSpawned(); };
  keeper->Start(keeper->queue.IEPrePoolIterate(7, 3));
  // The batches are 1, 3 and 3, which puts the odd copy first.
  EXPECT_THAT(OverFrames(3, count), ElementsAre(1, 4, 7, 7));
  keeper->Start(keeper->queue.IEPrePoolMaxIterate(14, 3));
  // Here 14 is a total, so seven more are made, as 3, 3 and 1.
  EXPECT_THAT(OverFrames(3, count), ElementsAre(10, 13, 14, 14));

  PrefabStackPoolGroup<LineRenderer> group;
  // A group gives nothing for a template that has no pool yet.
  EXPECT_FALSE(group.GetObject(line));
  const auto& stack = group.AddPool(line, 0);
  // These requests run side by side. The total climbs to the largest limit, 4, and the later limit
  // of 1 removes nothing.
  for (const int most : {2, 4, 1}) group.PrePoolMaxIterate(keeper, line, most);
  EXPECT_THAT(OverFrames(3, [&] { return stack.CountMaxSpawned(); }), ElementsAre(2, 3, 4, 4));
}

TEST_F(PoolTest, AControlTakesBackOnlyWhatItHandedOut) {
  const Ref<PoolKeeper> copy = Instantiate(keeper);
  auto& control = copy->control;
  // The clone refers to its own rope, not to the one it was copied from.
  EXPECT_EQ(control.prefab->object()->Parent(), copy->object());
  control.SetUp(3);
  const auto out = control.UseObjects(3);
  // This line was never handed out by the control, so it is ignored and stays active.
  control.ReturnObject(line);
  EXPECT_TRUE(rope->ActiveSelf());
  control.ClearUsingObject();
  // It has already been returned. A second entry for it would upset the order or hand the same
  // copy out twice.
  control.ReturnObject(out[2]);
  EXPECT_EQ(control.UseObjects(3), out);
}

TEST_F(PoolTest, AKeyedPoolWorksOnceItsTemplateHasArrived) {
  AddDocument("prefab", "Cord", "objects: {Cord: {LineRenderer: {}}}");
  AddressableQueuePool<LineRenderer> keyed("Cord", nullptr, 1);
  // The template is still loading, and asking too early gives null rather than an error.
  EXPECT_FALSE(keyed.UseGameObject());
  Step(3);
  EXPECT_TRUE(keyed.UseGameObject());
}

}  // namespace
}  // namespace kk

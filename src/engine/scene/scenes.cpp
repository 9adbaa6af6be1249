/*
 * Queues scene loads and brings them into the World during the Load phase. Load checks the name
 * and appends a shared handle; SceneQueue::Run later removes it, marks it done and has the World
 * build the scene, which lets a routine awaiting the handle go on. The queue, the build order and
 * the loaded event live together in the World's SceneQueue. FindPrefab and ReadAsset bypass that
 * queue and finish their work within the call.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace kk {
namespace {

struct SceneQueue : System {
  void Run(Phase phase) override {
    if (phase != Phase::Load) return;
    // What a scene asks for as it comes in follows in the same frame, so that the two appear
    // together; but not without end.
    constexpr int kMostLoadsInAFrame = 4;
    // A load that is held back is passed over, so later ones can overtake it: with A held back and
    // B ready, B comes in and A stays queued.
    for (int count = 0; count < kMostLoadsInAFrame; ++count) {
      const auto next = std::ranges::find(loads, true, &SceneLoad::allowActivation);
      if (next == loads.end()) return;
      // The handle is copied and its entry erased before the scene is built, since code run by the
      // load may call Load and change this vector.
      const SceneLoadHandle load = *next;
      loads.erase(next);
      load->done = true;

      World& world = World::Current();
      world.LoadNow(world.package().FindDocument("scene", load->name).value(), load->mode);
      world.RunStartSteps();
    }
  }

  std::vector<SceneLoadHandle> loads;
  std::vector<std::string> buildOrder;
  Event<std::string, LoadMode> loaded;
};

SceneQueue& Queue() { return World::Get<SceneQueue>(); }
Package& Content() { return World::Current().package(); }

}  // namespace

Wait operator co_await(SceneLoadHandle load) {
  // A null handle counts as done. The captured copy keeps the load alive after it has left the
  // queue.
  return Until([load] { return !load || load->done; }, Phase::Load);
}

namespace scenes {

SceneLoadHandle Load(std::string_view name, LoadMode mode) {
  if (!Exists(name)) throw Error(UnknownName("scene", name, Content().DocumentNames("scene")));
  auto& loads = Queue().loads;
  if (mode == LoadMode::Single) {
    // The assignment is also the test: an additive load is marked done as it is dropped, so nobody
    // waits for it forever, while an earlier single load stays. Single A, additive B, then single
    // C leaves A and C.
    std::erase_if(loads, [](const SceneLoadHandle& earlier) {
      return earlier->done = earlier->mode == LoadMode::Additive;
    });
  }
  return loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::string(name), mode}));
}

SceneLoadHandle Load(int buildIndex) {
  const auto& order = Queue().buildOrder;
  if (buildIndex < 0 || buildIndex >= std::ssize(order)) Fail("no scene has index {}", buildIndex);
  return Load(order[buildIndex]);
}

bool Exists(std::string_view name) { return Content().FindDocument("scene", name).has_value(); }

std::string ActiveName() { return World::Current().Roots().front()->name; }

int BuildCount() { return static_cast<int>(Queue().buildOrder.size()); }

int ActiveBuildIndex() {
  const auto& order = Queue().buildOrder;
  const auto found = std::ranges::find(order, ActiveName());
  return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

std::vector<Ref<Object>> ActiveRoots() { return World::Current().ActiveRoot().Children(); }

std::vector<std::string> LoadedNames() {
  std::vector<std::string> names;
  for (const Object* root : World::Current().Roots()) {
    if (!root->name.empty()) names.push_back(root->name);
  }
  return names;
}

void SetBuildOrder(std::vector<std::string> names) { Queue().buildOrder = std::move(names); }

Event<std::string, LoadMode>& Loaded() { return Queue().loaded; }

Ref<Object> FindPrefab(std::string_view name) {
  // Each file is built once, under a holder that bears its name.
  Object& shelf = World::Current().PrefabRoot();
  for (const Ref<Object> holder : shelf.Children()) {
    if (holder->name == name) return holder->Find("objects")->Child(0);
  }
  const auto document = Content().FindDocument("prefab", name);
  if (!document) return {};

  const Ref<Object> holder = Object::Create(std::string(name), &shelf);
  const Ref<Object> objects = Object::Create("objects", holder);
  try {
    BuildScene(*document, Content(), *objects, *Object::Create("prefabs", holder));
  } catch (...) {
    // A half-built holder left on the shelf would be found by name next time and taken for a
    // finished prefab.
    DestroyNow(holder);
    throw;
  }
  return objects->Child(0);
}

bool ReadAsset(std::string_view name, const std::type_info& type, void* value) {
  const auto document = Content().FindDocument("asset", name);
  if (document) BuildAsset(*document, Content(), type, value);
  return document.has_value();
}

}  // namespace scenes
}  // namespace kk

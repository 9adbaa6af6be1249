/*
 * Runs the frame loop and keeps the life of every object, from the building of a scene to the
 * freeing of its memory. A frame goes phase by phase through component callbacks, then systems,
 * then routines, and ends in Bury. Destruction has two halves: the last steps run at once, while
 * the memory moves to graveyard_ and is freed later. The component pointers in created_ and
 * matches_ are raw, so both must let go of a component before the graveyard is emptied.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/screen.h"

namespace kk {
namespace {

constexpr size_t kFaultTextsKept = 20;

World* current = nullptr;

}  // namespace

World::World(uint64_t seed) : seed_(seed), kept_(NewScene("")) {
  // A throw here leaves the first World current, as no destructor runs for a World whose
  // constructor threw.
  if (current) Fail("only one World can exist at a time");
  current = this;
  SeedRandom(seed);
  kept_.objects->SetActive(true);
}

// Last steps and system destructors may still call Current(), so `current` is reset at the very
// end. Routines are cleared before the graveyard, because their locals may use the memory of their
// owners.
World::~World() {
  Unload(std::exchange(scenes_, {}));
  DestroyObject(*kept_.objects);
  Unload(std::exchange(scenes_, {}));  // what those last steps have made
  DestroyObject(*kept_.prefabs);
  scheduler_.Clear();
  created_.clear();
  matches_.clear();
  graveyard_.clear();
  while (!systems_.empty()) {
    // Systems go newest first. Each leaves the list before it is destroyed, so that a lookup from
    // its destructor walks a whole list.
    const auto last = std::move(systems_.back().second);
    systems_.pop_back();
  }
  current = nullptr;
}

World& World::Current() {
  if (!current) Fail("there is no World");
  return *current;
}

// Counts every fault while a World exists but keeps only the first texts: after 25 faults, faults_
// is 25 and faultTexts_ holds 20. Without a World it just logs.
void ReportFault(const std::type_info& where, const std::exception& error) {
  const std::string text = fmt::format("{}: {}", TypeName(where), error.what());
  log::Error("Fault in {}", text);
  if (!current) return;
  ++current->faults_;
  if (current->faultTexts_.size() < kFaultTextsKept) current->faultTexts_.push_back(text);
}

// --- The frame ---

void World::Step(float seconds, const std::function<void()>& draw) {
  clock_.Advance(seconds);
  RunPhase(Phase::Load);
  RunPhase(Phase::Input);
  RunStartSteps();
  RunPhase(Phase::Interface);
  while (clock_.TakePhysicsStep()) RunPhase(Phase::Physics, &Component::OnPhysicsStep);
  RunPhase(Phase::Pointer);
  RunPhase(Phase::Update, &Component::OnUpdate);
  RunPhase(Phase::Routines);
  RunPhase(Phase::Tweens);
  RunPhase(Phase::Animation);
  RunPhase(Phase::Late, &Component::OnLateUpdate);
  RunStartSteps();  // Nothing is drawn that has not started.
  RunPhase(Phase::Present);
  if (draw) draw();
  RunPhase(Phase::EndOfFrame);
  Bury();
}

void World::RunPhase(Phase phase, void (Component::*step)()) {
  if (step) {
    // Whatever was created since the last phase starts before its first step.
    RunStartSteps();
    // The count is taken beforehand, so components created by these steps wait for the next phase.
    // Indexes stay right although the vector may grow, since nothing leaves created_ before Bury.
    for (size_t i = 0, count = created_.size(); i < count; ++i) {
      Component& component = *created_[i];
      if (component.running_ && component.started_) component.Call(step);
    }
  }
  for (size_t i = 0; i < systems_.size(); ++i) {
    System& system = *systems_[i].second;
    Guard(typeid(system), [&] { system.Run(phase); });
  }
  scheduler_.Resume(phase);
}

void World::RunStartSteps() {
  // OnStart may create further components; the loop goes on until none are waiting.
  while (!toStart_.empty()) {
    for (const Ref<Component> component : std::exchange(toStart_, {})) {
      // The flag is set before the call, so a component that is queued twice starts once. One that
      // is not running drops out of the list with its flag untouched.
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      component->Call(&Component::OnStart);
    }
  }
}

System* World::FindSystem(std::type_index type) const {
  for (const auto& [key, system] : systems_) {
    if (key == type) return system.get();
  }
  return nullptr;
}

System& World::AddSystem(std::type_index type, std::unique_ptr<System> system) {
  return *systems_.emplace_back(type, std::move(system)).second;
}

const std::vector<World::Match>& World::Matching(std::type_index type, void* (*cast)(Component*)) {
  Matches& matches = matches_[type];
  // Casts only what is new since the last call: with 100 scanned and 103 created, three casts are
  // made.
  for (; matches.scanned < created_.size(); ++matches.scanned) {
    Component* component = created_[matches.scanned];
    // The cast pointer is kept as well, since an interface may lie at another address than the
    // Component.
    if (void* as = cast(component)) matches.found.push_back({component, as});
  }
  return matches.found;
}

// --- Scenes ---

World::Scene World::NewScene(std::string name) {
  Scene scene{std::make_unique<Object>(), std::make_unique<Object>()};
  scene.objects->name = std::move(name);
  // Both roots begin inactive, so that building under them wakes nothing.
  scene.objects->SetActive(false);
  scene.prefabs->SetActive(false);
  return scene;
}

World::Scene World::Build(const Document& document) {
  Scene scene = NewScene(document.name);
  BuildScene(document, package_, *scene.objects, *scene.prefabs);
  return scene;
}

void World::Check(const Document& document) { Build(document); }

void World::LoadNow(const Document& document, LoadMode mode) {
  // A camera fits itself to the aspect while its fields are read.
  const float oldAspect = aspect_;
  if (mode == LoadMode::Single) aspect_ = nextAspect_;
  Scene scene;
  try {
    // Building comes before any unloading, so a document that throws costs nothing but the new
    // scene.
    scene = Build(document);
  } catch (...) {
    aspect_ = oldAspect;  // The old scenes stay.
    throw;
  }
  Object& root = *scene.objects;

  std::vector<Scene> old;
  if (mode == LoadMode::Single) old.swap(scenes_);
  // The new scene is in place before the old ones take their last steps. On a Single load,
  // ActiveRoot then gives those steps the new root, not one that is leaving.
  scenes_.push_back(std::move(scene));
  Unload(std::move(old));

  root.SetActive(true);
  Guard(typeid(World), [&] { scenes::Loaded()(document.name, mode); });
}

// Scenes that leave together can still reach each other in their last steps.
void World::Unload(std::vector<Scene> scenes) {
  for (const Scene& scene : scenes) FinishAll(*scene.objects);
  for (Scene& scene : scenes) {
    for (auto* root : {&scene.objects, &scene.prefabs}) {
      DestroyObject(**root);
      // DestroyObject buries only what has a parent, so the roots are handed over here.
      graveyard_.push_back(std::move(*root));
    }
  }
}

Object& World::ActiveRoot() {
  if (scenes_.empty()) scenes_.emplace_back(NewScene("")).objects->SetActive(true);
  return *scenes_.front().objects;
}

std::vector<Object*> World::Roots() const {
  std::vector<Object*> roots;
  for (const Scene& scene : scenes_) roots.push_back(scene.objects.get());
  roots.push_back(kept_.objects.get());
  return roots;
}

float Screen::Aspect() { return World::Current().aspect_; }
float Screen::Height() { return kWidth / Aspect(); }

void Screen::RequestAspect(float aspect) {
  World& world = World::Current();
  world.nextAspect_ = Clamp(aspect, kNarrowest, kWidest);
  // With no scene loaded the aspect changes at once; otherwise it waits for the next Single load,
  // when cameras are built anew.
  if (world.scenes_.empty()) world.aspect_ = world.nextAspect_;
}

// --- Destruction. The memory outlives the frame, as a callback may be running in it. ---

void World::DestroyNow(Entity& target) {
  if (auto* object = dynamic_cast<Object*>(&target)) return DestroyObject(*object);
  DestroyComponent(dynamic_cast<Component&>(target));
}

// A last step may move a child out, which then lives on, or bring in another, which does not.
void World::FinishAll(Object& object) {
  // A Ref, because a last step may destroy this very object.
  const Ref<Object> top = &object;
  // Passes repeat until one finds nothing left to finish.
  for (bool again = true; top && std::exchange(again, false);) {
    for (const Ref<Component> component : top->GetAllInChildren<Component>(Among::All)) {
      if (!component || component->finished_ || !component->object_->IsWithin(top)) continue;
      component->Finish();
      again = true;
    }
  }
}

void World::DestroyObject(Object& object) {
  // Stops the recursion when a last step destroys the same object again.
  if (std::exchange(object.destroying_, true)) return;
  FinishAll(object);
  for (const Ref<Object> ref : object.Subtree(Among::All)) {
    Object* each = ref.get();
    if (!each) continue;  // A last step destroyed an ancestor.
    for (const auto& component : each->components_) {
      component->running_ = false;
      component->finished_ = true;
      component->Retire();
    }
    each->activeSelf_ = each->active_ = false;
    each->Retire();
  }
  if (object.parent_) graveyard_.push_back(object.Detach());
}

void World::DestroyComponent(Component& component) {
  if (component.finished_) return;
  component.Finish();
  component.Retire();
  auto& siblings = component.object_->components_;
  // Looked up only after Finish, as the last step may have changed the list.
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  graveyard_.push_back(std::move(*place));
  siblings.erase(place);
}

void World::Bury() {
  // Routines go before their owners' memory does, as the destructor of a local may use it.
  do {
    // A last step may queue more destruction, hence the swap and the loop around it.
    for (const Ref<Entity> target : std::exchange(toDestroy_, {})) kk::DestroyNow(target);
  } while (scheduler_.Sweep() || !toDestroy_.empty());
  if (graveyard_.empty()) return;
  // This reads the components, so it must come before their memory is freed.
  std::erase_if(created_, [](const Component* component) { return component->finished_; });
  matches_.clear();
  // The member is emptied first, so a destructor that buries something does not touch the vector
  // being destroyed.
  std::exchange(graveyard_, {});
}

}  // namespace kk

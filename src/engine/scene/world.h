#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/package.h"
#include "engine/scene/clock.h"
#include "engine/scene/phase.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace kk {

// One run of the game: its scenes, clock and systems. One exists at a time, and the engine's free
// functions act on it. It needs no window, GL context or sound card.
class World {
 public:
  explicit World(uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();

  // Runs one frame that lasted `seconds`, calling `draw` when it is ready to be seen.
  void Step(float seconds, const std::function<void()>& draw = {});

  // Builds a scene now, between frames, and creates its components. A bad file throws.
  void LoadNow(const Document& scene, LoadMode mode);
  // Builds a scene or prefab without waking it and drops it again, to throw at any mistake in it.
  void Check(const Document& document);

  // The World's one T, which is made on first use.
  template <std::derived_from<System> T>
  static T& Get() {
    World& world = Current();
    System* system = world.FindSystem(typeid(T));
    return static_cast<T&>(system ? *system : world.AddSystem(typeid(T), std::make_unique<T>()));
  }

  // Visits every running component that is a T (a class or an interface), oldest first. This is
  // cheap enough for every frame, and the visitor may create and destroy.
  template <class T, class Visitor>
  static void ForEachRunning(Visitor&& visit) {
    const auto& matches = Current().Matching(
        typeid(T), [](Component* component) -> void* { return dynamic_cast<T*>(component); });
    for (size_t i = 0, count = matches.size(); i < count; ++i) {
      if (matches[i].component->IsRunning()) visit(*static_cast<T*>(matches[i].as));
    }
  }

  // What the free functions of object.h and scenes.h stand on. Each scene hangs from a hidden root.
  Object& ActiveRoot();
  Object& KeptRoot() { return *kept_.objects; }
  Object& PrefabRoot() { return *kept_.prefabs; }
  std::vector<Object*> Roots() const;  // The kept objects come last.
  void DestroyLater(Ref<Entity> target) { toDestroy_.push_back(target); }
  void DestroyNow(Entity& target);
  void RunStartSteps();

  // What went wrong in callbacks so far; the texts of the first few.
  int Faults() const { return faults_; }
  const std::vector<std::string>& FaultTexts() const { return faultTexts_; }

  uint64_t seed() const { return seed_; }
  Package& package() { return package_; }
  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }

 private:
  friend class Component;
  friend class Object;
  friend struct Screen;
  friend void ReportFault(const std::type_info&, const std::exception&);

  struct Scene {
    std::unique_ptr<Object> objects, prefabs;  // The first bears the scene's name.
  };
  struct Match {
    Component* component;
    void* as;
  };
  struct Matches {
    std::vector<Match> found;
    size_t scanned = 0;
  };

  System* FindSystem(std::type_index type) const;
  System& AddSystem(std::type_index type, std::unique_ptr<System> system);
  const std::vector<Match>& Matching(std::type_index type, void* (*cast)(Component*));

  void RunPhase(Phase phase, void (Component::*step)() = nullptr);
  static Scene NewScene(std::string name);
  Scene Build(const Document& document);
  void Unload(std::vector<Scene> scenes);
  static void FinishAll(Object& object);
  void DestroyObject(Object& object);
  void DestroyComponent(Component& component);
  void Bury();

  uint64_t seed_;
  Package package_;
  Clock clock_;
  Scheduler scheduler_;
  std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;

  std::vector<Scene> scenes_;  // The first is the active one.
  Scene kept_;                 // what survives loads, and the package's prefabs
  float aspect_ = 9.f / 16, nextAspect_ = aspect_;

  std::vector<Component*> created_;  // Destroyed ones stay, idle, until Bury.
  std::map<std::type_index, Matches> matches_;
  std::vector<Ref<Component>> toStart_;
  std::vector<Ref<Entity>> toDestroy_;
  std::vector<std::unique_ptr<Entity>> graveyard_;

  int faults_ = 0;
  std::vector<std::string> faultTexts_;
};

}  // namespace kk

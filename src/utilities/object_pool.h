#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "utilities/scene_singleton.h"

namespace kk {

// The scene's shared pool of copies. A copy is free while it is inactive, and the newest free one
// is taken first. A template is an object, or a component for which the copy's own is returned;
// a missing one gives nothing. `forceInstantiate` passes over the free copies.
class ObjectPoolDictArray : public SceneSingleton<ObjectPoolDictArray> {
 public:
  using Action = std::function<void()>;
  using Copies = std::vector<Ref<Object>>;
  template <class T>
  using Receiver = std::type_identity_t<std::function<void(Ref<T>)>>;

  // --- One copy. A new one stands where the template does, and is active only if that is. ---

  template <class T>
  Ref<T> GetGameObject(Ref<T> prefab, bool forceInstantiate = false) {
    return PartOf<T>(Take(ObjectOf(prefab), {}, forceInstantiate));
  }
  template <class T>
  Ref<T> GetGameObject(Ref<T> prefab, Vec3 position, Quat rotation, bool forceInstantiate = false) {
    return PartOf<T>(Take(ObjectOf(prefab), Place{position, rotation}, forceInstantiate));
  }

  // Puts it under the pool and deactivates it.
  void ReleaseGameObject(Ref<Object> copy);

  // --- Several active copies, the reused ones first ---

  template <class T>
  std::vector<Ref<T>> GetGameObjects(Ref<T> prefab, int amount, bool forceInstantiate = false) {
    return PartsOf<T>(TakeMany(ObjectOf(prefab), amount, {}, forceInstantiate));
  }
  template <class T>
  std::vector<Ref<T>> GetGameObjects(Ref<T> prefab, int amount, Vec3 position, Quat rotation,
                                     bool forceInstantiate = false) {
    return PartsOf<T>(
        TakeMany(ObjectOf(prefab), amount, Place{position, rotation}, forceInstantiate));
  }

  // Free copies are handed over at once; new ones from the next frame on, `amountEachFrame` at a
  // time (0 for all together). There is no handle when none has to be made.
  template <class T>
  RoutineHandle GetGameObjectsIterate(Ref<T> prefab, int amount, int amountEachFrame,
                                      Receiver<T> onGetComponent, Action onFinished = {}) {
    return TakeOverFrames(prefab, onGetComponent, {amount, amountEachFrame, {}, onFinished});
  }
  template <class T>
  RoutineHandle GetGameObjectsIterate(Ref<T> prefab, int amount, Vec3 position, Quat rotation,
                                      int amountEachFrame, Receiver<T> onGetComponent,
                                      Action onFinished = {}) {
    return TakeOverFrames(prefab, onGetComponent,
                          {amount, amountEachFrame, Place{position, rotation}, onFinished});
  }

  // --- Particle systems and lines, with the arguments of any form above ---

  template <class... Args>
  Ref<ParticleSystem> GetParticle(Ref<ParticleSystem> prefab, Args... args) {
    return GetGameObject(prefab, args...);
  }
  Ref<ParticleSystem> GetParticle(Ref<ParticleSystem> prefab, Vec3 position);  // turned as it is
  template <class... Args>
  Ref<LineRenderer> GetLine(Ref<LineRenderer> prefab, Args... args) {
    return GetGameObject(prefab, args...);
  }

  template <class... Args>
  auto GetParticles(Ref<ParticleSystem> prefab, Args... args)
      -> decltype(GetGameObjects(prefab, args...)) {
    return GetGameObjects(prefab, args...);
  }
  RoutineHandle GetParticles(Ref<ParticleSystem> prefab, int amount, int amountEachFrame,
                             Receiver<ParticleSystem> onGetParticle, Action onFinished = {}) {
    return GetGameObjectsIterate(prefab, amount, amountEachFrame, onGetParticle, onFinished);
  }
  RoutineHandle GetParticles(Ref<ParticleSystem> prefab, int amount, Vec3 position, Quat rotation,
                             int amountEachFrame, Receiver<ParticleSystem> onGetParticle,
                             Action onFinished = {}) {
    return GetGameObjectsIterate(prefab, amount, position, rotation, amountEachFrame, onGetParticle,
                                 onFinished);
  }

  template <class... Args>
  auto GetLines(Ref<LineRenderer> prefab, Args... args)
      -> decltype(GetGameObjects(prefab, args...)) {
    return GetGameObjects(prefab, args...);
  }
  RoutineHandle GetLines(Ref<LineRenderer> prefab, int amount, int amountEachFrame,
                         Receiver<LineRenderer> onGetLine, Action onFinished = {}) {
    return GetGameObjectsIterate(prefab, amount, amountEachFrame, onGetLine, onFinished);
  }
  RoutineHandle GetLines(Ref<LineRenderer> prefab, int amount, Vec3 position, Quat rotation,
                         int amountEachFrame, Receiver<LineRenderer> onGetLine,
                         Action onFinished = {}) {
    return GetGameObjectsIterate(prefab, amount, position, rotation, amountEachFrame, onGetLine,
                                 onFinished);
  }

  // A `scale` above 0 multiplies the template's. The copy stays in use until it is deactivated.
  void PlayParticleOnce(Ref<ParticleSystem> prefab, Vec3 position, float scale = 0);
  void PlayParticleOnce(Ref<ParticleSystem> prefab, Vec3 position, Quat rotation, float scale = 0);

  // --- Free copies, made ahead of need ---

  void InitGameObjects(Ref<Object> prefab, int amount);
  // A batch in each frame, beginning now; 0 or less for all at once. Batches replace those still to
  // come for that template, whose `onEnd` never runs.
  void PrePooling(Ref<Object> prefab, int amount, int amountSpawnEachFrame = 0, Action onEnd = {});
  void PrePoolingMax(Ref<Object> prefab, int maxAmount, int amountSpawnEachFrame = 0,
                     Action onEnd = {});

  // --- Queries. A destroyed copy stays listed until a search passes it. ---

  int CountSpawnedObjects(Ref<Object> prefab) const;
  const Copies* GetListSpawnedObjects(Ref<Object> prefab) const;  // null for an unknown template
  Copies GetActiveObjects(Ref<Object> prefab);                    // in use, the newest first
  int GetActivePooledObjectCount() const;  // of all templates, and with all ancestors active

 protected:
  Ref<Object> _Transform() const { return object(); }  // the parent of the copies

 private:
  struct Place {
    Vec3 position;
    Quat rotation;
  };
  struct Order {
    int amount, amountEachFrame;
    std::optional<Place> place;
    Action onFinished;
  };

  static Ref<Object> ObjectOf(Ref<Object> prefab) { return prefab; }
  static Ref<Object> ObjectOf(Ref<Component> prefab) { return prefab ? prefab->object() : nullptr; }

  template <class T>
  static Ref<T> PartOf(Ref<Object> copy) {
    if constexpr (std::same_as<T, Object>) {
      return copy;
    } else {
      return copy ? copy->Get<T>() : nullptr;
    }
  }
  template <class T>
  static std::vector<Ref<T>> PartsOf(const Copies& copies) {
    std::vector<Ref<T>> parts;
    for (const Ref<Object> copy : copies) parts.push_back(PartOf<T>(copy));
    return parts;
  }

  template <std::derived_from<Component> T>
  RoutineHandle TakeOverFrames(Ref<T> prefab, Receiver<T> onGetComponent, Order order) {
    if (!prefab) return {};
    const auto onGetObject = [onGetComponent](Ref<Object> copy) {
      if (onGetComponent) onGetComponent(copy->Get<T>());
    };
    return TakeOverFrames(prefab->object(), onGetObject, std::move(order));
  }
  RoutineHandle TakeOverFrames(Ref<Object> prefab, Receiver<Object> onGetObject, Order order);
  Ref<Object> Take(Ref<Object> prefab, const std::optional<Place>& place, bool forceInstantiate);
  Copies TakeMany(Ref<Object> prefab, int amount, const std::optional<Place>& place,
                  bool forceInstantiate);

  static void HandOut(Ref<Object> copy, const std::optional<Place>& place);
  Copies& CopiesOf(Ref<Object> prefab);  // registers the template
  void MakeRoom(Ref<Object> prefab, int amount);
  Ref<Object> Reuse(Ref<Object> prefab, const std::optional<Place>& place);
  Ref<Object> CreateInWorld(Ref<Object> prefab, const std::optional<Place>& place);
  Ref<Object> CreateUnderPool(Ref<Object> prefab);
  Routine Spawn(Ref<Object> prefab, Receiver<Object> onGetObject, Order order);
  void InstantPrePooling(Ref<Object> prefab, int amount);
  Routine IEPrePooling(Ref<Object> prefab, int amount, int amountSpawnEachFrame, Action onEnd);

  // A key is a template's instance id.
  std::vector<int> _pooledKeyList;     // in order of first use
  std::map<int, Copies> _pooledGoDic;  // the oldest first
  std::map<int, RoutineHandle> _dictCorPrePooling;
};

}  // namespace kk

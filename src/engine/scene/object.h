// A scene is a tree of objects, each with a transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/math.h"
#include "engine/scene/event.h"
#include "engine/scene/fault.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace kk {

class Object;

// Whether a search also looks at inactive objects.
enum class Among { Active, All };

// A behaviour of an object. Describe each class with KK_CLASS (describe.h).
class Component : public Entity {
 public:
  Ref<Object> object() const;

  // The first T on the same object; missing when there is none.
  template <class T>
  Ref<T> Get() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object.
  bool IsRunning() const { return running_; }

  // Runs the routine to its first wait, now. It ends when the object is deactivated or this is
  // destroyed. An inactive object refuses it, with a line in the log.
  RoutineHandle Start(Routine routine);
  // The same, but a task goes on through deactivation. Tasks wait with Delay, in real time.
  RoutineHandle StartTask(Routine task);
  // A routine that calls `action` after that much scaled time.
  RoutineHandle After(float seconds, std::function<void()> action);
  void StopAllRoutines() { ++routineEpoch_; }

 protected:
  // When its object is first active, enabled or not. The scene's fields and references are set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before its first step, and after every component of its scene has been created.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only if it was created. Everything that is destroyed along with it can still be reached.
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Scheduler;
  friend class World;

  void Call(void (Component::*step)());
  void Refresh();
  void Finish();

  Object* object_ = nullptr;
  int routineEpoch_ = 0;
  bool enabled_ = true, created_ = false, running_ = false, started_ = false, finished_ = false;
};

class Object final : public Entity {
 public:
  // An empty, active object under `parent`, or else at the root of the active scene.
  static Ref<Object> Create(std::string name, Ref<Object> parent = {});

  std::string name;
  std::string tag;
  int layer = 0;  // see LayerIndex

  bool ActiveSelf() const { return activeSelf_; }
  bool IsActive() const { return active_; }  // with all its ancestors
  void SetActive(bool active);

  // --- Transform. Setting anything that is not finite throws. A Vec2 keeps the old z. ---

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
  Quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return Vec3(Matrix()[3]); }
  Vec2 Position2D() const { return Vec2(Matrix()[3]); }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }  // along the world's axes
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Scale() const;  // approximate under a parent that is both turned and stretched

  // The turn about z, in [0, 360). The setters clear any turn about x and y.
  float Angle() const { return ToEuler(Rotation()).z; }
  void SetAngle(float degrees) { SetRotation(RotationZ(degrees)); }
  float LocalAngle() const { return ToEuler(rotation_).z; }
  void SetLocalAngle(float degrees) { SetLocalRotation(RotationZ(degrees)); }
  void Rotate(Vec3 degrees) { SetLocalRotation(rotation_ * FromEuler(degrees)); }  // its own axes

  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

  const Mat4& Matrix() const;  // local to world
  Vec3 TransformPoint(Vec3 local) const { return kk::TransformPoint(Matrix(), local); }
  Vec3 InverseTransformPoint(Vec3 world) const;

  // --- Hierarchy ---

  Ref<Object> Parent() const;  // missing at a scene's root
  // Makes it the last child; a missing parent means the root.
  void SetParent(Ref<Object> parent, bool keepWorldPlacement = true);
  bool IsWithin(Ref<const Object> ancestor) const;  // true for itself
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<Object> Child(int index) const;
  std::vector<Ref<Object>> Children() const;
  std::vector<Ref<Object>> Subtree(Among among = Among::Active) const;  // itself first, depth first
  Ref<Object> Find(std::string_view path) const;  // "Arm/Hand", active or not; missing if none
  std::string Path() const;                       // "/Tray/Egg"
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped

  // Moves it to the root, where it survives scene loads.
  void KeepAcrossLoads();

  // --- Components. T may be a base class. ---

  // `configure` sets its fields before its OnCreate runs.
  template <class T, class Configure = void (*)(T&)>
  Ref<T> Add(Configure configure = [](T&) {}) {
    auto component = std::make_unique<T>();
    const Ref<T> ref = component.get();
    configure(*component);
    Attach(std::move(component));
    return ref;
  }
  Ref<Component> Attach(std::unique_ptr<Component> component);

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* match = Cast<T>(component.get())) return match;
    }
    return {};
  }
  // Calls `visit` with each component, in order. It must not add or remove components.
  template <class Visit>
  void ForEachComponent(Visit&& visit) const {
    for (const auto& component : components_) visit(*component);
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  // These three look at this object too.
  template <class T>
  Ref<T> GetInParent() const {
    const Ref<T> own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Among among = Among::Active) const {
    std::vector<Ref<T>> found;
    for (const Ref<Object> object : Subtree(among)) object->Collect(found);
    return found;
  }
  template <class T>
  Ref<T> GetInChildren(Among among = Among::Active) const {
    const auto all = GetAllInChildren<T>(among);
    return all.empty() ? Ref<T>() : all.front();
  }

  // Calls a method of every component here that has the interface, enabled or not, as long as the
  // object is active. Returns whether there was one.
  template <class Listener, class... Parameters, class... Args>
  bool Send(void (Listener::*method)(Parameters...), const Args&... args) {
    bool heard = false;
    for (const Ref<Component> ref : GetAll<Component>()) {
      Component* component = ref.get();
      auto* listener = Cast<Listener>(component);
      if (!listener || !active_) continue;
      heard = true;
      Guard(typeid(*component), [&] { (listener->*method)(args...); });
    }
    return heard;
  }
  template <class Listener>
  bool Has() const {
    for (const auto& component : components_) {
      if (dynamic_cast<const Listener*>(component.get())) return true;
    }
    return false;
  }

 private:
  friend class World;

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (auto* match = Cast<T>(component.get())) found.push_back(match);
    }
  }
  void CollectSubtree(std::vector<Ref<Object>>& found, Among among) const;
  void Moved();
  void MoveUnder(Object& parent, bool keepWorldPlacement);
  std::unique_ptr<Object> Detach();
  void RefreshActivity();
  void MarkActivity(std::vector<Ref<Component>>& changed);

  // Every scene hangs from a hidden object, which alone has no parent.
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0}, scale_{1};
  Quat rotation_{1, 0, 0, 0};
  mutable Mat4 matrix_{1};
  mutable bool matrixStale_ = true;
  bool activeSelf_ = true, active_ = false, destroying_ = false;
};

inline Ref<Object> Component::object() const { return object_; }

template <class T>
Ref<T> Component::Get() const {
  return object()->Get<T>();
}

// Destroys an object with all that is under it, or one component, at the end of the frame; after
// `seconds` of scaled time when given. A missing target is ignored.
void Destroy(Ref<Entity> target, float seconds = 0);
void DestroyNow(Ref<Entity> target);

// Copies an object or a prefab with its children and its components' described fields. References
// to anything inside the original point into the copy. The copy keeps the local transform.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});
// The same, placed in the world before any of its components is created.
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation,
                        Ref<Object> parent = {});

// Copies a component's object, and returns the copy's component.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(Ref<T> original, Placement... placement) {
  return Instantiate(original->object(), placement...)->template Get<T>();
}

// --- Searches of all loaded scenes, in hierarchy order ---

std::vector<Ref<Object>> AllObjects(Among among = Among::Active);
// By name, or by a path that starts at a name ("Tray/Egg") or at a root ("/Tray/Egg").
Ref<Object> FindObject(std::string_view path, Among among = Among::Active);

template <class T>
std::vector<Ref<T>> FindAll(Among among = Among::Active) {
  std::vector<Ref<T>> found;
  for (const Ref<Object> object : AllObjects(among)) {
    for (const Ref<T> component : object->GetAll<T>()) found.push_back(component);
  }
  return found;
}

template <class T>
Ref<T> FindFirst(Among among = Among::Active) {
  for (const Ref<Object> object : AllObjects(among)) {
    if (const Ref<T> component = object->Get<T>()) return component;
  }
  return {};
}

}  // namespace kk

#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace kk {

class Entity;

namespace detail {
struct Slot {
  Entity* entity = nullptr;
  int id = 0;
};
extern std::vector<Slot> slots;
[[noreturn]] void FailMissing(const std::type_info& type);
}  // namespace detail

// "Plinkora.Level006" for kk::Plinkora::Level006.
std::string TypeName(const std::type_info& type);

// Something that a Ref can point at: an object or a component.
class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // Positive, never used again, and higher for whatever was made later.
  int InstanceId() const { return id_; }

 protected:
  // From now on every Ref to this tests as missing. The memory stays until the frame ends.
  void Retire();

 private:
  template <class>
  friend class Ref;

  int slot_, id_;
};

// dynamic_cast, remembering for recent most-derived types whether the cast fails. A failing
// dynamic_cast compares type names, and the engine asks it of every component in every frame.
template <class To, class From>
To* Cast(From* from) {
  if constexpr (std::is_base_of_v<To, From>) {
    return from;
  } else {
    if (!from) return nullptr;
    struct Answer {
      const std::type_info* type = nullptr;
      bool fails = false;
    };
    thread_local std::array<Answer, 64> answers;  // by the type's address
    const std::type_info* type = &typeid(*from);
    Answer& answer = answers[(reinterpret_cast<uintptr_t>(type) >> 4) % answers.size()];
    if (answer.type == type && answer.fails) return nullptr;
    To* const to = dynamic_cast<To*>(from);
    answer = {type, !to};
    return to;
  }
}

// A checked handle. It tests as missing once its target is destroyed, and throws when used then.
// It is as cheap to copy as a pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (const Entity* entity = target) slot_ = entity->slot_, id_ = entity->id_;
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : slot_(other.slot_), id_(other.id_) {}

  explicit operator bool() const { return id_ != 0 && detail::slots[slot_].id == id_; }

  // Null when missing. Do not keep it beyond the current callback.
  T* get() const { return *this ? static_cast<T*>(detail::slots[slot_].entity) : nullptr; }

  T& operator*() const {
    if (!*this) detail::FailMissing(typeid(T));
    return *get();
  }
  T* operator->() const { return &**this; }

  // Missing unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return Cast<U>(get());
  }

  // The target's instance id, even after its destruction; 0 when there never was one.
  int id() const { return id_; }

  // All missing handles are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_ || (!a && !b); }

 private:
  template <class>
  friend class Ref;

  int slot_ = 0, id_ = 0;
};

}  // namespace kk

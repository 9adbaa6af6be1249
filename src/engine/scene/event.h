#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/scene/ref.h"

namespace kk {

struct Member;

// A listener set in a scene file: a handler to call, or a field to write, on a target.
struct Binding {
  Ref<Entity> target;
  const Member* member = nullptr;
  std::shared_ptr<const void> argument;  // null to pass on the event's own

  // Does nothing once the target is gone.
  void Call(const void* eventArgument) const;
};

// A list of listeners, which a scene file may fill and code may add to. Raising it calls the
// scene's and then the code's, in order; changes made meanwhile count from the next time.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns a token for Remove. A listener with an owner falls silent when the owner is destroyed.
  int Add(Listener listener) { return Add(nullptr, std::move(listener)); }
  int Add(Ref<const Entity> owner, Listener listener) {
    added_.push_back({++lastToken_, owner, std::make_shared<Listener>(std::move(listener))});
    return lastToken_;
  }
  // The method takes all of the event's arguments, or none.
  template <class Owner, class Class, class... Parameters>
  int Add(Owner* owner, void (Class::*method)(Parameters...)) {
    return Add(owner, [owner, method]([[maybe_unused]] Args... args) {
      if constexpr (sizeof...(Parameters) == 0) {
        (owner->*method)();
      } else {
        (owner->*method)(args...);
      }
    });
  }

  void Remove(int token) {
    std::erase_if(added_, [&](const Added& added) { return added.token == token; });
  }
  void RemoveAllOf(Ref<const Entity> owner) {
    std::erase_if(added_, [&](const Added& added) { return added.owner.id() == owner.id(); });
  }
  void RemoveAdded() { added_.clear(); }  // The scene's listeners stay.

  bool Empty() const { return bindings.empty() && added_.empty(); }

  void operator()(Args... args) const {
    const Event snapshot = *this;
    const void* const first[] = {&args..., nullptr};
    for (const Binding& binding : snapshot.bindings) binding.Call(first[0]);
    for (const Added& added : snapshot.added_) {
      if (added.owner || added.owner.id() == 0) (*added.listener)(args...);
    }
  }

  std::vector<Binding> bindings;

 private:
  struct Added {
    int token;
    Ref<const Entity> owner;
    std::shared_ptr<Listener> listener;  // A snapshot must not copy what it has captured.
  };

  std::vector<Added> added_;
  int lastToken_ = 0;
};

}  // namespace kk

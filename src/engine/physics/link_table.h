#pragma once

#include <map>
#include <utility>

#include "engine/scene/world.h"

namespace kk::physics {

// What stands for each component inside a physics library. Links are ordered by the age of their
// components, which keeps runs repeatable.
template <class Link>
class LinkTable {
 public:
  // The link of `component`, made from `args` when it has none. It survives the next Sweep if
  // `update` returns; an exception is a fault of the component.
  template <class Update, class... Args>
  void Keep(const Component& component, Update update, Args&&... args) {
    Guard(typeid(component), [&] {
      Entry& entry = entries_.try_emplace(component.InstanceId(), args...).first->second;
      update(entry.link);
      entry.kept = true;
    });
  }

  // Drops the links that were not kept since the last time.
  void Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.kept; });
    for (auto& [id, entry] : entries_) entry.kept = false;
  }

  Link* Find(Ref<const Component> component) {
    const auto found = entries_.find(component.id());
    return found == entries_.end() ? nullptr : &found->second.link;
  }

  template <class Visitor>
  void ForEach(Visitor visit) {
    for (auto& [id, entry] : entries_) visit(entry.link);
  }

  bool Empty() const { return entries_.empty(); }

 private:
  struct Entry {
    template <class... Args>
    explicit Entry(Args&... args) : link(args...) {}

    Link link;
    bool kept = false;
  };

  std::map<int, Entry> entries_;
};

// The newest running component of the class; null when there is none.
template <class Settings>
const Settings* NewestRunning() {
  const Settings* newest = nullptr;
  World::ForEachRunning<Settings>([&](const Settings& settings) { newest = &settings; });
  return newest;
}

}  // namespace kk::physics

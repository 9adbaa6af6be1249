#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/world.h"

namespace kk::physics {

// What stands for each component inside a physics library. Links are ordered by the age of their
// components, which keeps runs repeatable. A link stays at its address until it is swept.
template <class Link>
class LinkTable {
 public:
  // The link of `component`, made from `args` when it has none. It survives the next Sweep if
  // `update` returns; an exception is a fault of the component.
  template <class Update, class... Args>
  void Keep(const Component& component, Update update, Args&&... args) {
    Guard(typeid(component), [&] {
      const int id = component.InstanceId();
      auto at = std::ranges::lower_bound(ids_, id);
      const auto index = at - ids_.begin();
      if (at == ids_.end() || *at != id) {
        // Components are mostly met in the order of their age, so this is mostly an append.
        auto entry = std::make_unique<Entry>(args...);
        entries_.insert(entries_.begin() + index, std::move(entry));
        ids_.insert(at, id);
      }
      Entry& entry = *entries_[index];
      update(entry.link);
      entry.kept = true;
    });
  }

  // Drops the links that were not kept since the last time.
  void Sweep() {
    std::vector<std::unique_ptr<Entry>> dropped;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (!entries_[i]->kept) {
        dropped.push_back(std::move(entries_[i]));
        continue;
      }
      entries_[i]->kept = false;
      ids_[kept] = ids_[i];
      entries_[kept++] = std::move(entries_[i]);
    }
    ids_.resize(kept);
    entries_.resize(kept);
    for (auto& entry : dropped) entry.reset();  // oldest first, as they were made
  }

  Link* Find(Ref<const Component> component) {
    const auto at = std::ranges::lower_bound(ids_, component.id());
    return at == ids_.end() || *at != component.id() ? nullptr : &entries_[at - ids_.begin()]->link;
  }

  template <class Visitor>
  void ForEach(Visitor visit) {
    for (const auto& entry : entries_) visit(entry->link);
  }

  bool Empty() const { return entries_.empty(); }

 private:
  struct Entry {
    template <class... Args>
    explicit Entry(Args&... args) : link(args...) {}

    Link link;
    bool kept = false;
  };

  // Sorted, and side by side: a search touches only the ids.
  std::vector<int> ids_;
  std::vector<std::unique_ptr<Entry>> entries_;
};

// The newest running component of the class; null when there is none.
template <class Settings>
const Settings* NewestRunning() {
  const Settings* newest = nullptr;
  World::ForEachRunning<Settings>([&](const Settings& settings) { newest = &settings; });
  return newest;
}

}  // namespace kk::physics

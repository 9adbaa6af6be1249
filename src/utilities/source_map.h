// What the values from registered sources (modifiers.h, color_blend.h) are built on.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/ref.h"

namespace kk {

// Who contributes: a number, or an object or component by its instance id. A missing one throws.
struct SourceId {
  SourceId(int number) : id(number) {}
  SourceId(const Entity* object) : SourceId(Ref<const Entity>(object)) {}
  template <class T>
  SourceId(Ref<T> object) : id(object->InstanceId()) {}

  int id;
};

// One value for each source, visited in slot order: a new source takes the slot that was freed
// last, or else a new one at the end. The order decides ties, blends and rounding.
template <class Value>
class SourceMap {
 public:
  std::optional<Value> Find(SourceId source) const {
    const std::optional<size_t> slot = SlotOf(source);
    if (!slot) return std::nullopt;
    return slots_[*slot]->value;
  }

  void Set(SourceId source, const Value& value) {
    const std::optional<size_t> own = SlotOf(source);
    const size_t slot = own ? *own : TakeSlot();
    slots_[slot] = Entry{source.id, value};
  }

  // Returns whether it was there.
  bool Remove(SourceId source) {
    const std::optional<size_t> slot = SlotOf(source);
    if (!slot) return false;
    slots_[*slot].reset();
    freed_.push_back(*slot);
    return true;
  }

  void Clear() { *this = {}; }

  // Feeds `result = combine(result, value)` every value.
  template <class Result, class Combine>
  Result Fold(Result result, Combine combine) const {
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
      if (slots_[slot]) result = combine(result, slots_[slot]->value);
    }
    return result;
  }

 private:
  struct Entry {
    int id;
    Value value;
  };

  std::optional<size_t> SlotOf(SourceId source) const {
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
      if (slots_[slot] && slots_[slot]->id == source.id) return slot;
    }
    return std::nullopt;
  }

  size_t TakeSlot() {
    if (freed_.empty()) {
      slots_.emplace_back();
      return slots_.size() - 1;
    }
    const size_t slot = freed_.back();
    freed_.pop_back();
    return slot;
  }

  std::vector<std::optional<Entry>> slots_;
  std::vector<size_t> freed_;
};

}  // namespace kk

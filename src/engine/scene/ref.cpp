/*
 * Keeps the table that tells live entities from dead ones. Each entity takes a slot at
 * construction and writes its id there. A Ref remembers both numbers and counts as missing once
 * the slot's id differs.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/error.h"

namespace kk {
namespace {

std::vector<int> freeSlots;
int lastId = 0;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
}

}  // namespace

std::vector<detail::Slot> detail::slots;

void detail::FailMissing(const std::type_info& type) { Fail("missing {}", TypeName(type)); }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  ReplaceAll(name, "(anonymous namespace)::", "");
  // This must come before the next step, which leaves no "::" for it to match.
  ReplaceAll(name, "kk::", "");
  ReplaceAll(name, "::", ".");
  return name;
}

Entity::Entity() : id_(++lastId) {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<int>(detail::slots.size()));
    detail::slots.emplace_back();
  }
  slot_ = freeSlots.back();
  freeSlots.pop_back();
  detail::slots[slot_] = {this, id_};
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
  // A second call finds the slot empty or reused under another id, and must not free it again.
  if (detail::slots[slot_].id != id_) return;
  detail::slots[slot_] = {};
  freeSlots.push_back(slot_);
}

}  // namespace kk

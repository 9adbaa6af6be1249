/*
 * Keeps the descriptions that classes and enums register at start-up, and uses them to read, write
 * and copy instances through untyped pointers. Lookups go by type or by full name into one shared
 * registry. A member access first moves the pointer up to the class that owns the member, then
 * works on the field's address or goes through its getter and setter. Copying passes each value
 * through a temporary of the member's own type.
 */
#include "engine/scene/describe.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

namespace kk {
namespace {

struct Registry {
  std::unordered_map<std::type_index, ClassInfo> classes;
  // The keys are views of the names stored in classes, whose entries keep their address when that
  // map grows.
  std::map<std::string_view, const ClassInfo*> classesByName;
  std::unordered_map<std::type_index, EnumInfo> enums;
};

// Descriptions register themselves before main, in no particular order.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void ReadMember(const ClassInfo& info, void* self, const Member& member, const Node& node,
                Reader& reader) {
  if (member.IsHandler()) node.Reject(fmt::format("'{}' is a handler, not a field", member.name));
  if (member.address) {
    return member.type->read(node, reader, member.address(info.Upcast(self, member.owner)));
  }
  // A property has no address, so its present value is copied out, read over and handed to the
  // setter. A read that fills only some fields thus leaves the others as they were.
  const auto value = info.ValueOf(self, member);
  member.type->read(node, reader, value.get());
  info.Write(self, member, value.get());
}

}  // namespace

ClassInfo& detail::RegisterClass(ClassInfo info) {
  info.name = TypeName(*info.type);
  // Callers go on adding members through this reference, so it must be the stored entry and not
  // the argument.
  ClassInfo& stored = TheRegistry().classes.emplace(*info.type, info).first->second;
  TheRegistry().classesByName[stored.name] = &stored;
  return stored;
}

void detail::AddMember(ClassInfo& info, Member member) {
  info.members.push_back(std::move(member));
}

bool detail::RegisterEnum(const std::type_info& type, EnumInfo info) {
  return TheRegistry().enums.emplace(type, std::move(info)).second;
}

const ClassInfo* FindClass(const std::type_info& type) {
  const auto found = TheRegistry().classes.find(type);
  return found == TheRegistry().classes.end() ? nullptr : &found->second;
}

const ClassInfo* FindClass(std::string_view fullName) {
  const auto found = TheRegistry().classesByName.find(fullName);
  return found == TheRegistry().classesByName.end() ? nullptr : found->second;
}

const ClassInfo& ClassOf(const std::type_info& type) {
  if (const ClassInfo* info = FindClass(type)) return *info;
  Fail("{} is not described with KK_CLASS or KK_RECORD", TypeName(type));
}

std::vector<std::string> ComponentNames() {
  std::vector<std::string> names;
  for (const auto& [name, info] : TheRegistry().classesByName) {
    if (info->create) names.emplace_back(name);
  }
  return names;
}

const EnumInfo& EnumOf(const std::type_info& type) {
  const auto found = TheRegistry().enums.find(type);
  if (found == TheRegistry().enums.end()) Fail("{} is not described with KK_ENUM", TypeName(type));
  return found->second;
}

std::string EnumName(const std::type_info& type, long long value) {
  const EnumInfo& info = EnumOf(type);
  const auto found = std::ranges::find(info.values, value);
  return found == info.values.end() ? std::to_string(value)
                                    : info.names[found - info.values.begin()];
}

// Looked up at each call, because the base may register after the derived class.
const ClassInfo* ClassInfo::Base() const { return baseType ? &ClassOf(*baseType) : nullptr; }

std::string_view ClassInfo::ShortName() const {
  // "Game.Door" gives "Door"; without a dot, npos + 1 wraps to 0 and the whole name stays.
  return std::string_view(name).substr(name.rfind('.') + 1);
}

const Member* ClassInfo::FindMember(std::string_view member) const {
  // Its own members are searched first, so one hides an inherited member of the same name.
  const auto found = std::ranges::find(members, member, &Member::name);
  if (found != members.end()) return &*found;
  return baseType ? Base()->FindMember(member) : nullptr;
}

std::vector<std::string> ClassInfo::MemberNames() const {
  auto names = baseType ? Base()->MemberNames() : std::vector<std::string>();
  for (const Member& member : members) names.push_back(member.name);
  return names;
}

void* ClassInfo::Upcast(void* self, const ClassInfo* ancestor) const {
  // Each toBase may shift the address, so the climb goes one class at a time. The ancestor must be
  // this class or one above it, for a root has no Base().
  return ancestor == this ? self : Base()->Upcast(toBase(self), ancestor);
}

void ClassInfo::Read(void* self, const Node& fields, Reader& reader) const {
  if (fields.IsList()) {
    // A list fills this class's own members in order, not inherited ones, and may stop early: one
    // value for a class with two members sets the first alone.
    if (fields.items.size() > members.size()) fields.Reject("too many values for " + name);
    for (size_t i = 0; i < fields.items.size(); ++i) {
      ReadMember(*this, self, members[i], fields.items[i], reader);
    }
    return;
  }
  for (const Node& field : fields.Map()) {
    const Member* member = FindMember(field.key);
    if (!member) field.Reject(UnknownName(name + " field", field.key, MemberNames()));
    ReadMember(*this, self, *member, field, reader);
  }
}

void ClassInfo::Write(void* self, const Member& member, const void* value) const {
  void* owner = Upcast(self, member.owner);
  member.address ? member.type->assign(member.address(owner), value) : member.call(owner, value);
}

std::shared_ptr<void> ClassInfo::ValueOf(void* self, const Member& member) const {
  void* owner = Upcast(self, member.owner);
  const auto value = member.type->make();
  member.address ? member.type->assign(value.get(), member.address(owner))
                 : member.get(owner, value.get());
  return value;
}

void ClassInfo::Copy(void* self, void* from, const Remap& remap) const {
  if (baseType) Base()->Copy(toBase(self), toBase(from), remap);
  for (const Member& member : members) {
    if (member.IsHandler()) continue;
    const auto value = ValueOf(from, member);
    // The temporary is remapped before the copy's field or setter sees it, and the source keeps
    // its own value.
    member.type->remap(remap, value.get());
    Write(self, member, value.get());
  }
}

}  // namespace kk

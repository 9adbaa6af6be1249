// The calls in a scene file's event lists: "path/Class.Handler(argument)".

#include "engine/scene/describe.h"

namespace kk {
namespace {

// `argument` is unset for a call without parentheses, but an empty string for "()"; Bind treats
// the two differently.
struct CallText {
  std::string path, className, member;
  std::optional<std::string> argument;
};

// "/Stage/Level1.OnClickSwitch(2)" splits into the path "/Stage", the class "Level1", the member
// "OnClickSwitch" and the argument "2". Without a slash the path is ".", and a slash at the very
// start leaves it empty.
CallText Split(const Node& node) {
  CallText call;
  std::string head = node.Text();
  if (const size_t open = head.find('('); open != head.npos) {
    if (!head.ends_with(')')) node.Reject("the call lacks its ')'; quote one that holds a comma");
    // The argument is cut off first, so that a slash or dot inside it is not taken for a separator
    // below.
    call.argument = head.substr(open + 1, head.size() - open - 2);
    head.resize(open);
  }
  const size_t slash = head.rfind('/');
  call.path = slash == head.npos ? "." : head.substr(0, slash);
  head.erase(0, slash + 1);

  const size_t dot = head.rfind('.');
  if (dot == head.npos) node.Reject("expected a call such as /Stage/Level1.OnClickSwitch");
  call.className = head.substr(0, dot);
  call.member = head.substr(dot + 1);
  return call;
}

// The object itself or its first component that is of the class; `seen` gathers the other names.
Entity* FindTarget(Object& object, std::string_view className, std::vector<std::string>& seen) {
  if (className == "Object") return &object;
  for (const Ref<Component> ref : object.GetAll<Component>()) {
    Component& component = *ref;
    // Climbs from the component's actual class through its bases, so a call that names a base
    // class also finds a derived component.
    for (auto* info = FindClass(typeid(component)); info; info = info->Base()) {
      if (info->name == className || info->ShortName() == className) return &component;
      seen.emplace_back(info->ShortName());
    }
  }
  return nullptr;
}

Binding Bind(Entity& target, const CallText& call, const Node& node, Reader& reader,
             const std::type_info& eventArgument) {
  const ClassInfo& info = ClassOf(typeid(target));
  const Member* member = info.FindMember(call.member);
  if (!member) node.Reject(UnknownName(info.name + " handler", call.member, info.MemberNames()));

  if (!member->type) {
    // Empty parentheses are accepted here; only a written argument is refused.
    if (call.argument && !call.argument->empty()) node.Reject(call.member + " takes no argument");
    return {&target, member};
  }
  if (!call.argument) {
    // With no argument of its own, the handler receives the event's, so the types must be exactly
    // the same.
    if (member->type->type != eventArgument) node.Reject(call.member + " needs an argument");
    return {&target, member};
  }
  const auto value = member->type->make();
  // Parsed once, while the scene is read, so a malformed value is met here and not when the event
  // fires.
  member->type->read(Node::Parse(*call.argument, *node.file, node.line), reader, value.get());
  return {&target, member, value};
}

}  // namespace

void Binding::Call(const void* eventArgument) const {
  Entity* entity = target.get();
  // A target that has gone turns the call into nothing.
  if (!entity) return;
  ClassOf(typeid(*entity))
      .Write(dynamic_cast<void*>(entity), *member, argument ? argument.get() : eventArgument);
}

std::vector<Binding> detail::ReadBindings(const Node& node, Reader& reader,
                                          const std::type_info& argument) {
  std::vector<Binding> bindings;
  // A lone scalar counts as a list of one.
  for (const Node& item : node.IsScalar() ? std::vector{node} : node.List()) {
    const CallText call = Split(item);
    const size_t before = bindings.size();
    std::vector<std::string> seen{"Object"};
    for (const Ref<Object> object : reader.FindObjects(item.WithText(call.path))) {
      if (Entity* target = FindTarget(*object, call.className, seen)) {
        bindings.push_back(Bind(*target, call, item, reader, argument));
      }
    }
    // Rejected only when none of the objects at the path has the class; if some have it, the
    // others are passed over.
    if (bindings.size() == before) {
      item.Reject(UnknownName(fmt::format("component of '{}':", call.path), call.className, seen));
    }
  }
  return bindings;
}

void detail::RemapBindings(const Remap& remap, std::vector<Binding>& bindings) {
  for (Binding& binding : bindings) {
    ApplyRemap(remap, binding.target);
    if (!binding.argument) continue;
    // `type` is set here, because Bind attaches a value only to a member that has one.
    const ValueType& type = *binding.member->type;
    const auto copy = type.make();
    // The remap works on a fresh copy, so any other holder of the old value still sees its
    // original references.
    type.assign(copy.get(), binding.argument.get());
    type.remap(remap, copy.get());
    binding.argument = copy;
  }
}

}  // namespace kk

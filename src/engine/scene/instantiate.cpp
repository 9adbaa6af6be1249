/*
 * Copies an object with everything below it in two passes: the first builds the objects and
 * components and notes which copy stands for which original, the second fills the components'
 * fields. Fields have to wait because they may refer to objects built later. The top's active
 * switch is set last, so OnCreate finds fields and placement ready.
 */
#include "engine/scene/describe.h"
#include "engine/scene/object.h"

namespace kk {
namespace {

// The copy is inactive, so that none of its components has been created yet.
Ref<Object> CopyAsleep(const Object& original, Ref<Object> parent) {
  Remap remap;
  std::vector<std::pair<Component*, Component*>> components;  // original, copy
  Ref<Object> top;

  for (const Ref<Object> from : original.Subtree(Among::All)) {
    // Subtree() lists parents before children, so the parent's copy is already in remap.
    const Ref<Object> to = Object::Create(
        from->name, top ? static_cast<Object*>(remap.at(from->Parent().id())) : parent);
    to->SetActive(top && from->ActiveSelf());
    to->tag = from->tag;
    to->layer = from->layer;
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
    to->SetLocalScale(from->LocalScale());
    remap[from.id()] = to.get();
    if (!top) top = to;

    for (const Ref<Component> ref : from->GetAll<Component>()) {
      Component& component = *ref;
      Component* copy = to->Attach(ClassOf(typeid(component)).create()).get();
      remap[ref.id()] = copy;
      components.emplace_back(&component, copy);
    }
  }
  for (const auto& [from, to] : components) {
    // ClassInfo needs the address of the whole instance, which dynamic_cast to void* gives; a
    // Component* may point inside it.
    ClassOf(typeid(*from)).Copy(dynamic_cast<void*>(to), dynamic_cast<void*>(from), remap);
  }
  return top;
}

}  // namespace

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
  const Ref<Object> copy = CopyAsleep(*original, parent);
  copy->SetActive(original->ActiveSelf());
  return copy;
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent) {
  const Ref<Object> copy = CopyAsleep(*original, parent);
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  copy->SetActive(original->ActiveSelf());
  return copy;
}

}  // namespace kk

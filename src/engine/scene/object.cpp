/*
 * Holds the tree of objects: a parent owns its children, and each tree hangs from a root that
 * Parent() does not show. Two things that depend on the parents are cached: whether an object is
 * active, and its world matrix. Activity is pushed down at once when a switch or a parent changes,
 * and components hear of it afterwards. Matrices are only marked stale on a move and computed when
 * asked for. Moving an object between parents or siblings takes it out with Detach() and then sets
 * parent_ again.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace kk {
namespace {

// An axis that is scaled to nothing has no inverse; whatever lies on it maps to 0.
Vec3 Divide(Vec3 a, Vec3 b) {
  for (int axis = 0; axis < 3; ++axis) a[axis] = std::abs(b[axis]) > 1e-12f ? a[axis] / b[axis] : 0;
  return a;
}

}  // namespace

KK_RECORD(Object, SetActive)
    .Handler("Destroy", [](Object& object) { Destroy(&object); })
    .Handler<Ref<Object>>("SetParent", [](Object& object, Ref<Object> to) { object.SetParent(to); })
    .Handler<Vec2>("SetPosition", [](Object& object, Vec2 to) { object.SetPosition(to); })
    .Handler<float>("SetAngle", &Object::SetAngle);

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  Object& above = parent ? *parent : World::Current().ActiveRoot();
  Object& object = *above.children_.emplace_back(std::make_unique<Object>());
  object.name = std::move(name);
  object.parent_ = &above;
  object.active_ = above.active_;
  return &object;
}

void Object::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

// Every flag is settled before the first component hears of it.
void Object::RefreshActivity() {
  std::vector<Ref<Component>> changed;
  MarkActivity(changed);
  for (const Ref<Component> component : changed) {
    // A callback of an earlier component may have destroyed this one.
    if (component) component->Refresh();
  }
}

void Object::MarkActivity(std::vector<Ref<Component>>& changed) {
  const bool active = activeSelf_ && (!parent_ || parent_->active_);
  // The objects below depend on this flag and their own switches, so if it stays, so do they.
  // Switching on a child of an inactive parent ends here.
  if (active == std::exchange(active_, active)) return;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    changed.emplace_back(component.get());
  }
  for (const auto& child : children_) child->MarkActivity(changed);
}

Ref<Component> Object::Attach(std::unique_ptr<Component> component) {
  const Ref<Component> ref = components_.emplace_back(std::move(component)).get();
  ref->object_ = this;
  ref->Refresh();
  return ref;
}

// --- Transform ---

void Object::SetLocalPosition(Vec3 position) {
  if (!IsFinite(position)) Fail("the position of {} is not finite", Path());
  if (position == position_) return;  // Layouts set the same place in every frame.
  position_ = position;
  Moved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (!std::isfinite(glm::dot(rotation, rotation))) Fail("the turn of {} is not finite", Path());
  rotation_ = glm::normalize(rotation);
  Moved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (!IsFinite(scale)) Fail("the scale of {} is not finite", Path());
  if (scale == scale_) return;
  scale_ = scale;
  Moved();
}

void Object::Moved() {
  if (std::exchange(matrixStale_, true)) return;  // Then so is everything below.
  for (const auto& child : children_) child->Moved();
}

const Mat4& Object::Matrix() const {
  // This also freshens the parent's matrix, so a fresh one does not hang below a stale one.
  // Moved() relies on that when it stops early.
  if (std::exchange(matrixStale_, false)) {
    matrix_ = Compose(position_, rotation_, scale_);
    if (parent_) matrix_ = parent_->Matrix() * matrix_;
  }
  return matrix_;
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() ? parent_->InverseTransformPoint(position) : position);
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 Object::Scale() const {
  if (!Parent()) return scale_;
  const Quat unturn = Inverse(Rotation());
  Vec3 scale;
  // A matrix column is the image of one axis. Turned back, its own component is the scale along
  // that axis: 2 in the parent and 3 here give 6 when nothing is turned.
  for (int axis = 0; axis < 3; ++axis) scale[axis] = (unturn * Vec3(Matrix()[axis]))[axis];
  return scale;
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = Parent() ? parent_->InverseTransformPoint(world) : world;
  // Undoes position, rotation and scale in the reverse of the order in which they apply. With
  // position 10 and scale 2, 14 comes back as 2.
  return Divide(Inverse(rotation_) * (inParent - position_), scale_);
}

// --- Hierarchy ---

Ref<Object> Object::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void Object::SetParent(Ref<Object> parent, bool keepWorldPlacement) {
  // Without a new parent it goes to the top of the tree it is in, so a kept object stays among the
  // kept ones.
  Object* root = this;
  while (root->parent_) root = root->parent_;
  MoveUnder(parent ? *parent : *root, keepWorldPlacement);
}

void Object::KeepAcrossLoads() { MoveUnder(World::Current().KeptRoot(), true); }

void Object::MoveUnder(Object& parent, bool keepWorldPlacement) {
  // Both checks come before Detach(), so a refused move changes nothing.
  if (parent.IsWithin(this)) Fail("{} cannot become a child of itself", Path());
  if (!parent_) Fail("the destroyed object {} cannot be moved", name);
  const bool replace = keepWorldPlacement && &parent != parent_;
  // Read while still under the old parent; afterwards they would follow the new one.
  const Vec3 position = Position(), scale = Scale();
  const Quat rotation = Rotation();

  std::unique_ptr<Object> self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  Moved();
  if (replace) {
    SetPosition(position);
    SetRotation(rotation);
    // At a local scale of 1, Scale() shows what the parents alone give. If that is 2 and 6 is
    // wanted, 3 is set. The result depends on the rotation, which is therefore set before.
    SetLocalScale(1);
    SetLocalScale(Divide(scale, Scale()));
  }
  RefreshActivity();
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  // Moved out first, or erase() would destroy the object. The caller then owns it and has to put
  // it into a parent's list.
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

bool Object::IsWithin(Ref<const Object> ancestor) const {
  return this == ancestor.get() || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Object> Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) Fail("{} has no child {}", Path(), index);
  return children_[index].get();
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

// The object itself comes first, whatever its state, and parents come before their children;
// Instantiate and AllObjects count on this order.
std::vector<Ref<Object>> Object::Subtree(Among among) const {
  std::vector<Ref<Object>> found{const_cast<Object*>(this)};
  CollectSubtree(found, among);
  return found;
}

void Object::CollectSubtree(std::vector<Ref<Object>>& found, Among among) const {
  for (const auto& child : children_) {
    if (among == Among::Active && !child->activeSelf_) continue;
    found.emplace_back(child.get());
    child->CollectSubtree(found, among);
  }
}

Ref<Object> Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    // Only the first child with this name is followed; a later namesake is not tried.
    if (child->name != path.substr(0, slash)) continue;
    return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return {};
}

std::string Object::Path() const { return (Parent() ? parent_->Path() : "") + "/" + name; }

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  Object& parent = *parent_;
  // The object still counts here, so the last place is ChildCount() - 1. With 3 children, 9
  // becomes 2, the end of the 2 that remain after Detach().
  const int place = Clamp(index, 0, parent.ChildCount() - 1);
  std::unique_ptr<Object> self = Detach();
  parent.children_.insert(parent.children_.begin() + place, std::move(self));
  parent_ = &parent;
}

// --- Free functions ---

void Destroy(Ref<Entity> target, float seconds) {
  if (seconds <= 0) return World::Current().DestroyLater(target);
  StartDetachedTask(CallAfter(Seconds(seconds), [target] { Destroy(target); }));
}

void DestroyNow(Ref<Entity> target) {
  if (target) World::Current().DestroyNow(*target);
}

std::vector<Ref<Object>> AllObjects(Among among) {
  std::vector<Ref<Object>> all;
  for (const Object* root : World::Current().Roots()) {
    const auto tree = root->Subtree(among);
    // Subtree() starts with the root itself, which is left out.
    all.insert(all.end(), tree.begin() + 1, tree.end());
  }
  return all;
}

Ref<Object> FindObject(std::string_view path, Among among) {
  const std::string_view leaf = path.substr(path.rfind('/') + 1);
  // The slash in front makes "Box/Cap" match "/Shelf/Box/Cap" but not "/BigBox/Cap".
  const std::string tail = "/" + std::string(path);
  for (const Ref<Object> object : AllObjects(among)) {
    if (object->name != leaf) continue;
    if (path.starts_with('/') ? object->Path() == path : object->Path().ends_with(tail)) {
      return object;
    }
  }
  return {};
}

}  // namespace kk

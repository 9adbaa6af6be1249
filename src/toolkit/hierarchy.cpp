/*
 * Reads, copies and resets object transforms, and searches or orders objects in the scene tree.
 * The searches that return lists filter a whole subtree through FindByName, while
 * FindChildEndsWith recurses so that it can stop at the first match. Both comparers take world
 * offsets from OffsetFrom and reduce them to a sign with Compare.
 */
#include "toolkit/hierarchy.h"

namespace kk {
namespace {

template <class Predicate>
std::vector<Ref<Object>> FindByName(Ref<const Object> root, Among among, Predicate fits) {
  std::vector<Ref<Object>> found = root->Subtree(among);
  std::erase_if(found, [&](Ref<Object> object) { return !fits(object->name); });
  return found;
}

int Compare(float a, float b) { return (a > b) - (a < b); }

Vec3 OffsetFrom(Ref<const Object> reference, Ref<const Component> component) {
  return component->object()->Position() - reference->Position();
}

}  // namespace

namespace QxExtensionMethods {

float GetRotationZ(Ref<const Object> t) {
  const float z = t->Angle();
  // Maps 270 to -90 and leaves 180 as it is.
  return z > 180 ? z - 360 : z;
}

Vec2 GetWorldScale2D(Ref<const Object> t) {
  const Vec2 own(t->LocalScale());
  return t->Parent() ? own * GetWorldScale2D(t->Parent()) : own;
}

float GetWorldScaleRatio2D(Ref<const Object> t) {
  const Vec2 scale = GetWorldScale2D(t);
  return (scale.x + scale.y) / 2;
}

void SetLossyScale(Ref<Object> t, Vec3 scale, bool unaffectChildren) {
  const Ref<Object> parent = t->Parent();
  const auto spared = unaffectChildren ? GetChildren(t) : std::vector<Ref<Object>>();
  // The children leave before the scale changes, so the change cannot reach them.
  for (const Ref<Object> child : spared) child->SetParent({});
  // Without a parent, the local scale is the world scale. Going back under a parent scaled by 2, a
  // requested scale of 1 becomes a local 0.5. The parent has to be read before this, since
  // detaching clears it.
  t->SetParent({});
  t->SetLocalScale(scale);
  t->SetParent(parent);
  for (const Ref<Object> child : spared) child->SetParent(t);
}

void CopyLocalTransform(Ref<const Object> from, Ref<Object> to) {
  to->SetLocalPosition(from->LocalPosition());
  to->SetLocalRotation(from->LocalRotation());
  to->SetLocalScale(from->LocalScale());
}

void CopyTransform(Ref<const Object> from, Ref<Object> to, bool setSameParent,
                   bool setNextSibling) {
  // The parent comes first, because the sibling index counts among that parent's children and the
  // local scale is relative to it.
  if (setSameParent) to->SetParent(from->Parent());
  if (setNextSibling) to->SetSiblingIndex(from->SiblingIndex() + 1);
  to->SetPosition(from->Position());
  to->SetRotation(from->Rotation());
  to->SetLocalScale(from->LocalScale());
}

void ZeroToParent(Ref<Object> t, bool pos, bool rot, bool scale) {
  if (pos) t->SetLocalPosition(Vec3(0));
  if (rot) t->SetLocalAngle(0);
  if (scale) t->SetLocalScale(1);
}

std::optional<std::string> GetPathToParent(Ref<const Object> t, Ref<const Object> targetParent,
                                           int loopLimit) {
  std::string path = t->name;
  int ancestors = 0;
  for (t = t->Parent(); t && t != targetParent; t = t->Parent(), ++ancestors) {
    path.insert(0, t->name + "/");
  }
  // The climb runs to `targetParent` or the root whatever the limit, which is tested here. With a
  // limit of 2, "B/C" has one ancestor and passes, while "A/B/C" has two and gives nothing.
  return ancestors < loopLimit ? std::optional(path) : std::nullopt;
}

std::vector<Ref<Object>> FindDeepChildren(Ref<const Object> t, std::string_view aName) {
  return FindByName(t, Among::All, [&](std::string_view name) { return name == aName; });
}

}  // namespace QxExtensionMethods

namespace QxUtils {

Ref<Object> FindChildEndsWith(Ref<const Object> t, std::string_view str) {
  for (const Ref<Object> child : t->Children()) {
    if (child->name.ends_with(str)) return child;
    // A child's whole subtree is searched before its next sibling is looked at.
    if (const Ref<Object> deeper = FindChildEndsWith(child, str)) return deeper;
  }
  return {};
}

std::vector<Ref<Object>> FindChildrenEndWith(Ref<const Object> t, std::string_view str) {
  return FindByName(t, Among::Active, [&](std::string_view name) { return name.ends_with(str); });
}

std::vector<Ref<Object>> FindChildrenContain(Ref<const Object> t, std::string_view str) {
  return FindByName(t, Among::Active,
                    [&](std::string_view name) { return name.find(str) != name.npos; });
}

void ActivateOnlyOne(Ref<Object> activeObj, const std::vector<Ref<Object>>& allObjs) {
  // An `activeObj` missing from the list is left as it is, while every listed object is switched
  // off.
  for (const Ref<Object> object : allObjs) object->SetActive(object == activeObj);
}

void ReplaceTransformRef(Ref<Object>& currentT, Ref<Object> newT) {
  // The local scale and position copied next have meaning under this parent, so it is set first.
  newT->SetParent(currentT->Parent());
  newT->SetLocalScale(currentT->LocalScale());
  newT->SetLocalPosition(currentT->LocalPosition());
  currentT->SetActive(false);
  newT->SetActive(true);
  // Redirects the caller's own reference, and must come last because the lines above still need
  // the old object, which is hidden rather than destroyed.
  currentT = newT;
}

float GetFrontAngle2D(Ref<const Object> point1, Ref<const Object> point2, Vec2 front) {
  if (Approximately(front, Vec2(0))) front = -Vec2(point1->Up());
  return AngleBetween(front, Vec2(Normalized(point2->Position() - point1->Position())));
}

int CompareByDistance(Ref<const Component> a, Ref<const Component> b, Ref<const Object> reference) {
  // Squared lengths sort in the same order as lengths and need no square root.
  return Compare(SqrLength(OffsetFrom(reference, a)), SqrLength(OffsetFrom(reference, b)));
}

int CompareByAngle(Ref<const Component> a, Ref<const Component> b, Ref<const Object> reference) {
  const Vec2 up(reference->Up());
  return Compare(SignedAngle(up, Vec2(OffsetFrom(reference, a))),
                 SignedAngle(up, Vec2(OffsetFrom(reference, b))));
}

}  // namespace QxUtils
}  // namespace kk

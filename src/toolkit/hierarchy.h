// Transforms, and searches of the object tree.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace kk::QxExtensionMethods {

float GetRotationZ(Ref<const Object> t);  // in the world, in (-180, 180]

// The product of the local scales up to the root, whatever their rotations.
Vec2 GetWorldScale2D(Ref<const Object> t);
float GetWorldScaleRatio2D(Ref<const Object> t);  // the mean of its x and y

inline std::vector<Ref<Object>> GetChildren(Ref<const Object> t) { return t->Children(); }

// Sets the world scale, and makes `t` its parent's last child. With `unaffectChildren` they keep
// their places and sizes in the world.
void SetLossyScale(Ref<Object> t, Vec3 scale, bool unaffectChildren = false);

void CopyLocalTransform(Ref<const Object> from, Ref<Object> to);
// Copies the world position and rotation, and the local scale.
void CopyTransform(Ref<const Object> from, Ref<Object> to, bool setSameParent = true,
                   bool setNextSibling = true);
void ZeroToParent(Ref<Object> t, bool pos = true, bool rot = true, bool scale = true);

// "B/C" for C under B under `targetParent`; from the root when that is no ancestor. Nothing once
// the path takes `loopLimit` ancestors.
std::optional<std::string> GetPathToParent(Ref<const Object> t, Ref<const Object> targetParent,
                                           int loopLimit = 100);

// Includes `t` and inactive objects.
std::vector<Ref<Object>> FindDeepChildren(Ref<const Object> t, std::string_view aName);

}  // namespace kk::QxExtensionMethods

namespace kk::QxUtils {

// The first descendant that fits, active or not, depth first.
Ref<Object> FindChildEndsWith(Ref<const Object> t, std::string_view str);
// These two include `t`, and leave out inactive objects.
std::vector<Ref<Object>> FindChildrenEndWith(Ref<const Object> t, std::string_view str);
std::vector<Ref<Object>> FindChildrenContain(Ref<const Object> t, std::string_view str);

void ActivateOnlyOne(Ref<Object> activeObj, const std::vector<Ref<Object>>& allObjs);

// Shows `newT` in the place of `currentT`, at its scale but with its own rotation.
void ReplaceTransformRef(Ref<Object>& currentT, Ref<Object> newT);

// The angle, 0 to 180, between `front` and the way from `point1` to `point2`. A zero `front` means
// the downward axis of `point1`.
float GetFrontAngle2D(Ref<const Object> point1, Ref<const Object> point2, Vec2 front = {});

// -1, 0 or 1, as `a` is nearer to `reference` than `b`, as near, or farther.
int CompareByDistance(Ref<const Component> a, Ref<const Component> b, Ref<const Object> reference);
// The same by the signed angle from the upward axis of `reference`: the most clockwise first.
int CompareByAngle(Ref<const Component> a, Ref<const Component> b, Ref<const Object> reference);

}  // namespace kk::QxUtils

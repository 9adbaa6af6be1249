/*
 * Finds a material's float by its quoted name, as a pointer to member, so that SetFloat and
 * GetFloat share one lookup and throw alike for a name it does not list.
 */
#include "engine/render/material.h"

#include "engine/base/error.h"

namespace kk {
namespace {

float Material::*FloatNamed(std::string_view name) {
  if (name == "_ShineLocation") return &Material::shineLocation;
  if (name == "_ClipUvUp") return &Material::clipUvUp;
  if (name == "_Rotation") return &Material::rotation;
  throw Error(UnknownName("material value", name, {"_ShineLocation", "_ClipUvUp", "_Rotation"}));
}

}  // namespace

void Material::SetFloat(std::string_view name, float value) { this->*FloatNamed(name) = value; }

float Material::GetFloat(std::string_view name) const { return this->*FloatNamed(name); }

}  // namespace kk

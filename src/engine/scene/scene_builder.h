// From files to objects and records. Mistakes are thrown with their file and line.
#pragma once

#include "engine/content/package.h"
#include "engine/scene/object.h"

namespace kk {

// Builds a scene or a prefab file under two roots. They must be inactive.
void BuildScene(const Document& document, const Package& package, Object& objects, Object& prefabs);

// Reads an asset file into `value`, which is a `type`.
void BuildAsset(const Document& document, const Package& package, const std::type_info& type,
                void* value);

}  // namespace kk

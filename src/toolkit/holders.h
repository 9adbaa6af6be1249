// Records that let a component's settings hold lists of lists, or lists of pairs.
#pragma once

#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/scene/object.h"

namespace kk {

struct QxArrayGameObject {
  std::vector<Ref<Object>> gameObjects;
};

struct QxArrayTransform {
  std::vector<Ref<Object>> transforms;
};

template <class T>
struct QxArray {
  std::vector<T> array;
};
using QxArrayInt = QxArray<int>;
using QxListInt = QxArray<int>;
using QxArrayFloat = QxArray<float>;
using QxArrayBool = QxArray<bool>;
using QxArrayObject = QxArray<Ref<Object>>;
using QxArrayString = QxArray<std::string>;
using QxArraySprite = QxArray<Sprite>;

struct QxPair_Transform_Float {
  Ref<Object> transform;
  float number = 0;
};

struct QxPair_GameObject_Float {
  Ref<Object> gameObject;
  float number = 0;
};

struct QxPair_Vector3_AudioClip {
  Vec3 position;    // in the world
  AudioClip audio;  // optional
};

}  // namespace kk

// Hints for a tool that presents a component's fields. The running game never reads them.
#pragma once

#include <typeinfo>

#include "engine/scene/object.h"

namespace kk {

// An int shown as one button for each value of an enum.
struct EnumMaskAttribute {
  const std::type_info& enumType;
  float buttonHeight = 25;
  bool isShowList = false;
  int numCols = 5;
};

// A list whose elements are labelled with the values of an enum.
struct ArrayElementNameMatchEnumAttribute {
  const std::type_info& enumType;
  int startIndex = 0;
  int lastIndex = -1;
  float height = 20;
};

// A curve shown with the ranges of its axes.
struct ValueCurveAttribute {
  bool isShowX = false;
  bool isShowY = true;
};

// Marks an interface element; it has no behaviour.
class RaycastPaddingHelper : public Component {};

}  // namespace kk

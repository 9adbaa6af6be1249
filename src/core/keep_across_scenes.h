#pragma once

#include "engine/scene/object.h"

namespace kk {

// Makes its object survive scene loads, for the services that do not see to that themselves.
class KeepAcrossScenes : public Component {
 protected:
  void OnCreate() override { object()->KeepAcrossLoads(); }
};

}  // namespace kk

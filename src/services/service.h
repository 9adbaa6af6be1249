// The outside services. Each is a small interface with a local stand-in; a port installs its own
// implementations before the first scene loads. Every answer comes on a later frame.
#pragma once

#include <memory>

#include "engine/scene/world.h"

namespace kk::services {

template <class Interface>
struct Slot : System {
  std::unique_ptr<Interface> service;
};

// The current World's service: the one installed, or else the stand-in.
template <class Interface>
Interface& Get() {
  auto& service = World::Get<Slot<Interface>>().service;
  if (!service) service = Interface::MakeStandIn();
  return *service;
}

template <class Interface, class Implementation>
Implementation& Install(std::unique_ptr<Implementation> implementation) {
  auto& service = World::Get<Slot<Interface>>().service;
  if (service) Fail("{} is in use already", TypeName(typeid(Interface)));
  service = std::move(implementation);
  return static_cast<Implementation&>(*service);
}

}  // namespace kk::services

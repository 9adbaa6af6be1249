/*
 * Lists the events of both forwarders for the engine; the forwarding itself is inline in the
 * header.
 */
#include "utilities/contact_forwarders.h"

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(ForwardCollision2DEvent, Component, onCollisionEnter, onCollisionStay, onCollisionExit);
KK_CLASS(ForwardTriggerEvent, Component, onTriggerEnter, onTriggerStay, onTriggerExit);

}  // namespace kk

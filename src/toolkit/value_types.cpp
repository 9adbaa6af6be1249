/*
 * Describes the toolkit's small value types and one component to the engine. Each line gives a
 * type and then the fields listed for it, so a renamed field has to be renamed here too.
 */
#include "engine/scene/describe.h"
#include "toolkit/float_range.h"
#include "toolkit/holders.h"
#include "toolkit/inspector.h"

namespace kk {

KK_RECORD(FloatRange, min, max);

KK_RECORD(QxArrayGameObject, gameObjects);
KK_RECORD(QxArrayTransform, transforms);
KK_RECORD(QxArrayInt, array);
KK_RECORD(QxArrayFloat, array);
KK_RECORD(QxArrayBool, array);
KK_RECORD(QxArrayObject, array);
KK_RECORD(QxArrayString, array);
KK_RECORD(QxArraySprite, array);
KK_RECORD(QxPair_Transform_Float, transform, number);
KK_RECORD(QxPair_GameObject_Float, gameObject, number);
KK_RECORD(QxPair_Vector3_AudioClip, position, audio);

KK_CLASS(RaycastPaddingHelper, Component);

}  // namespace kk

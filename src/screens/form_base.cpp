/*
 * Hands the base form's four methods to KK_CLASS.
 */
#include "screens/form_base.h"

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(UIFormBase, Component, Show, Hide, Refresh, OnCloseButtonClicked);

}  // namespace kk

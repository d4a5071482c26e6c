// Whether what lies in the two views, a marker or the clock, may answer a tap just now.
#pragma once

#include "ui/messages/fun_tips_panel.h"
#include "world/time/time_manage.h"

namespace quillon {

// Not while a panel stops the clock, nor under the banner of a great event.
inline bool isClick_Map() { return !TimeManage::nInstace->suspend && !FunTipsPanel::nInstace->IsShowing(); }

}  // namespace quillon

// What every advert button does: it reports the press to the statistics, and passes the advert gate.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/toolkit/game_script.h"
#include "services/channel/chnl_control.h"

namespace quillon {

// `event` is a stat_event.
inline void WatchAdvert(std::string_view event, const std::function<void()>& reward) {
  ChnlControl::Instance().AppendStat(event);
  GameScript::ShowAD(reward);
}

}  // namespace quillon

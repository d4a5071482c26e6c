// What the world does as time passes: the yearly step, the once-a-second step, the pace and the time spent away.
#include "engine/core/arithmetic.h"
#include "world/behaviour/npc_ai_manager.h"
#include "world/record/d_main.h"
#include "world/time/stamp.h"
#include "world/time/time_manage.h"
#include "world/units.h"
#include "world/world_view.h"

namespace quillon {
namespace {

constexpr float kLeastOfflineHours = 0.1F;

// The clock keeps its own copy of SecondsPerYear, so a change of speed or sTime takes effect only
// through this call. Without a clock there is nothing to tell: a new one takes the pace when it
// starts.
void UpdatePace() {
  if (TimeManage::nInstace) TimeManage::nInstace->SetUpdateTime();
}

}  // namespace

void D_Main::TimeUpdate() {
  // A scene has nearly always done this already; a world without one must find the same map.
  map.FlushLayers();
  // Comes before the label and the yearly steps, so that they see the new year.
  AddTime();
  View().ShowYear(nTime);
  Next_Y_Prop();
  NPC_AI_Manager::UpdateNPCType();
  Y_Race_Exp();
  Breed_Y_Update();
  Rob_Y_Update();
  UpdateRoadExp();
  SetEvolv_Exp();
  SetUnlock();
  tx.SetYear();
  // The flag is lowered as it is read, so however often it was raised, one year brings at most one
  // Update_zl.
  if (std::exchange(updateAtt, false)) View().Update_zl();
  // Comes last, so that the save holds a year whose steps are all done.
  if (amSave && nTime % C_Enume::saveTime == 0) View().Btn_Save();
}

void D_Main::UpdateSeconds(float frameSeconds) {
  dicT += frameSeconds;
  if (dicT <= 1) return;
  // Passes on the whole time gathered, not a flat second: two frames of 0.6 give 1.2.
  const float seconds = std::exchange(dicT, 0);
  UpdateRecv(seconds);
  UpdateSTime(seconds);
}

void D_Main::AddTime() { nTime = Add(nTime, 1); }

float D_Main::SecondsPerYear() const {
  using Pace = C_Enume::SpeedType;
  const C_speed_item& pace = Tables().speedItem.at(speed == Pace::加速 ? Pace::加速 : Pace::正常);
  return sTime > 0 ? pace.ads_time : pace.ord_time;
}

void D_Main::SetSpeed(int nType) {
  speed = nType;
  UpdatePace();
}

void D_Main::SetSTime() {
  sTime = Tables().other.at(C_Enume::otherType::广告加速) * kSecondsPerMinute;
  UpdatePace();
}

void D_Main::UpdateSTime(float t) {
  sTime -= t;
  if (sTime >= 0) return;
  sTime = 0;
  UpdatePace();
}

void D_Main::Set_AD_Time(bool isInit) {
  if (isInit) {
    adTime = static_cast<float>(Add(nTime, ToInt(Tables().other.at(C_Enume::otherType::广告CD))));
    adOffered = false;
  } else {
    adTime -= TimeManage::nInstace ? TimeManage::nInstace->updateTime : SecondsPerYear();
  }
}

// Once the button is offered, the countdown rests and ShowAdBtn is not repeated until
// Set_AD_Time(true) clears adOffered.
void D_Main::AD_Btn_Time() {
  if (adOffered) return;
  Set_AD_Time(false);
  adOffered = adTime <= 0;
  if (adOffered) View().ShowAdBtn();
}

void D_Main::SetOffline() { offline = WriteStamp(TimeManage::GetDateTimeNow()); }

std::optional<float> D_Main::TakeOfflineHours() {
  // Emptied as it is read, so the same absence is offered only once. SetOffline writes to another
  // field and cannot disturb it.
  const std::string stamp = std::exchange(offlineAtLoad_, std::string(kNeverSaved));
  if (stamp == kNeverSaved) {
    LogInfo("没有记录！");
    return std::nullopt;
  }
  const int seconds = TimeManage::GetTimeSpace(stamp);
  LogInfo("离线时长:{} 秒", seconds);
  const float hours = static_cast<float>(seconds) / kSecondsPerHour;
  // It takes more than 360 seconds. An unreadable stamp counts as 0 seconds and a stamp in the
  // future as a negative span, so neither earns anything.
  return hours > kLeastOfflineHours ? std::optional(hours) : std::nullopt;
}

}  // namespace quillon

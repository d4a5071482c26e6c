/*
 * InitUI draws the whole panel from the world's pace and remaining speed-up time, and binds its
 * buttons. Each action changes the world and calls InitUI again, so texts and buttons follow the
 * new state.
 */
#include "powers/settings/speed_settings_panel.h"

#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "ui/kit/advert.h"
#include "ui/kit/children.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using Pace = C_Enume::SpeedType;

}  // namespace

void SpeedSettingsPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("timeTips", timeTips);
  fields.Action("InitUI", [this] { InitUI(); });
}

void SpeedSettingsPanel::InitUI() {
  Show();
  const bool fast = World().speed == Pace::加速;
  const bool spedUp = World().sTime > 0;
  const int current = fast ? Pace::加速 : Pace::正常;
  const C_speed_item& row = Tables().speedItem.at(current);
  // Shows both durations from the current pace's table row, the ordinary one and the one after an
  // advert, whichever of them applies now.
  timeTips->SetText(fmt::format("{}{}秒/年 广告后:{}秒/年{}", fast ? "加速:" : "正常:", FloatText(row.ord_time),
                                FloatText(row.ads_time), spedUp ? " (加速中)" : ""));

  // The advert is offered only while `sTime` is not above 0, so a running speed-up cannot be
  // extended from here.
  SetActive(node(), "Btn_AD", !spedUp);
  SetText(node(), "Btn_AD/Text", fmt::format("效果{}分钟", FloatText(Tables().other.at(C_Enume::otherType::广告加速))));
  BindButton(node(), "Btn_AD", [this] { SpeedUp(); });

  OfferPace("Btn_zc", Pace::正常, current);
  OfferPace("Btn_js", Pace::加速, current);
}

void SpeedSettingsPanel::OfferPace(std::string_view button, int pace, int current) {
  // The pace in force has its button disabled: at 加速, "Btn_js" is dead and "Btn_zc" can be tapped.
  SetInteractable(node(), button, pace != current);
  BindButton(node(), button, [this, pace] {
    World().SetSpeed(pace);
    InitUI();
  });
}

void SpeedSettingsPanel::SpeedUp() {
  WatchAdvert(stat_event::kPace, [this] {
    World().SetSTime();
    InitUI();
  });
}

}  // namespace quillon

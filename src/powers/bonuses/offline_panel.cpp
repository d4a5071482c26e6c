/*
 * Turns the time away into three resource amounts and lets the player claim them plainly, or
 * multiplied after an advert. The amounts are worked out once in InitUI and copied into both
 * buttons, so either claim starts from the figures listed. Both go through Grant.
 */
#include "powers/bonuses/offline_panel.h"

#include <algorithm>
#include <array>

#include "engine/core/arithmetic.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "foundation/toolkit/game_script.h"
#include "ui/kit/children.h"
#include "ui/messages/tips_control.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using Resource = C_Enume::prop_item;

struct Gain {
  int resource = 0;
  int amount = 0;
};
using Gains = std::array<Gain, 3>;

// With 2 layers, a world figure of 10, 1.5 hours and a factor of 3, this gives 2 * 10 = 20, then
// 1.5 * 20 * 3 = 90. The sum stays in float until the end so that part hours count.
Gain RollGain(int resource, float hours, int factor) {
  const int layers = World().Get_AddLayer(resource);
  const int yearly = Multiply(layers, World().Get_Add_Number_Prop(resource, false));
  return {resource, ToInt(hours * static_cast<float>(yearly) * static_cast<float>(factor))};
}

// 灵魂 is rolled first and listed last.
Gains RollGains(const C_Master_grade& grade, float hours) {
  // A braced list is evaluated from left to right, so this call would run last if it stood in its
  // place below.
  const Gain souls = RollGain(Resource::灵魂, hours, grade.prop4_off);
  return {RollGain(Resource::本源, hours, grade.prop1_off), RollGain(Resource::灵元, hours, grade.prop3_off), souls};
}

void Grant(const Gains& gains, int times) {
  for (const Gain& gain : gains) World().SetAttribute(gain.resource, Multiply(gain.amount, times));
  View().UpdateDown();
}

}  // namespace

void OfflinePanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("bodyT", bodyT);
}

void OfflinePanel::InitUI(int masterLevel, float hours) {
  const C_Master_grade& grade = Tables().masterGrade.at(masterLevel);
  // The cap comes before the rolls and the text: 30 hours under a `max_off` of 12 are both shown
  // and paid as 12.
  hours = std::min(hours, static_cast<float>(grade.max_off));
  const Gains gains = RollGains(grade, hours);
  std::string body = fmt::format("离线时长: {:.2f}小时\n", hours);
  for (const Gain& gain : gains) body += fmt::format("\n{}: {}", C_Enume::ResourceName(gain.resource), gain.amount);
  bodyT->SetText(std::move(body));

  BindButton(node(), "Btn", [this, gains] {
    Close();
    Grant(gains, 1);
    Toast("获得离线收益");
  });

  // Read once, so the label, the payment and the toast agree.
  const int times = ToInt(Tables().other.at(C_Enume::otherType::离线收益广告倍数));
  SetText(node(), "AD_Btn/Text", fmt::format("{}倍收益", times));
  BindButton(node(), "AD_Btn", [this, gains, times] {
    // The panel closes in the callback, so without one it stays open and the plain claim is still
    // there.
    GameScript::ShowAD([this, gains, times] {
      Grant(gains, times);
      Toast(fmt::format("获得离线收益  *{}", times));
      Close();
      Toast("成功获取奖励!");
    });
  });
  Show();
}

}  // namespace quillon

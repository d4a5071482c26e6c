/*
 * Draws one weighted row of the advert table, words it as an offer and pays it once the advert has
 * called back. DrawOffer fixes the amount and the text together, and the buttons carry a copy of
 * that Offer, so Grant pays what the player was shown.
 */
#include "powers/bonuses/ad_tips_panel.h"

#include "engine/core/arithmetic.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "foundation/toolkit/game_tool.h"
#include "foundation/toolkit/text_tools.h"
#include "services/channel/chnl_control.h"
#include "ui/kit/advert.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/messages/tips_panel.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

constexpr int kProductionBonus = 2;  // a row's type; the other one is an amount at once

// For a production bonus `amount` stays 0, because Grant hands over the whole row instead.
struct Offer {
  C_Advert_item row;
  int amount = 0;
  std::string body;
};

Offer DrawOffer() {
  const C_Advert_item* row = GameTool::Random(Tables().adVertItem, &C_Advert_item::weight);
  if (!row) Fail("No row of advert_item has any weight");
  if (row->type == kProductionBonus) {
    // The values go in swapped: with a `value` of {2, 30}, the pattern's "{0}" becomes 30 and
    // "{1}" becomes 2.
    return {*row, 0, FillPattern(row->desc, {std::to_string(row->value.at(1)), std::to_string(row->value.at(0))})};
  }
  const int amount = Multiply(World().Get_Add_Number_Prop(row->prop, true), row->value.at(0));
  return {*row, amount, FillPattern(row->desc, {std::to_string(amount)})};
}

void Grant(const Offer& offer) {
  if (offer.row.type == kProductionBonus) {
    World().Set_AddLayer(offer.row);
  } else {
    World().SetAttribute(offer.row.prop, offer.amount);
  }
  View().UpdateDown();
  ShowNotice("广告", "广告奖励已成功发放!\n" + offer.body);
}

}  // namespace

void AD_TipsPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("titleT", titleT);
  fields.Reference("bodyT", bodyT);
}

void AD_TipsPanel::InitUI(const std::function<void()>& back) {
  const Offer offer = DrawOffer();
  titleT->SetText(offer.row.name);
  bodyT->SetText(offer.body + "\n\n是否观看广告获取?");
  SetSprite(node(), "Prize/Icon", ImageManager::GetResource(offer.row.prop));

  // `back` is captured as a copy, since the caller's function may be gone by the time a button is
  // pressed.
  const auto leave = [this, back] {
    back();
    Close();
  };
  BindButton(node(), "YesBtn", [leave, offer] {
    // Pressing the button neither closes nor pays; both wait for the advert's callback. This form
    // closes first, and then Grant opens its notice.
    WatchAdvert(stat_event::kOfferAccepted, [leave, offer] {
      leave();
      Grant(offer);
    });
  });
  BindButton(node(), "fqBtn", [leave] {
    ChnlControl::Instance().AppendStat(stat_event::kOfferDeclined);
    leave();
  });
  Show();
}

}  // namespace quillon

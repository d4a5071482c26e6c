/*
 * Shows one resource and sets up the same button for one of two jobs, raising a production level
 * or collecting a timed amount. InitUI decides between them from the tables and the world, and
 * both jobs call it again once they have changed the world. While a wait runs, OnFrame calls it
 * about once a second, and so the countdown turns into the collect button without a separate
 * event.
 */
#include "powers/holdings/prop_panel.h"

#include "engine/core/arithmetic.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "ui/kit/advert.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/price.h"
#include "ui/messages/tips_control.h"
#include "world/economy/improvements.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using Resource = C_Enume::prop_item;

constexpr std::string_view kButton = "Actions/Btn";
constexpr std::string_view kButtonLabel = "Actions/Btn/Text";
constexpr std::string_view kAdvertButton = "Actions/AD_Btn";

// Applies the bonus in percent to both ends of the range: a bonus of 20 gives a factor of 1.2, so
// 10 and 20 are shown as 12 and 24.
std::string YearlyYield(int resource, int min, int max) {
  const float factor = static_cast<float>(World().GetProductionBonus(resource)) / 100 + 1;
  return fmt::format("({}~{})/年", FloatText(factor * static_cast<float>(min)),
                     FloatText(factor * static_cast<float>(max)));
}

std::string Description(int resource) {
  D_Main& world = World();
  const std::string& desc = Tables().propItem[resource].desc;
  // The range must hold at least two numbers, lowest first, or at() throws.
  const auto efficiency = [&](std::string_view verb, const std::vector<int>& range) {
    return fmt::format("{}\n\n {}效率:{}级  {}", desc, verb, world.Get_Prop_Level(resource),
                       YearlyYield(resource, range.at(0), range.at(1)));
  };
  switch (resource) {
    case Resource::本源: return efficiency("产生", Tables().wordLevel[world.Get_Word_Level()].energy_eff);
    case Resource::灵元: return efficiency("吸收", Tables().galaxyItem[world.galaxy].prop3);
    case Resource::灵魂: return efficiency("吸收", Tables().galaxyItem[world.galaxy].prop4);
    case Resource::劫力: {
      const IncomeRange range = world.GetY_Prop3();
      return fmt::format("{}\n\n当前:{}  {}", desc, world.GetAttribute(resource),
                         YearlyYield(resource, range.min, range.max));
    }
    default: return desc;
  }
}

}  // namespace

void PropPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("titleT", titleT);
  fields.Reference("bodyT", bodyT);
  fields.Reference("timeTS", timeTS);
}

void PropPanel::InitUI(int p) {
  dicP = p;
  // Starts the next countdown interval; without it OnFrame would redraw on every frame once the
  // first second had passed.
  dicTime = kRedrawSeconds;
  Show();
  titleT->SetText(C_Enume::ResourceName(p));
  bodyT->SetText(Description(p));
  SetSprite(node(), "Picture", ImageManager::GetResource(p));

  const bool produced = Tables().propOptm1.contains(p);
  // Production takes precedence, so a resource listed in both places is never offered for
  // collection. This also keeps the two branches at the end from setting up the same button twice.
  const bool collected = !produced && World().GetRecv().contains(p);
  const bool waiting = collected && World().GetRecv().at(p) > 0;
  timeTS->node().SetActive(waiting);
  SetActive(node(), "Actions", produced || collected);
  SetActive(node(), kAdvertButton, collected && !waiting);
  // The field shows a reward when there is something to collect, and otherwise the price of the
  // next level if there is one.
  SetActive(node(), "xhT", collected ? !waiting : ProductionUpgradePrice(p).has_value());
  if (produced) ShowProduction();
  if (collected) ShowCollection();
}

void PropPanel::ShowProduction() {
  const std::optional<Cost> price = ProductionUpgradePrice(dicP);
  SetInteractable(node(), kButton, price.has_value());
  // No price means there is no further level. The button is already disabled, so no handler is
  // needed.
  if (!price) return SetText(node(), kButtonLabel, "MAX");

  const int next = World().Get_Prop_Level(dicP) + 1;
  SetText(node(), kButtonLabel, fmt::format("升到{}级", next));
  ShowPrice(node(), "xhT", *price);
  // The price is copied out of the optional, which is gone by the time the button is pressed.
  BindButton(node(), kButton, [this, next, price = *price] {
    if (!PayOrRefuse(price)) return;
    World().Set_Prop_Level(dicP, next);
    InitUI(dicP);
    View().UpdateDown();
  });
}

void PropPanel::ShowCollection() {
  const float secondsLeft = World().GetRecv().at(dicP);
  SetText(node(), kButtonLabel, "领取");
  SetInteractable(node(), kButton, secondsLeft <= 0);
  // During the wait only the countdown is written. The reward and its handlers follow with the
  // first redraw after the time has run out.
  if (secondsLeft > 0) return timeTS->SetText(fmt::format("剩余{}秒", ToInt(secondsLeft)));

  const C_prop_recv& offer = Tables().propRecv[dicP];
  ShowPrice(node(), "xhT", Cost(dicP, offer.value));
  // Replaces the text that ShowPrice has just written, because the amount is gained here and not
  // paid.
  SetText(node(), "xhT", fmt::format("+{}", offer.value));
  SetText(node().Child(kAdvertButton), "Text", fmt::format("{}倍领取", offer.ads_eff));
  BindButton(node(), kButton, [this, amount = offer.value] { Collect(amount); });
  // The multiplied amount is fixed now and paid out by the advert's callback: an offer of 100 at a
  // factor of 3 collects 300.
  BindButton(node(), kAdvertButton, [this, amount = Multiply(offer.value, offer.ads_eff)] {
    WatchAdvert(stat_event::kProduction, [this, amount] { Collect(amount); });
  });
}

void PropPanel::Collect(int amount) {
  World().SetAttribute(dicP, amount);
  Toast(fmt::format("{}+{}", C_Enume::ResourceName(dicP), amount));
  // Has to come before InitUI, which reads the collection timers to choose between the button and
  // the countdown.
  World().SetRecv(dicP);
  InitUI(dicP);
  View().InitDownPanel_HD();
  View().UpdateDown();
}

// Idle unless the countdown is visible. The text can lag behind by up to the redraw interval, as
// the seconds left are read only in InitUI.
void PropPanel::OnFrame(float seconds) {
  if (!timeTS->node().IsActive()) return;
  if (dicTime <= 0) return InitUI(dicP);
  dicTime -= seconds;
}

}  // namespace quillon

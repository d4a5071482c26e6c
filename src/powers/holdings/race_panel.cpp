// A race's row: its trait, its growth towards the next being, and the two things that can be bought for it.

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "powers/holdings/peoples_panel.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/price.h"
#include "ui/kit/progress.h"
#include "ui/messages/tips_control.h"
#include "world/economy/improvements.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

constexpr int kNoNextLevel = -1;

}  // namespace

void RacePanel::InitUI() {
  SetText(node(), "tsT", C_Enume::GetTSTips(C_Enume::promptKind::种族));
  // Folds the members as well, so buying something for a race closes the open one.
  ShowPeoples(Count(World().race));
}

BeingList RacePanel::Members(int people) const { return World().GetRace_Npc(World().race.Nth(people).id); }

void RacePanel::ShowPeople(int people, const Node& row) {
  const D_Race& race = World().race.Nth(people);
  ShowHeading(people, row, ImageManager::GetRace(race), "slBtn");
  // A race without beings has nothing to unfold, so its button is hidden.
  SetActive(row, "slBtn", !Members(people).empty());
  SetText(row, "nameT", Plain(race.name));
  SetText(row, "expT", fmt::format("规模: {}/{}", race.exp, race.NextExp()));
  ShowProgress(row, "Growth", race.exp, race.NextExp());

  // Whether the race can be developed is passed in separately, so the price display follows the
  // same rule set as the purchase and not a test of its own.
  ShowPrice(row, "Btn/fz_xhT", DevelopmentPrice(race), CanDevelop(race));
  BindButton(row, "Btn", [this, &race] {
    // Develop both checks and carries out the purchase; on false the row stays as it is.
    if (!Develop(race)) return Toast("灵魂 不足");
    InitUI();
    View().UpdateDown();
  });

  // The table is indexed by the race's trait first and by the trait's level second.
  const C_race_charl& trait = Tables().raceCharl[race.raceChar][race.char_level];
  const bool atTop = trait.up_next == kNoNextLevel;
  SetText(row, "xgT", fmt::format("{}{}%", C_Enume::AttributeName(race.raceChar), trait.effect_value));
  SetText(row, "levelT", atTop ? "等级:max" : fmt::format("等级:{}", race.char_level));
  // At the top level the button is hidden together with the price inside it, so filling and
  // binding them below has no visible effect.
  SetActive(row, "levelBtn", !atTop);
  const Cost price(trait.up_cost);
  ShowPrice(row, "levelBtn/sj_xhT", price);
  BindButton(row, "levelBtn", [this, id = race.id, price] {
    if (!PayOrRefuse(price)) return;
    View().UpdateDown();
    // The level rises only after payment, and before InitUI so that the redrawn row shows the new
    // effect and the next price. The id is captured by value, and the world looks the race up by
    // it.
    World().SetCharLevel(id);
    InitUI();
  });
}

}  // namespace quillon

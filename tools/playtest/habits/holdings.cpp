// Blessed lands, treasures and spirit foods: made when they can be spared, and handed to the best who can use them.
#include <numeric>

#include "engine/core/arithmetic.h"
#include "playtest/habits/habits.h"
#include "playtest/habits/judgement.h"
#include "playtest/sensible_player.h"
#include "world/being/creation.h"
#include "world/being/verdicts.h"
#include "world/economy/improvements.h"

namespace quillon {
namespace {

using C_Enume::buildKind;
using C_Enume::road_item;

// Left without a body, so Tend compiles only for a type that has its own specialisation below.
// Each one supplies the names of button, panel and recipient list together with the readings Tend
// decides by.
template <class Thing>
struct Ledger;

template <>
struct Ledger<D_Cave> {
  static constexpr const char* kButton = "btn_cave";
  static constexpr const char* kPanel = "SecretPanel";
  static constexpr const char* kRecipients = "fdcyScroll";
  static const C_Cave_level& Level(const D_Cave& land) { return Tables().caveLevel[land.level]; }
  static const D_Npc* Holder(const D_Cave& land) { return D_Main::GetCave_Npc(land); }
  static int Worth(const D_Cave& land) { return land.value; }
  // One of the texts PressBeside finds the row by, so it has to read as the panel words it: a
  // trait X with value 12 gives "X+12%".
  static std::string Effect(const D_Cave& land) {
    return fmt::format("{}+{}%", Tables().caveChar[land.charID].name, land.value);
  }
};

template <>
struct Ledger<D_Goods> {
  static constexpr const char* kButton = "btn_equip";
  static constexpr const char* kPanel = "SpotPanel";
  static constexpr const char* kRecipients = "lbcyScroll";
  static const C_equip_level& Level(const D_Goods& treasure) { return Tables().equipLevel[treasure.level]; }
  static const D_Npc* Holder(const D_Goods& treasure) { return World().npcList.Find(treasure.npcID); }
  static int Worth(const D_Goods& treasure) { return treasure.att; }
  static std::string Effect(const D_Goods& treasure) { return std::to_string(treasure.att); }
};

// Finds the thing's row by its texts, presses the named button in it, and runs then while the
// visit is still going on. That is what lets Tend pick a recipient from the list the press brings
// up.
template <class Thing>
void PressBeside(SensiblePlayer& player, const Thing& thing, const char* button, const std::function<void()>& then) {
  using Its = Ledger<Thing>;
  const D_Npc* holder = Its::Holder(thing);
  std::vector<std::string> texts{thing.name, Its::Effect(thing)};
  // A held thing is looked up with its holder's name as well, which tells it from another of the
  // same name and effect.
  if (holder) texts.push_back(holder->name + " 持有");
  player.Visit(Its::kButton, Its::kPanel, [&] {
    player.Press(player.Row(fmt::format("{}/Scroll", Its::kPanel), texts).Child(button));
    then();
  });
}

// Returns whether there was anything to do for it.
template <class Thing>
bool Tend(SensiblePlayer& player, const Thing& thing) {
  using Its = Ledger<Thing>;
  const auto& level = Its::Level(thing);
  // A gift stirs envy, which what beings make for themselves is not worth.
  const bool isPrecious = level.kind != C_Enume::goods_kind::后天宝物;
  // Poor means below the middle of the level's range: for 10 to 20 the middle is 15, so 14 is poor
  // and 15 is not. This is worked out for every thing, so each level row needs both bounds.
  const bool isPoor = Its::Worth(thing) < std::midpoint(level.value.at(0), level.value.at(1));
  if (!Its::Holder(thing)) {
    // An unheld thing is either granted or left alone. It is never upgraded or re-rolled before
    // somebody holds it.
    if (!isPrecious || !MostPromising([&](auto& npc) { return IsFavoured(npc) && Verdicts::WouldTake(npc, thing); }))
      return false;
    // Relies on the test above having found a taker: BestRow can return null, and here its row is
    // used at once.
    PressBeside(player, thing, "Btn", [&] { player.Press(player.BestRow(Its::kRecipients)->Child("Btn")); });
    player.journal.CountUse("holding granted");
  } else if (CanSpare(Cost(level.upg_cost), isPrecious ? Priority::Useful : Priority::Minor)) {
    // A precious thing is upgraded when the stock holds twice the price, any other only at five
    // times. With a price of 100 that means 200 against 500.
    PressBeside(player, thing, "upBtn", [&] { player.journal.CountUse("holding upgraded"); });
  } else if (isPrecious && isPoor && CanSpare(Cost(level.upd_cost), Priority::Minor)) {
    // Reached only when the upgrade cannot be spared, which includes an empty upgrade cost, since
    // CanSpare refuses that. A poor thing that can be upgraded is therefore upgraded first.
    PressBeside(player, thing, "czBtn", [&] { player.journal.CountUse("holding re-rolled"); });
  } else {
    return false;
  }
  return true;
}

// Stops at the first thing acted on, so a look makes at most one change per collection, earlier
// entries come first, and the loop does not go on over the collection after a visit.
void TendOne(SensiblePlayer& player, const auto& things) {
  for (const auto& thing : things) {
    if (Tend(player, thing)) return;
  }
}

void Create(SensiblePlayer& player, int kind, int road, const char* button, const char* form) {
  // The road is a hard condition; the price must be in stock twice over.
  if (!World().HasRoad(road) || !CanSpare(CreationCost(kind), Priority::Useful)) return;
  player.Visit(button, "Word_XQ", [&] {
    player.Press("Word_XQ/Btn");
    // Has to run inside the visit, because GiveAway works on the form that the press before it
    // opens.
    GiveAway(player, form);
  });
  player.journal.CountUse("holding created");
}

// The beings within three levels of the highest: the list feeds them in that order.
int WorthyAndUnfed(const D_Food& food) {
  constexpr int kLevelsBelow = 3;
  int highest = 0;
  // The dead count as level 0 here and are left out again below, so with nobody alive the result
  // is 0. With a highest level of 9, the living of level 6 and above are counted.
  for (const D_Npc& npc : World().npcList) highest = std::max(highest, npc.IsAlive() ? npc.Level : 0);
  return ToInt(std::ranges::count_if(World().npcList, [&](const D_Npc& npc) {
    return npc.IsAlive() && npc.Level >= highest - kLevelsBelow && !npc.HasEaten(food.id);
  }));
}

}  // namespace

// The form must already be open; Create and the harvest of a gestation both call this right after
// opening one.
void GiveAway(SensiblePlayer& player, const std::string& form) {
  player.Press(form + "/Btn_cy");
  if (Node* row = player.BestRow("CreatPanel/Scroll")) return player.Press(row->Child("Btn"));
  // With nobody to choose, the list is closed first and the form is then confirmed without a
  // recipient.
  player.Press("CreatPanel/Btn_Close");
  player.Press(form + "/Btn");
}

void CreateHoldings(SensiblePlayer& player) {
  Create(player, buildKind::法宝, road_item::炼器之道, "WordPanel/Btn_lb", "CreatGoodsPanel");
  Create(player, buildKind::福地, road_item::风水之道, "WordPanel/Btn_FD", "CreatCavePanel");
}

void TendHoldings(SensiblePlayer& player) {
  TendOne(player, World().goods);
  TendOne(player, World().dCave);
}

void FeedTheFavoured(SensiblePlayer& player) {
  // Goes by position because the panel's rows are addressed by it.
  for (size_t position = 0; position < World().food.size(); ++position) {
    const D_Food& food = World().food.Nth(position);
    // Once all the worthy have eaten this food the count is 0 and the food is passed over, so the
    // same feast is not given again.
    if (!CanSpare(FoodPrice(food), Priority::Minor) || WorthyAndUnfed(food) == 0) continue;
    // Spends at most a fifth of what the stock could buy: with 7 unfed and stock for 20 units, it
    // orders min(7, 20 / 5) = 4.
    const int helpings = std::min(WorthyAndUnfed(food), AffordableUnits(food) / static_cast<int>(Priority::Minor));
    player.Visit("btn_lw", "FoodPanel", [&] {
      // Two foods may bear one name.
      const std::string row = fmt::format("FoodPanel/item[{}]/", position);
      // Helpings already in store are handed out before more are bought.
      if (food.num == 0) {
        player.Fill(row + "InputField", std::to_string(helpings));
        player.Press(row + "scBtn");
      }
      player.Press(row + "cyBtn");
      player.Press("NpcListPanel/Btn_cy");
      player.Press("NpcListPanel/Btn_Close");
    });
    // One feast a look; the foods after it wait for a later one.
    return player.journal.CountUse("feast");
  }
}

}  // namespace quillon

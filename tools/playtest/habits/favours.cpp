// Heaven's favours go to the most promising beings, since only they can outlive their lifespan.
#include "playtest/habits/habits.h"
#include "playtest/habits/judgement.h"
#include "playtest/sensible_player.h"
#include "ui/beings/being_rows.h"
#include "world/project/contest.h"
#include "world/project/interventions.h"

namespace quillon {
namespace {

using C_Enume::figure_prop;
using C_Enume::Func_Item;
using C_Enume::prop_item;

bool IsWorthAStep(const D_Npc& npc, int talent) {
  const int price = GrantPrice(npc, talent);
  return price > 0 && CanSpare({prop_item::本源, price}, Priority::Trickle);
}

// One being at a time: its 根骨 to the limit, then its 悟性.
int NextTalent(const D_Npc& npc) {
  if (GrantPrice(npc, figure_prop::根骨) > 0) return figure_prop::根骨;
  return GrantPrice(npc, figure_prop::悟性) > 0 ? figure_prop::悟性 : 0;
}

// Returns whether one was empty and could be filled.
bool FillASlot(SensiblePlayer& player, const char* button, const std::string& panel, const IntMap& slots, int count) {
  const auto isSeated = [&](const D_Npc& npc) {
    return std::any_of(slots.begin(), slots.end(), [&](const auto& slot) { return slot.second == npc.id; });
  };
  const auto seated = std::ranges::count_if(World().npcList, [&](auto& npc) { return npc.IsAlive() && isSeated(npc); });
  if (seated >= count || !MostPromising(std::not_fn(isSeated))) return false;
  player.Visit(button, panel, [&] {
    player.Press(panel + "/addImg");
    player.Press(player.BestRow(panel + "/xqPanel/Scroll")->Child("Btn"));
  });
  return true;
}

}  // namespace

void GrantTalents(SensiblePlayer& player) {
  if (!HasPower(Func_Item::天赐)) return;
  const D_Npc* pupil = MostPromising(NextTalent);
  if (!pupil || !IsWorthAStep(*pupil, NextTalent(*pupil))) return;
  const int talent = NextTalent(*pupil);
  player.Visit("Arc/btn_tc", "RewardPanel", [&] {
    player.Fill("RewardPanel/FindPanel/InputField", pupil->name);
    player.Press("RewardPanel/FindPanel/BtnNPC");
    Node* found =
        player.ScrollUntil("RewardPanel/Scroll", fmt::format("item:{}根骨:{}", pupil->name, Aptitude(*pupil)));
    if (!found) Fail("The grants have no row for {}", pupil->name);
    const Node& row = *found;
    for (int before = -1; before != pupil->GetProp(talent) && IsWorthAStep(*pupil, talent);) {
      before = pupil->GetProp(talent);
      player.Press(row.Child(talent == figure_prop::根骨 ? "Btn" : "Btn1"));
      player.journal.CountUse(Func_Item::天赐);
    }
  });
}

void Watch(SensiblePlayer& player) {
  if (FillASlot(player, "Arc/btn_gz", "EyePanel", World().loock, World().MasterGrade().look_count)) {
    player.journal.CountUse(Func_Item::天眼);
  }
}

void ChooseTheFated(SensiblePlayer& player) {
  D_Main& world = World();
  if (!world.HasRoad(C_Enume::road_item::气运之道)) return;
  if (FillASlot(player, "btn_fate", "FatePanel", world.fate, Tables().wordLevel[world.Get_Word_Level()].fate_count)) {
    player.journal.CountUse("child of fortune");
  }
}

// The three contests in turn, as far as they have their contenders.
void HoldContests(SensiblePlayer& player) {
  const D_Main& world = World();
  if (!HasPower(Func_Item::天命) || world.tm.t > world.nTime) return;
  const C_weird_kind* contest = nullptr;
  for (const C_weird_kind& option : Tables().weirdKind) {
    const bool isOpen = DestinyContest::Contenders(world, option.kind) >= option.count_lmt;
    if (isOpen && (!contest || option.kind == world.tm.k + 1)) contest = &option;
  }
  if (!contest) return;
  player.Visit("Arc/btn_tm", "DestinyPanel", [&] {
    player.Press(fmt::format("DestinyPanel/BtnPanel/item:{}/Btn", contest->name));
    while (!Player::IsShown("DestinyPanel/Btn_close")) player.Press("DestinyPanel/xqPanel/Btn");
    player.Press("DestinyPanel/Btn_close");
  });
  player.journal.CountUse(Func_Item::天命);
}

// A rarer element opens more skills, to a being that still looks for them.
void VaryElements(SensiblePlayer& player) {
  const D_Npc* pupil = MostPromising([](const D_Npc& npc) {
    return npc.isGW && IsFavoured(npc) && CanSpare(Cost(Tables().elemItem[npc.elem].vary_cost), Priority::Useful);
  });
  if (!pupil) return;
  // Two beings may bear one name, and only one of them has this element.
  player.PressInRow("btn_npc", "NPCPanel", {pupil->name, ElementName(pupil->elem)}, "Btn_elem");
  player.journal.CountUse("element varied");
}

}  // namespace quillon

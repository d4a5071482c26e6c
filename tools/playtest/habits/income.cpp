// Income comes first: whatever lies about is picked up, and production is raised as soon as it can be.
#include "playtest/habits/habits.h"
#include "playtest/habits/judgement.h"
#include "playtest/sensible_player.h"
#include "world/economy/improvements.h"

namespace quillon {

using C_Enume::prop_item;

void PickUp(SensiblePlayer& player) {
  Node* found = Player::Find("PickUp/Btn");
  // The button can be present and still not be tappable, so both are checked.
  if (!found || !Player::CanTap(*found)) return;
  player.Tap(*found);
  // This habit taps directly instead of going through Visit, so it clears the popups itself before
  // it ends.
  player.AnswerPopups();
  player.journal.CountUse("pick-up");
}

void CollectChaos(SensiblePlayer& player) {
  if (!Player::IsShown("DownPanel/hd/hd")) return;
  player.Visit("DownPanel/hd", "PropPanel", [&] { player.Press("PropPanel/Btn"); });
}

void RaiseProduction(SensiblePlayer& player) {
  constexpr std::pair<int, const char*> kButtons[] = {
      {prop_item::灵元, "DownPanel/ly"}, {prop_item::本源, "DownPanel/by"}, {prop_item::灵魂, "DownPanel/lh"}};
  for (const auto& [resource, button] : kButtons) {
    // A resource without an upgrade price becomes an empty cost, which CanSpare refuses. The test
    // is repeated for each resource, so it sees what the upgrade before it has left in stock.
    if (!CanSpare(ProductionUpgradePrice(resource).value_or(Cost()), Priority::Urgent)) continue;
    player.Visit(button, "PropPanel", [&] { player.Press("PropPanel/Btn"); });
    player.journal.CountUse("production level");
  }
}

}  // namespace quillon

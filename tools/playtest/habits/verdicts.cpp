// Heaven's sterner powers, each kept for the case in which it pays.
#include "world/being/verdicts.h"

#include "playtest/habits/habits.h"
#include "playtest/habits/judgement.h"
#include "playtest/sensible_player.h"
#include "world/project/interventions.h"

namespace quillon {
namespace {

using C_Enume::figure_prop;
using C_Enume::Func_Item;
using C_Enume::road_item;

void PassVerdict(SensiblePlayer& player, const char* button, const char* list, const D_Npc& npc) {
  player.Visit(button, "NpcListPanel", [&] { player.Press(player.Row(list, {npc.name}).Child("Btn")); });
}

// The share by which the world's power would grow if every being had that much more 敬畏.
double GainFromReverence(int more) {
  constexpr int kMostReverence = 1000;
  double lent = 1;
  double gained = 0;
  for (const D_Npc& npc : World().npcList) {
    const double power = npc.IsAlive() ? static_cast<double>(npc.GetAtt()) : 0;
    lent += power * Reverence(npc);
    gained += power * std::min(more, kMostReverence - Reverence(npc));
  }
  return gained / lent;
}

}  // namespace

void Reincarnate(SensiblePlayer& player) {
  if (!World().HasRoad(road_item::轮回之道)) return;
  // A life is cheaper than the grants that would make another as gifted.
  const D_Npc* pupil = MostPromising(std::not_fn(IsFavoured));
  const D_Npc* dead = MostPromisingDead([&](const D_Npc& npc) {
    return (!pupil || Aptitude(npc) > Aptitude(*pupil)) && CanSpare(Verdicts::RebirthPrice(npc), Priority::Urgent);
  });
  if (!dead) return;
  player.PressInRow("LeftPanel/Btn_lh", "LHPanel", {dead->name, dead->LevelRow().name}, "Btn");
  player.journal.CountUse("rebirth");
}

// 业力 slows cultivation, which matters to those who still have far to go.
void Punish(SensiblePlayer& player) {
  constexpr int kHeavyKarma = 40;
  if (!HasPower(Func_Item::天罚)) return;
  const D_Npc* sinner = MostPromising([](const D_Npc& npc) {
    return npc.GetProp(figure_prop::业力) >= kHeavyKarma && npc.Level < C_Enume::figure_level::圣人 &&
           IsFavoured(npc) && CanSpare(Verdicts::PunishmentPrice(npc), Priority::Useful);
  });
  if (!sinner) return;
  PassVerdict(player, "Arc/btn_tf", "tfScroll", *sinner);
  player.journal.CountUse(Func_Item::天罚);
}

// A mortal with little 敬畏 lends the world little of its power, and its treasures serve better in other hands.
void Smite(SensiblePlayer& player) {
  constexpr int kDefiant = 400;
  if (!HasPower(Func_Item::天诛)) return;
  const D_Npc* rebel = MostPromising([](const D_Npc& npc) {
    return Reverence(npc) < kDefiant && !npc.goods.empty() && !IsFavoured(npc) &&
           CanSpare(Verdicts::SmitingPrice(npc), Priority::Useful);
  });
  if (!rebel) return;
  PassVerdict(player, "Arc/btn_tz", "tzScroll", *rebel);
  player.journal.CountUse(Func_Item::天诛);
}

void StartCalamities(SensiblePlayer& player) {
  constexpr double kWorthwhileGain = 0.05;
  if (!HasPower(Func_Item::天劫) || World().robTime >= World().nTime) return;
  const Calamity next = Calamity::Next();
  if (!next.IsAffordable() || GainFromReverence(next.years * next.reverence) < kWorthwhileGain) return;
  player.Visit("Arc/btn_tj", "RobPanel", [&] { player.Press("RobPanel/Btn"); });
  player.journal.CountUse(Func_Item::天劫);
}

// Whatever makes every breakthrough yield the most power.
void SetRules(SensiblePlayer& player) {
  if (!World().HasRoad(road_item::规则之道)) return;
  const auto power = [](const C_rule_opt& option) { return option.result.Get(figure_prop::战力加成); };
  for (const C_rule_item& rule : Tables().ruleItem) {
    const auto& options = Tables().ruleOpt[rule.id];
    for (const C_rule_opt& option : options) {
      if (power(option) <= power(options[World().GetRule(rule.id)])) continue;
      player.Visit("btn_rule", "RulePanel",
                   [&] { player.Press(fmt::format("RulePanel/item:{}/Option:{}", rule.name, option.name)); });
      player.journal.CountUse("rule");
    }
  }
}

}  // namespace quillon

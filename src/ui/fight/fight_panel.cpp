/*
 * Runs one fight from its opening to its result. InitUI shows both sides, keeps the caller's
 * callback and binds the buttons. Fighting hands the clash a closure that picks Win or Lose, ends
 * the scene and closes the panel, while Flee takes its own way out. Results reach the caller
 * through Report, which empties the callback before running it, so it cannot run twice.
 */
#include "ui/fight/fight_panel.h"

#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "foundation/toolkit/number_text.h"
#include "ui/animation/animal_item.h"
#include "ui/kit/children.h"
#include "ui/messages/tips_control.h"
#include "ui/messages/tips_panel.h"
#include "world/fight/game_fun.h"
#include "world/fight/other_worlds.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

void ShowSide(const Node& side, std::string_view name, int64_t power) {
  SetText(side, "nameT", Plain(name));
  SetText(side, "attT", "攻击:" + GameScript::Value_Int_AddUnit(power));
}

}  // namespace

void FightPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("selfPanel", selfPanel);
  fields.Reference("otherPanel", otherPanel);
  fields.Reference("xqPanel", xqPanel);
  fields.Reference("btn_yes", btn_yes);
  fields.Reference("btn_close", btn_close);
  fields.Reference("tipsT", tipsT);
  fields.Reference("nAnimal", nAnimal);
}

void FightPanel::InitUI(const std::optional<std::string>& drName, int64_t enemyAtt, bool showFlee,
                        FightControl::FightType nType, OverBack back) {
  dicBack = std::move(back);
  xqPanel->SetActive(false);
  nAnimal->node().SetActive(false);

  ShowSide(*otherPanel, drName ? *drName : DrawWorldName(), enemyAtt);
  World().SetWordNumber();
  // Read once and captured by the closure below, so the fight is settled on the very number the
  // player was shown.
  const int64_t myAtt = World().GetAtt();
  ShowSide(*selfPanel, World().name, myAtt);
  SetText(*tipsT, ".", "");

  const auto settle = [=, this] {
    // Conquest is won whatever the powers are; exploration leaves it to AttWin.
    const bool won = nType == FightControl::FightType::征服 || GameFun::AttWin(myAtt, enemyAtt);
    // The scene has no way out of its own, so it must end whatever the result runs into.
    Guard([=, this] { won ? Win() : Lose(); });
    FightControl::nInstace->over();
    Close();
  };
  BindButton(*btn_yes, ".", [=, this] {
    // Unlike Close, this does not run OnClose, which would lift the suspension of time before the
    // clash is over.
    Hide();
    nAnimal->node().SetActive(true);
    nAnimal->InitGame(settle);
  });
  BindButton(*btn_close, ".", [this] { Flee(); });
  btn_close->SetActive(showFlee);
  Show();
}

void FightPanel::Win() {
  const int gain = FightStake();
  ShowNotice("战斗胜利", fmt::format("获得界元:{}", gain));
  World().SetWordExp(gain);
  Report(C_Enume::AttResult::打赢);
}

void FightPanel::Lose() {
  // Taken before the callback runs, while the balance is read after it. With a stake of 50 and 30
  // left, 30 is lost; with nothing left, nothing is deducted.
  const int stake = FightStake();
  Report(C_Enume::AttResult::打输);
  const int loss = std::min(stake, World().GetWordExp());
  if (loss <= 0) return ShowNotice("战斗失败", "战斗失败");
  ShowNotice("战斗失败", fmt::format("失去界元:{}", loss));
  World().SetWordExp(-loss);
}

void FightPanel::Flee() {
  if (!World().HasRoad(C_Enume::road_item::空间之道)) {
    SetText(*tipsT, ".", "解锁 空间之道后 才可逃离");
    return Toast("未解锁:空间之道");
  }
  FightControl::nInstace->flee();
  Close();
  Report(C_Enume::AttResult::逃离);
}

void FightPanel::Report(int result) {
  if (const OverBack back = std::exchange(dicBack, nullptr)) back(result);
}

}  // namespace quillon

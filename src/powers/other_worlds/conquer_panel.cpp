/*
 * Presents the next world to conquer and leads the player through the fight for it. InitUI asks
 * for the target; if there is none, it shows the galaxy as finished and moves on to the next one.
 * A fight closes the panel, and its result comes back through a callback that records a win and
 * opens the panel again on whatever target is next.
 */
#include "powers/other_worlds/conquer_panel.h"

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/number_text.h"
#include "powers/other_worlds/galaxy_panel.h"
#include "ui/fight/fight_control.h"
#include "ui/kit/children.h"
#include "ui/kit/progress.h"
#include "ui/messages/tips_control.h"
#include "world/fight/other_worlds.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

// What the developers' button does; the scene never shows it.
void ConquerFirstGalaxy() {
  constexpr int kFirstWorld = 100;
  constexpr int kLastWorld = 198;
  Toast("还没有征服的星域！");
  // Both ends are included, so 99 worlds are marked as conquered.
  for (int id = kFirstWorld; id <= kLastWorld; ++id) World().SetConquer(id);
}

// A galaxy without an entry in the table counts as having no worlds.
int CountWorlds(int galaxyID) {
  const auto* worlds = Tables().galaxyWorld1.Find(galaxyID);
  return worlds ? Count(*worlds) : 0;
}

}  // namespace

const C_galaxy_world* ConquerPanel::GetID() { return NextConquest(); }

void ConquerPanel::InitUI() {
  if (const C_galaxy_world* target = GetID()) return ShowTarget(*target);
  View().ShowBtnZF();
  ShowFinished();
  // The last galaxy has no successor in the table, and the finished display then stays up.
  if (const int next = World().galaxy + 1; Tables().galaxyItem.contains(next)) {
    World().Setgalaxy(next);
    View().UpdateGalaxy();
    // Draws the panel again for the galaxy just entered, replacing the finished display. The tip
    // below still follows once this inner call returns.
    InitUI();
  }
  View().ShowTips("该星域已征服完毕！前往其他星域！");
}

void ConquerPanel::ShowTarget(const C_galaxy_world& target) {
  // The progress is the target's distance from the galaxy's first world: with a start of 100,
  // target 137 means 37 conquered. This relies on ids without gaps and on conquest in their order.
  ShowGalaxy(target.id - Tables().galaxyItem[target.galaxy].start_world, CountWorlds(target.galaxy));
  SetText(node(), "nameT", target.name);
  SetText(node(), "attT", "战力:" + GameScript::Value_Int_AddUnit(target.power));
  SetText(node(), "xhT", fmt::format("界元:+{} (升级世界等级)", FightStake()));
  SetActive(node(), "xhT", true);

  // Equal strength is enough to be allowed to fight.
  const bool strongEnough = World().GetAtt() >= target.power;
  SetActive(node(), "Btn", strongEnough);
  SetActive(node(), "TooWeak", !strongEnough);
  SetActive(node(), "Finished", false);
  // The target is copied into the handler, which runs long after this call has returned.
  BindButton(node(), "Btn", [this, target] { Fight(target); });
  SetText(node(), "zfBtn/Text", fmt::format("征服:{}", target.galaxy - 1));
  BindButton(node(), "zfBtn", ConquerFirstGalaxy);
}

void ConquerPanel::ShowFinished() {
  const int total = CountWorlds(World().galaxy);
  ShowGalaxy(total, total);
  SetText(node(), "nameT", "万界归一");
  SetText(node(), "attT", "已无敌手");
  for (const char* child : {"Btn", "xhT", "TooWeak"}) SetActive(node(), child, false);
  SetActive(node(), "Finished", true);
}

void ConquerPanel::ShowGalaxy(int conquered, int total) {
  ShowSpiral(node(), "Spiral", World().galaxy);
  SetText(node(), "galaxyT", Tables().galaxyItem[World().galaxy].name);
  SetText(node(), "scheduleT", fmt::format("{}/{}", conquered, total));
  ShowProgress(node(), "Progress", World().GetZF_JD(World().galaxy));
  SetText(node(), "ownT", "本界战力:" + GameScript::Value_Int_AddUnit(World().GetAtt()));
}

// Closes the panel for the length of the fight. The callback keeps only the id and reopens the
// panel whatever the result, so after a loss the same world can be tried again.
void ConquerPanel::Fight(const C_galaxy_world& target) {
  Close();
  const auto back = [this, id = target.id](int result) {
    if (result == C_Enume::AttResult::打赢) {
      LogDebug("Conquered world {}", id);
      // Recorded before InitUI, which would otherwise offer the beaten world once more.
      World().SetConquer(id);
    }
    Show();
    InitUI();
  };
  FightControl::nInstace->ShowMeet(target.name, target.power, FightControl::FightType::征服, back, false);
}

}  // namespace quillon

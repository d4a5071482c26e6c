/*
 * Draws the calamity dialog in one of two states, picked by comparing the world's current year
 * with the year in which the calamity ends, and starts the next one on demand. Each draw reads the
 * world anew, so a successful start needs only a redraw for the button to give way to the progress
 * bar. The view is refreshed after that, and the animation starts last.
 */
#include "powers/heaven/rob_panel.h"

#include "engine/scene/fields.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/progress.h"
#include "ui/messages/tips_control.h"
#include "world/project/interventions.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {

void RobPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("nBody", nBody);
  fields.Reference("nAnimal", nAnimal);
}

void RobPanel::InitUI() {
  const D_Main& world = World();
  const Calamity next = Calamity::Next();
  // The end year itself no longer counts: at nTime 120 and robTime 150 there are 30 years left, at
  // 150 the start button is back.
  const bool running = world.nTime < world.robTime;
  SetActive(node(), "Progress", running);
  SetActive(node(), "xhT", !running);
  SetActive(node(), "Btn", !running);
  if (running) {
    const int64_t left = int64_t{world.robTime} - world.nTime;
    SetText(*nBody, ".", fmt::format("正在进行第 {} 次量劫\n\n剩余：{} 年", world.robNumber, left));
    // The bar fills with the years gone by: with a span of 100 and 30 left it stands at 70 of 100.
    return ShowProgress(node(), "Progress", next.years - left, next.years);
  }
  SetText(*nBody, ".",
          fmt::format("已发动第 {} 次量劫\n\n量劫期间，每年增加生灵敬畏:{} 持续{}年", world.robNumber, next.reverence,
                      next.years));
  SetText(node(), "xhT", fmt::format(fmt::runtime(next.IsAffordable() ? "{}" : "<color=red>{}</color>"), next.price));
  SetSprite(node(), "xhT/icon", ImageManager::GetResource(C_Enume::prop_item::劫力));
  BindButton(node(), "Btn", [this] { StartCalamity(); });
}

void RobPanel::StartCalamity() {
  const Calamity calamity = Calamity::Next();
  // A refused start returns before any redraw, so the panel keeps offering the same terms.
  if (!calamity.Start()) return Toast(fmt::format("劫力不足 需: {}", calamity.price));
  InitUI();
  Toast(fmt::format("量劫发动成功，将持续:{} 年", calamity.years));
  View().UpdateDown();
  View().Show_TJ_Animal();
  nAnimal->InitGame();
  nAnimal->node().SetActive(true);
}

}  // namespace quillon

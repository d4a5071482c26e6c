/*
 * Shows one being at a time as a draft, either drawn for the player or copied from the front of
 * the newborn queue. isCreatNumber tells the two apart and must be set before Begin, which words
 * and binds the form by it. Confirm moves the draft into the world and closes; OnClose then
 * removes the newborn and opens the next, so the queue empties itself.
 */
#include "powers/creation/creat_npc_panel.h"

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "foundation/toolkit/game_script.h"
#include "services/channel/chnl_control.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/item_btn.h"
#include "world/being/creation.h"
#include "world/being/draws.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using C_Enume::figure_prop;

}  // namespace

void CreatNpcPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("titleT", titleT);
}

void CreatNpcPanel::Map_Creat() {
  isCreatNumber = true;
  Begin(DrawCreatedBeing(), false);
}

void CreatNpcPanel::Race_Creat() {
  if (IsShow() || World().newborns.empty()) return;
  isCreatNumber = false;
  // This is a copy. The entry stays at the front of the queue until OnClose removes it.
  Begin(World().newborns.front().npc, World().newborns.front().zdClose);
}

void CreatNpcPanel::Begin(D_Npc npc, bool zdClose) {
  npc_ = std::move(npc);
  ShowAfresh();
  titleT->SetText(IsNewborn() ? "出现生灵" : "创建生灵");
  SetText(node(), "Btn/Text", IsNewborn() ? "确定" : "投放");
  SetActive(node(), "sjBtn", !IsNewborn());
  CountDown(zdClose);
  BindButton(node(), "Btn", [this] { Confirm(); });
  BindButton(node(), "sjBtn", [this] {
    npc_->name = GameScript::RandomName(npc_->sex);
    showProp();
  });
  BindButton(node(), "Btn_AD", [this] {
    // The countdown stops before the advert, so the form cannot confirm itself meanwhile. Nothing
    // starts it again for this being.
    CountDown(false);
    Reroll(stat_event::kBeingReroll, [this] { Redraw(); });
  });
  showProp();
}

void CreatNpcPanel::showProp() {
  const D_Npc& npc = *npc_;
  const C_figure_char& trait = npc.Get_C_Char();
  ShowName(npc.name);
  SetSprite(node(), "Portrait", ImageManager::GetFigure(npc));
  SetText(node(), "genderT",
          GetGender(npc.sex) + (npc.race > 0 ? " (" + Plain(World().GetRaceName(npc.race)) + ")" : ""));
  SetText(node(), "charT", fmt::format("{} ({})", trait.name, trait.desc));
  SetText(node(), "fgT", fmt::format("根骨:{}", npc.GetProp(figure_prop::根骨)));
  SetText(node(), "wxT", fmt::format("悟性:{}", npc.GetProp(figure_prop::悟性)));
  SetText(node(), "jwT", fmt::format("敬畏:{}", npc.GetProp(figure_prop::敬畏)));
}

void CreatNpcPanel::Redraw() {
  RandomProp(true, npc_->kind, *npc_);
  showProp();
  // Sent after the redraw, so the mail is given the being as it now stands. A being of the
  // player's own making gets none here.
  if (IsNewborn()) World().AddMail(C_Enume::CourseType::后天NPC诞生, *npc_, World().GetRaceName(npc_->race));
}

void CreatNpcPanel::Confirm() {
  // A refused name leaves the form open and the draft untouched.
  if (!TakeName(npc_->name)) return;
  // Moving the being out does not empty the optional, and OnClose relies on that to see that a
  // newborn was on the form.
  BringIntoWorld(std::move(*npc_), isCreatNumber);
  Close();
}

void CreatNpcPanel::OnClose() {
  FormControl::OnClose();
  // The order matters: the shown newborn leaves the queue before Race_Creat looks at its front, or
  // the same being would come up again. A close with no draft removes nothing.
  if (npc_ && IsNewborn() && !World().newborns.empty()) World().newborns.pop_front();
  npc_.reset();
  CountDown(false);
  Race_Creat();
}

void CreatNpcPanel::CountDown(bool running) {
  dicZDBtn = running;
  // Reset on stopping too, so each start has the full time.
  closeTime = C_Enume::zdCloseTime;
  UpdateCloseTime();
}

void CreatNpcPanel::UpdateCloseTime() const {
  SetText(node(), "closeTimeT", dicZDBtn ? fmt::format("{}秒后自动确定", ToInt(closeTime)) : "");
}

void CreatNpcPanel::OnFrame(float seconds) {
  if (!dicZDBtn) return;
  closeTime -= seconds;
  if (closeTime > 0) return UpdateCloseTime();
  // Before the press: a refused name is told once, and the next newborn starts a countdown of its own.
  CountDown(false);
  // Goes through the button, so running out of time does the same as a press.
  node().Get<itemBtn>("Btn").btnClick();
}

}  // namespace quillon

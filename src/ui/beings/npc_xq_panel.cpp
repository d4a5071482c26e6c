/*
 * Drives the detail window of one being: its contents, its tabs, the grant of a land and the
 * buttons for verdicts. ShowXPPanel fills the whole window, and a grant calls it again to show the
 * outcome. `back` holds what the opener wants run on closing, and CloseXQPanel takes it out and
 * runs it. The verdict buttons are bound to nodes that the caller supplies; their functions return
 * the price's amount, and a tap pays before it acts.
 */
#include "ui/beings/npc_xq_panel.h"

#include <algorithm>

#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "ui/beings/being_sheet.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/sound_control.h"
#include "ui/lists/report_ctrl.h"
#include "ui/messages/tips_control.h"
#include "ui/targets/set_cave_list_panel.h"
#include "world/being/verdicts.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using C_Enume::Func_Item;

constexpr int kPunishmentEffect = 1;

// On success the price is already spent, so a caller has to carry out the verdict after true and
// stop after false.
bool PayForVerdict(const Cost& price) {
  if (price.Pay()) return true;
  Toast(fmt::format("劫力不够,需 {}", price.Last().amount));
  return false;
}

bool GradeAllows(Func_Item power) { return std::ranges::count(World().MasterGrade().func_able, power) > 0; }

}  // namespace

void NPC_XQ_Panel::Describe(Fields& fields) {
  fields.Reference("reportCtrl", reportCtrl);
  fields.Reference("xqPanel", xqPanel);
  fields.Reference("xq_btn", xq_btn);
  fields.Reference("btn_gz", btn_gz);
  fields.Reference("caveListPanel", caveListPanel);
  fields.Reference("scroll_T", scroll_T);
  fields.Reference("scroll_fb", scroll_fb);
  fields.Reference("scroll_gf", scroll_gf);
  fields.Reference("scroll_lw", scroll_lw);
  fields.Reference("scroll_sx", scroll_sx);
  fields.Action("Btn_Close", [this] { Btn_Close(); });
  fields.Action("Btn_lc", [this] { Btn_lc(); });
  fields.Action("Btn_fb", [this] { Btn_fb(); });
  fields.Action("Btn_st", [this] { Btn_st(); });
  fields.Action("Btn_lw", [this] { Btn_lw(); });
  fields.Action("Btn_sx", [this] { Btn_sx(); });
}

void NPC_XQ_Panel::ShowXPPanel(D_Npc& npc, std::function<void()> uiBack) {
  // Replaces the callback of whoever opened the window before, so that closing answers only the
  // latest caller.
  back = std::move(uiBack);
  xqPanel->MoveToFront();
  xqPanel->SetActive(true);
  Btn_lc();
  reportCtrl->SetString(npc.GetMail());
  SetActive(*scroll_T, "tipT", npc.mail.empty());
  BeingSheet::ShowIdentity(*xqPanel, npc);
  ShowLand(npc);
  BeingSheet::ShowAttributes(*xqPanel, npc);
  BeingSheet::ShowCultivation(*xqPanel, npc);
  BeingSheet::ShowTreasures(*scroll_fb, npc);
  BeingSheet::ShowSkills(*scroll_gf, npc);
  BeingSheet::ShowFoods(*scroll_lw, npc);
  BeingSheet::ShowBonuses(*scroll_sx, npc);
}

void NPC_XQ_Panel::ShowLand(D_Npc& npc) {
  const Node& label = xqPanel->Child("cavesT");
  // Null when the being holds no land; the label is then blank and its icon hidden.
  const D_Cave* land = World().dCave.Find(npc.caveID);
  SetText(label, ".", land ? "福地(" + Plain(land->name) + ")" : "");
  SetActive(label, "icon", land != nullptr);
  if (land) SetSprite(label, "icon", ImageManager::GetCave(*land));
  // Only a living being without land can be offered one.
  SetActive(label, "cyBtn", !land && npc.IsAlive());
  BindButton(label, "cyBtn", [this, &npc] { OfferLands(npc); });
}

void NPC_XQ_Panel::OfferLands(D_Npc& npc) {
  // The clock may have run since the button was offered.
  if (!npc.IsAlive()) {
    Toast(Plain(npc.name) + " 已死亡");
    // Shows the being afresh, now with the seal of death and without the offer. Handing `back` on
    // keeps the opener's callback, which the call would otherwise replace.
    return ShowXPPanel(npc, back);
  }
  // Runs when a land is chosen. The grant comes before the redraw, so that the window already
  // shows the new land.
  const auto grant = [this, &npc](const D_Cave& land) {
    Verdicts::Grant(npc, land);
    ShowXPPanel(npc, back);
  };
  caveListPanel->InitReincarnation_Cave(grant, npc);
}

// The chosen tab's button is disabled and the other four enabled, which marks the current tab.
// Pages are compared by address, so `page` must be one of the five scroll nodes, or all of them
// end up hidden.
void NPC_XQ_Panel::ShowTab(std::string_view button, const Node& page) const {
  for (const std::string_view tab : {"Btn_lc", "Btn_fb", "Btn_st", "Btn_lw", "Btn_sx"}) {
    SetInteractable(node(), tab, tab != button);
  }
  for (const auto& each : {scroll_T, scroll_fb, scroll_gf, scroll_lw, scroll_sx}) each->SetActive(each.Get() == &page);
}

void NPC_XQ_Panel::CloseXQPanel() {
  xqPanel->SetActive(false);
  // `back` is emptied before the call, so the callback runs once. It may also open the window
  // again with a new callback, which nothing here clears afterwards.
  if (const auto closed = std::exchange(back, nullptr)) closed();
}

void NPC_XQ_Panel::Btn_Close() {
  PlayClick();
  CloseXQPanel();
}

int NPC_XQ_Panel::GetReincarnation(const D_Npc& npc) { return Verdicts::RebirthPrice(npc).Last().amount; }

int NPC_XQ_Panel::Btn_Punish(const Node& btn, D_Npc& npc, std::function<void()> uiBack) {
  // Karma and price are read when the button is bound, not when it is tapped. The button therefore
  // has to be bound again once either changes, which uiBack gives the caller a chance to do.
  const int karma = npc.GetProp(C_Enume::figure_prop::业力);
  const Cost price = Verdicts::PunishmentPrice(npc);
  BindButton(btn, ".", [&npc, karma, price, uiBack = std::move(uiBack)] {
    // Tested before the payment, so a being without karma costs nothing.
    if (karma == 0) return Toast("业力为0，无需天罚！");
    if (!PayForVerdict(price)) return;
    Verdicts::Punish(npc, karma);
    Toast(fmt::format("天罚抵消业力: {}", karma));
    if (uiBack) uiBack();
  });
  return price.Last().amount;
}

int NPC_XQ_Panel::Btn_Tenchu(const Node& btn, D_Npc& npc, std::function<void()> uiBack) {
  const Cost price = Verdicts::SmitingPrice(npc);
  BindButton(btn, ".", [this, &npc, price, uiBack = std::move(uiBack)] {
    if (!PayForVerdict(price)) return;
    // The message is put together before Smite works on the record, so it names the level and name
    // from before the verdict.
    Toast(fmt::format("{} {} 进入轮回!", npc.LevelRow().name, Plain(npc.name)));
    Verdicts::Smite(npc);
    // Closing runs the callback given with this button, in place of the one the window was opened
    // with. The effect starts after the window is gone.
    back = uiBack;
    CloseXQPanel();
    View().Play_Animal(kPunishmentEffect);
  });
  return price.Last().amount;
}

// Each verdict's button shows only if the master's present grade lists that power, so this has to
// run again after a change of grade.
void NPC_XQ_Panel::Set_Show_Btn() const {
  xq_btn->SetActive(true);
  SetActive(*xq_btn, "btn_cy", GradeAllows(Func_Item::天赐));
  SetActive(*xq_btn, "btn_tz", GradeAllows(Func_Item::天诛));
  SetActive(*xq_btn, "btn_tf", GradeAllows(Func_Item::天罚));
}

// Needs both the caller's wish and the grade's power 天眼; true alone does not show the button.
void NPC_XQ_Panel::Set_Show_Btn_GZ(bool isShow) const { btn_gz->SetActive(isShow && GradeAllows(Func_Item::天眼)); }

}  // namespace quillon

/*
 * Lists beings with their two talents and sells increases of either for 本源. InitUI gathers and
 * sorts the beings, or takes those that a search found, and each row shows a price and a progress
 * bar for both talents. A press ends in Grant, which asks for one step or a hundred by the toggle,
 * reports the outcome in toasts and refreshes the rows.
 */
#include "powers/heaven/reward_panel.h"

#include "engine/core/markup.h"
#include "engine/render/styled_text.h"
#include "engine/render/text_layout.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "ui/beings/npc_xq_panel.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/progress.h"
#include "ui/messages/tips_control.h"
#include "ui/targets/npc_list_panel.h"
#include "world/project/interventions.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using Prop = C_Enume::figure_prop;

constexpr int kLongPress = 100;  // steps
constexpr int kMaxTalent = 1000;
constexpr int kNameSize = 44;
constexpr int kSmallestName = 36;
constexpr int kAirAfterName = 16;

void ShowTalent(const Node& row, const D_Npc& npc, int talent, std::string_view buttonName, std::string_view bar) {
  const int price = GrantPrice(npc, talent);
  const Node& button = row.Child(buttonName);
  SetSprite(button, "icon", ImageManager::GetResource(C_Enume::prop_item::本源));
  // A price that the stock cannot pay is red, as in every cost text.
  const bool affordable = World().GetAttribute(C_Enume::prop_item::本源) >= price;
  const std::string amount = std::to_string(price);
  // The order of the cases matters. A price of 0 or less means that nothing is left to buy, which
  // reads 已满 and disables the button. With a stock of 50, a price of 40 is plain and one of 60 is
  // red, though its button still works and leads to the shortage toast.
  SetText(button, "xhT", price <= 0 ? "已满" : affordable ? amount : "<color=red>" + amount + "</color>");
  SetInteractable(button, ".", price > 0);
  ShowProgress(row, bar, npc.GetProp(talent), kMaxTalent);
}

// The name heads the first line at the size of names, with some air before the talent that follows it, and smaller
// where a long name would push the talent off the line.
std::string Talents(const Text& text, const D_Npc& npc) {
  const std::string talents = fmt::format("<space={}><color=blue>根骨:{}\n\n悟性:{}</color>", kAirAfterName,
                                          npc.GetProp(Prop::根骨), npc.GetProp(Prop::悟性));
  // Tries 44, 43 and so on down to 36, and returns the first size whose text fits the width. At 36
  // the text is returned unmeasured, which also ends the loop for a name that never fits.
  for (int size = kNameSize;; --size) {
    std::string shown = fmt::format("<size={}>{}</size>{}", size, Plain(npc.name), talents);
    if (size <= kSmallestName || MeasureText(StyledText::Read(shown, true), text.Style()).x <= text.node().Size().x) {
      return shown;
    }
  }
}

}  // namespace

void RewardPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("tipT", tipT);
  fields.Reference("nToggle", nToggle);
  fields.Reference("mLoopListView", mLoopListView);
  fields.Reference("xqPanel", xqPanel);
  fields.Action("ToggleChage", [this] { ToggleChage(); });
}

void RewardPanel::InitUI(const FoundBeings& findNPC) {
  SetText(node(), "tsT", C_Enume::GetTSTips(C_Enume::promptKind::天赐));
  // Search results are listed in the order given, and the search form is not set up again.
  if (findNPC) return InitLoopList(*findNPC);
  BeingList npcs = NpcListPanel::Get_Npcs_TC();
  SortByLevel(npcs, [](const D_Npc& npc) { return Add(npc.GetProp(Prop::悟性), npc.GetProp(Prop::根骨)); });
  NpcListPanel::SetFindUI(
      npcs, [this](const FoundBeings& found) { InitUI(found); }, node().Child("FindPanel"));
  InitLoopList(npcs);
}

void RewardPanel::InitLoopList(const BeingList& npcs) {
  list_.Show(*mLoopListView, npcs, [this](const npc_t_Data& data, const Node& row) { ShowItem(row, *data.npc); });
  tipT->SetActive(npcs.empty());
}

void RewardPanel::ShowItem(const Node& row, D_Npc& npc) {
  FillBeingRow(row, npc, xqPanel.Get());
  SetText(row, "levelT", npc.LevelRow().name);
  SetText(row, "descT", Talents(row.Child("descT").Get<Text>(), npc));
  Init_Btn(row, npc);
}

void RewardPanel::Init_Btn(const Node& row, D_Npc& npc) {
  ShowTalent(row, npc, Prop::根骨, "Btn", "Bar");
  ShowTalent(row, npc, Prop::悟性, "Btn1", "Bar1");
  // The handlers refer to the being itself, so its record must stay in place for as long as the
  // row can be pressed.
  BindButton(row, "Btn", [this, &npc] { GGBtn(npc); });
  BindButton(row, "Btn1", [this, &npc] { WXBtn(npc); });
}

void RewardPanel::WXBtn(D_Npc& npc) { Grant(npc, Prop::悟性, "感悟"); }

void RewardPanel::GGBtn(D_Npc& npc) { Grant(npc, Prop::根骨, "根骨"); }

void RewardPanel::Grant(D_Npc& npc, int talent, std::string_view gainName) {
  // unpaid is above 0 when the stock ended the run, and steps counts those already paid. If 3 of
  // 100 steps were paid, the shortage toast is followed by one with the total gain for 连点3次. With
  // no step paid, only the shortage is reported.
  const auto [steps, gain, unpaid] = GrantTalent(npc, talent, nToggle->IsOn() ? kLongPress : 1);
  if (unpaid > 0) {
    Toast(steps == 0 ? fmt::format("本源不够 需:{}", unpaid) : fmt::format("连续点击{}次后 本源不足", steps));
  }
  if (steps == 1) Toast(fmt::format("{}+{}", gainName, gain));
  if (steps > 1) Toast(fmt::format("连点{}次 {}+{}", steps, gainName, gain));
  // The list keeps its beings and their order, so that the row stays under the finger; every row in view shows
  // again whether the stock that is left pays for it.
  mLoopListView->Refresh();
  View().UpdateDown();
}

void RewardPanel::ToggleChage() const {
  // The toggle's label and the toast share this text, which takes its number from kLongPress, so
  // 100 steps read 100连加点.
  const std::string mode = nToggle->IsOn() ? fmt::format("{}连加点", kLongPress) : "单次加点";
  Toast(mode + "模式");
  SetText(nToggle->node(), "Label", mode);
}

}  // namespace quillon

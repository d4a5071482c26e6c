/*
 * Supplies the frame on which the form's modes are built. A grant mode calls Enter, which shows
 * the form, sets its texts and header and leaves one scroll view active. It then takes its beings
 * from Candidates, hands rows to InitLoopList with the member function that fills one, and ends
 * with ShowTip. Enter has to come first, because Show hides the button that OfferOneClick turns
 * on. A search runs the same mode again with its findings while the form stays open.
 */
#include "ui/targets/npc_list_panel.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "ui/beings/npc_xq_panel.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using uiType = NpcListPanel::uiType;

struct ModeLook {
  uiType mode;
  std::string_view scroll;
  std::string_view header;
};

constexpr ModeLook kModes[] = {
    {uiType::轮回, "lhScroll", "header/rebirth"},     {uiType::天罚, "tfScroll", "header/calamity"},
    {uiType::天诛, "tzScroll", "header/calamity"},    {uiType::灵物赐予, "lwcyScroll", "header/grant"},
    {uiType::灵宝赐予, "lbcyScroll", "header/grant"}, {uiType::福地赐予, "fdcyScroll", "header/grant"},
    {uiType::鸿蒙紫气, "hmzqScroll", "header/fate"},  {uiType::其他, "qtScroll", "header/road"},
};

constexpr int kHighestTalent = 1000;

// The result of the search is dereferenced unchecked, so every uiType needs its row in kModes.
const ModeLook& LookOf(uiType mode) { return *std::ranges::find(kModes, mode, &ModeLook::mode); }

Node& ScrollOf(const Node& form, uiType mode) { return form.Child("ScrollsPanel").Child(LookOf(mode).scroll); }

}  // namespace

void NpcListPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("tipT", tipT);
  fields.Reference("numberT", numberT);
  fields.Reference("titleT", title);
  fields.Reference("xqPanel", xqPanel);
}

BeingList NpcListPanel::Get_Npcs() {
  BeingList living;
  for (D_Npc& npc : World().npcList) {
    if (npc.IsAlive()) living.push_back(&npc);
  }
  return living;
}

BeingList NpcListPanel::Get_Npcs_TC() {
  using C_Enume::figure_prop;
  BeingList beings = Get_Npcs();
  // The lower of the two decides: 1000 and 999 keep a being in the list, and only 1000 in both
  // removes it.
  std::erase_if(beings, [](const D_Npc* npc) {
    return std::min(npc->GetProp(figure_prop::悟性), npc->GetProp(figure_prop::根骨)) >= kHighestTalent;
  });
  return beings;
}

void NpcListPanel::SetFindUI(BeingList npcList, FindBack findBack, Node& findPanel) {
  findPanel.SetActive(true);
  SetFindUI(findPanel, std::move(npcList), std::move(findBack));
}

void NpcListPanel::SetFindUI(const Node& findPanel, BeingList npcList, FindBack findBack) {
  BindNameSearch(findPanel, std::move(npcList), std::move(findBack));
}

void NpcListPanel::Show() {
  // Cleared only when the form opens. A search calls Show again on the open form, and the choices
  // made so far must survive that.
  if (!IsShow()) randomChar_.clear();
  FormControl::Show();
  SetActive(node(), "Btn_cy", false);
}

Node& NpcListPanel::Enter(uiType mode, std::string titleText, std::string hint) {
  Show();
  title->SetText(std::move(titleText));
  numberT->SetText(std::move(hint));
  SetSprite(node(), "Header", ImageManager::GetSprite(LookOf(mode).header));
  // Called for its effect on the scroll views; the content it returns is not needed here.
  GetContent(mode);
  return ScrollOf(node(), mode);
}

Node& NpcListPanel::GetContent(uiType nType) const {
  const Node& shown = ScrollOf(node(), nType);
  // Every sibling is set, not just the wanted one, so the scroll view of the previous mode goes
  // away.
  for (Node* scroll : shown.Parent()->Children()) scroll->SetActive(scroll == &shown);
  return shown.Child("Viewport/Content");
}

void NpcListPanel::HidContent(const Node& content) { TransformEx::HideChilds(content); }

BeingList NpcListPanel::Candidates(const FoundBeings& findNPC, const std::function<BeingList()>& all,
                                   FindBack reopen) const {
  // Findings are returned without wiring the search again, so the next search still covers the
  // full list and not the last result.
  if (findNPC) return *findNPC;
  BeingList beings = all();
  SetFindUI(beings, std::move(reopen), node().Child("FindPanel"));
  return beings;
}

void NpcListPanel::InitLoopList(Node& scroll, const BeingList& beings, void (NpcListPanel::*filler)(D_Npc&, Node&)) {
  // The index creates a scroll view's list on first use, and later calls for that view reuse it.
  beingLists_[&scroll].Show(scroll.Get<ListView>(), beings,
                            [this, filler](const npc_t_Data& record, Node& row) { (this->*filler)(*record.npc, row); });
}

void NpcListPanel::InitLoopList(Node& scroll, const std::vector<D_Food_Data>& rows,
                                void (NpcListPanel::*filler)(const D_Food_Data&, Node&)) {
  grantLists_[&scroll].Show(scroll.Get<ListView>(), rows,
                            [this, filler](const Food_t_Data& record, Node& row) { (this->*filler)(record.npc, row); });
}

void NpcListPanel::ShowTip(bool isEmpty, std::string text) const {
  tipT->SetText(std::move(text));
  tipT->node().SetActive(isEmpty);
}

void NpcListPanel::OfferOneClick(std::string label, Callback action) const {
  SetActive(node(), "Btn_cy", true);
  SetText(node(), "Btn_cy/Text", std::move(label));
  BindButton(node(), "Btn_cy", std::move(action));
}

}  // namespace quillon

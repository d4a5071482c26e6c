// The target form's lists of beings to reincarnate, punish and smite.
#include "engine/core/markup.h"
#include "engine/widgets/toggle.h"
#include "ui/beings/npc_xq_panel.h"
#include "ui/kit/children.h"
#include "ui/kit/price.h"
#include "ui/messages/tips_control.h"
#include "ui/messages/tips_panel.h"
#include "ui/targets/npc_list_panel.h"
#include "world/being/verdicts.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using C_Enume::GetTSTips;
using C_Enume::promptKind;

constexpr const char* kNobodyFits = "没有符合条件的生灵";

int Karma(const D_Npc& npc) { return npc.GetProp(C_Enume::figure_prop::业力); }
int Reverence(const D_Npc& npc) { return npc.GetProp(C_Enume::figure_prop::敬畏); }

BeingList TheDead() {
  BeingList dead = DeadBeings();
  SortByLevel(dead);
  return dead;
}

// Karma must be above zero to be listed here, so a being at exactly 0 is left out.
BeingList Sinners() {
  BeingList beings = NpcListPanel::Get_Npcs();
  std::erase_if(beings, [](const D_Npc* npc) { return Karma(*npc) <= 0; });
  SortByLevel(beings, Karma);
  return beings;
}

BeingList LeastReverentFirst() {
  BeingList beings = NpcListPanel::Get_Npcs();
  SortByLevel(beings, Reverence);
  return beings;
}

void ShowVerdictPrice(const Node& row, int price) { SetText(row, "descT", fmt::format("消耗 劫力: {}", price)); }

}  // namespace

void NpcListPanel::InitReincarnation_lh(const FoundBeings& findNPC) {
  Node& scroll = Enter(uiType::轮回, "轮回", GetTSTips(promptKind::轮回));
  // The callback opens this same list again with the beings that were found, so a search result is
  // filled and tipped in the same way as the first opening.
  const BeingList beings = Candidates(findNPC, TheDead, [this](const auto& found) { InitReincarnation_lh(found); });
  InitLoopList(scroll, beings, &NpcListPanel::Set_Reincarnation_LH);
  ShowTip(beings.empty(), "没有死亡的生灵");
}

void NpcListPanel::Set_Reincarnation_LH(D_Npc& npc, Node& row) {
  FillBeingRow(row, npc, xqPanel.Get());
  SetText(row, "attT", PowerText(npc));
  SetText(row, "descT", npc.Get_C_Char().name);

  // The price and both handlers below work from this copy of the flag, so the row must be filled
  // again whenever the stored flag changes.
  const bool randomChar = randomChar_[npc.id];
  row.Get<Toggle>("Toggle").SetOn(randomChar);
  // A click stores the opposite of the flag that the row was filled with and refills the same row,
  // which renews the toggle, the price and the handler of the rebirth button together.
  row.Get<ToggleBtn>("Toggle").InitBtn([this, &npc, &row, randomChar](ToggleBtn&) {
    randomChar_[npc.id] = !randomChar;
    Set_Reincarnation_LH(npc, row);
  });

  const Cost price = Verdicts::RebirthPrice(npc, randomChar);
  SetText(row, "xhT", "消耗:" + price.Text());
  // The captured price is the one on display, so the player pays what the row says. If the payment
  // is refused, nothing else happens; otherwise the being is revived and the list is built anew.
  BindButton(row, "Btn", [this, &npc, price, randomChar] {
    if (!PayOrRefuse(price)) return;
    Toast(Plain(npc.name) + "进入轮回");
    World().SetLive(npc.id, randomChar);
    InitReincarnation_lh();
  });
}

void NpcListPanel::InitUI_Punish(const FoundBeings& findNPC) {
  Node& scroll = Enter(uiType::天罚, "天罚", GetTSTips(promptKind::天罚));
  const BeingList beings = Candidates(findNPC, Sinners, [this](const auto& found) { InitUI_Punish(found); });
  if (!beings.empty()) {
    // Both handlers hold their own copy of the list, because they run after this method has
    // returned. The beings are punished in the order shown here.
    OfferOneClick("一键天罚", [this, beings] {
      AskToConfirm("提示", "一键天罚 将按npc顺序进行天罚，直到消耗完业力，或者天罚完所有npc为止",
                   [this, beings] { PunishInTurn(beings); });
    });
  }
  InitLoopList(scroll, beings, &NpcListPanel::Set_Reincarnation_TF);
  ShowTip(beings.empty(), kNobodyFits);
}

// Pays for and punishes one being at a time. It stops at the first price that cannot be paid, even
// if a later being would cost less: when the third of five payments fails, two are punished and
// the last two are not tried.
void NpcListPanel::PunishInTurn(const BeingList& beings) {
  int punished = 0;
  int64_t total = 0;
  for (D_Npc* npc : beings) {
    const Cost price = Verdicts::PunishmentPrice(*npc);
    if (!price.Pay()) break;
    Verdicts::Punish(*npc, Karma(*npc));
    total += price.Last().amount;
    ++punished;
  }
  // With nobody punished, nothing has changed, so the list and the view are left as they are.
  if (punished == 0) return Toast("业力不足");
  Toast(fmt::format("天罚NPC数:{}个,劫力消耗:{}", punished, total));
  InitUI_Punish();
  View().UpdateDown();
}

void NpcListPanel::Set_Reincarnation_TF(D_Npc& npc, Node& row) {
  FillBeingRow(row, npc, xqPanel.Get());
  SetText(row, "attT", fmt::format("业力:{}", Karma(npc)));
  // Btn_Punish is handed the row's button and a callback that rebuilds this list; the number it
  // returns is shown as the price.
  ShowVerdictPrice(row, NPC_XQ_Panel::Btn_Punish(row.Child("Btn"), npc, [this] { InitUI_Punish(); }));
}

void NpcListPanel::InitUI_Tenchu(const FoundBeings& findNPC) {
  Node& scroll = Enter(uiType::天诛, "天诛", GetTSTips(promptKind::天诛));
  const BeingList beings = Candidates(findNPC, LeastReverentFirst, [this](const auto& found) { InitUI_Tenchu(found); });
  InitLoopList(scroll, beings, &NpcListPanel::Set_Reincarnation_TZ);
  ShowTip(beings.empty(), kNobodyFits);
}

void NpcListPanel::Set_Reincarnation_TZ(D_Npc& npc, Node& row) {
  FillBeingRow(row, npc, xqPanel.Get());
  SetText(row, "attT", fmt::format("敬畏:{}", Reverence(npc)));
  // Unlike Btn_Punish, this is called on the panel object itself, so xqPanel must be set before a
  // row is filled.
  ShowVerdictPrice(row, xqPanel->Btn_Tenchu(row.Child("Btn"), npc, [this] { InitUI_Tenchu(); }));
}

}  // namespace quillon

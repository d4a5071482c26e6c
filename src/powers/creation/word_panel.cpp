/*
 * Builds the three buttons from one list of offers and keeps their locks in step with the roads
 * the player has. A press checks the lock again, gives the shared price form its title and
 * picture, and then the cost and a callback, so a creation form opens only after payment. InitUI
 * has to run before the locks can show, because it fills the list that they are drawn from.
 */
#include "powers/creation/word_panel.h"

#include "engine/scene/fields.h"
#include "engine/widgets/image.h"
#include "powers/creation/creat_npc_panel.h"
#include "powers/creation/thing_forms.h"
#include "powers/creation/word_xq.h"
#include "ui/kit/children.h"
#include "ui/messages/tips_control.h"
#include "world/being/creation.h"
#include "world/record/d_main.h"

namespace quillon {

void WordPanel::Describe(Fields& fields) {
  fields.Reference("btns", btns);
  fields.Reference("word_xq", word_xq);
  fields.Reference("creatNpcPanel", creatNpcPanel);
  fields.Reference("creatCavePanel", creatCavePanel);
  fields.Reference("creatGoodsPanel", creatGoodsPanel);
}

void WordPanel::OnCreate() {
  InitUI();
  nInstace = this;
}

void WordPanel::InitUI() {
  using C_Enume::buildKind;
  using C_Enume::road_item;
  offers_.clear();
  const auto offer = [this](std::string_view name, int kind, int road, std::function<void()> openForm) {
    Node& button = btns->Child(name);
    offers_.push_back({&button, &button.Child("Lock"), kind, road, std::move(openForm)});
    // The handler keeps its own copy of the offer, since a later push_back may move the elements
    // of offers_.
    BindButton(button, ".", [this, bound = offers_.back()] { AskPrice(bound); });
  };
  offer("Btn_FD", buildKind::福地, road_item::风水之道, [this] { creatCavePanel->Map_Creat(); });
  offer("Btn_NPC", buildKind::生灵, 0, [this] { creatNpcPanel->Map_Creat(); });
  offer("Btn_lb", buildKind::法宝, road_item::炼器之道, [this] { creatGoodsPanel->Map_Creat(); });
}

// Road 0 asks for nothing, so the offer of 生灵 is never locked.
bool WordPanel::Offer::IsLocked() const { return road != 0 && !World().HasRoad(road); }

void WordPanel::ShowLocks() const {
  for (const Offer& offer : offers_) offer.lock->SetActive(offer.IsLocked());
}

void WordPanel::AskPrice(const Offer& offer) const {
  if (offer.IsLocked()) return Toast("请先解锁(大道):" + C_Enume::RoadName(offer.road));
  word_xq->ShowSubject("创建" + Tables().build[offer.kind].name, offer.button->Get<Image>("Icon").GetSprite());
  word_xq->InitUI(CreationCost(offer.kind), offer.openForm);
}

}  // namespace quillon

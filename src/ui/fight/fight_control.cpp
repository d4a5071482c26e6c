/*
 * Stages a meeting on the map: ShowMeet fills the fight panel, then ShowAtt swaps the scene over
 * and lets an opponent approach. `over` puts the scene back, and `flee` does so after a short
 * flight.
 */
#include "ui/fight/fight_control.h"

#include "engine/core/chance.h"
#include "engine/scene/fields.h"
#include "engine/scene/tween.h"
#include "ui/fight/fight_panel.h"
#include "ui/kit/children.h"
#include "ui/messages/tips_control.h"

namespace quillon {
namespace {

constexpr float kApproachSeconds = 1.5f;
constexpr float kFlightSeconds = 1;

}  // namespace

void FightControl::Describe(Fields& fields) {
  fields.Reference("fightPanel", fightPanel);
  fields.Reference("sj", sj);
  fields.Reference("dq", dq);
  fields.Reference("attMap", attMap);
  fields.Reference("enemy", enemy);
  fields.Reference("starP", starP);
  fields.Reference("endP", endP);
  fields.Reference("self", self);
  fields.Reference("starP_self", starP_self);
  fields.Reference("endP_self", endP_self);
  fields.Reference("warning", warning);
}

void FightControl::ShowMeet(const std::optional<std::string>& name, int64_t att, FightType nType, OverBack back,
                            bool showFlee) {
  attType = nType;
  fightPanel->InitUI(name, att, showFlee, nType, std::move(back));
  ShowAtt();
}

void FightControl::ShowAtt() {
  // Remembered for `over`, so this has to come before the nodes are switched. A second ShowAtt
  // without `over` between them would remember the fight's own state instead.
  sj_show = sj->IsActive();
  dq_show = dq->IsActive();
  SetWarning(false);
  sj->SetActive(false);
  dq->SetActive(true);
  SetActive(*dq, "Arkas", false);
  attMap->SetActive(true);

  TransformEx::HideChilds(*enemy);
  // Draws one child at random as the opponent; its siblings were hidden just above, so it alone is
  // seen.
  Node& opponent = enemy->ChildAt(DecorChance().Range(0, enemy->ChildCount()));
  opponent.position = starP->position;
  opponent.SetActive(true);
  // The detail panel waits until the opponent has arrived, after 1.5 seconds.
  TweenMove(opponent, endP->position, kApproachSeconds).OnComplete([this] { fightPanel->ShowXQ_Panel(); });
}

void FightControl::over() {
  // ShowAtt turned `sj` off, so it needs a change only if it was on before.
  if (sj_show) sj->SetActive(true);
  dq->SetActive(dq_show);
  SetActive(*dq, "Arkas", true);
  attMap->SetActive(false);
}

void FightControl::flee() {
  Toast("逃离！");
  TweenMove(*self, endP_self->position, kFlightSeconds).Easing(Ease::InQuad).OnComplete([this] {
    over();
    // Back to the start, so that the next flight does not begin where this one ended.
    self->position = starP_self->position;
  });
}

}  // namespace quillon

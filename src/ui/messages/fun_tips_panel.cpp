#include "ui/messages/fun_tips_panel.h"

#include <utility>

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/widgets/text.h"
#include "ui/animation/animal_close.h"
#include "world/time/time_manage.h"

namespace quillon {

void FunTipsPanel::Describe(Fields& fields) {
  fields.Reference("nPanel", nPanel);
  fields.Reference("t", t);
  fields.Value("place", place_);
  fields.Value("aside", aside_);
  fields.Action("ClosePanel", [this] { ClosePanel(); });
}

void FunTipsPanel::ShowTips(std::string str) {
  if (str.empty()) return;
  nPanel->Get<AnimalClose>().InitTime();
  t->SetText(std::move(str));
  nPanel->SetActive(true);
  untilPressed_ = false;
  Place();
}

void FunTipsPanel::ShowUntilPressed(std::string str) {
  if (str.empty()) return;
  standing_ = str;
  ShowTips(std::move(str));
  untilPressed_ = true;
  armed_ = false;
}

void FunTipsPanel::OnFrame(float) {
  const bool pressed = std::exchange(armed_, true) && Stage::Current().input.WasPointerPressed();
  // The player has acted on the standing banner's words, whichever banner showed.
  if (pressed) standing_.clear();
  if (!IsShowing()) {
    // A banner that passed over the standing one gives it back.
    if (!standing_.empty()) ShowUntilPressed(std::move(standing_));
    return;
  }
  if (untilPressed_) {
    nPanel->Get<AnimalClose>().InitTime();
    if (pressed) {
      untilPressed_ = false;
      return ClosePanel();
    }
  }
  Place();
}

// Over an open panel the banner stands at the window's foot, so that it hides no sheet's name plaque at its head.
void FunTipsPanel::Place() const {
  const bool panelOpen = TimeManage::nInstace && TimeManage::nInstace->suspend;
  const Vec2 anchor{0.5f, panelOpen ? 1.f : 0.f};
  if (nPanel->GetBox().anchor != anchor) nPanel->EditBox().anchor = anchor;
  nPanel->position = panelOpen ? aside_ : place_;
}

}  // namespace quillon

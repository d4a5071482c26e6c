#include "ui/messages/fun_tips_panel.h"

#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "ui/animation/animal_close.h"

namespace quillon {

void FunTipsPanel::Describe(Fields& fields) {
  fields.Reference("nPanel", nPanel);
  fields.Reference("t", t);
  fields.Action("ClosePanel", [this] { ClosePanel(); });
}

void FunTipsPanel::ShowTips(std::string str) {
  if (str.empty()) return;
  nPanel->Get<AnimalClose>().InitTime();
  t->SetText(std::move(str));
  nPanel->SetActive(true);
}

}  // namespace quillon

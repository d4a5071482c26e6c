/*
 * Gives the creation forms their name check and their advertised re-roll. ShowAfresh belongs to
 * each opening and frees the re-roll button, while ShowName follows each change of the draft.
 */
#include "powers/creation/creation_form.h"

#include "engine/core/markup.h"
#include "engine/widgets/input_field.h"
#include "services/words/word_manager.h"
#include "ui/kit/advert.h"
#include "ui/kit/children.h"
#include "ui/messages/tips_control.h"

namespace quillon {

void CreationForm::ShowAfresh() {
  Show();
  SetInteractable(node(), "Btn_AD", true);
}

void CreationForm::ShowName(const std::string& name) {
  oldName = name;
  node().Get<InputField>("InputField").SetText(name);
}

bool CreationForm::TakeName(std::string& name) const {
  const std::string& typed = node().Get<InputField>("InputField").GetText();
  if (typed.empty()) {
    Toast("生灵名字不能为空");
    return false;
  }
  // A name left as it was shown skips the word check, so a drawn name is not refused.
  if (std::string word; typed != oldName && WordManager::Instance().CheckWord(typed, word)) {
    Toast("有敏感字: " + Plain(word));
    return false;
  }
  name = typed;
  return true;
}

void CreationForm::Reroll(std::string_view statistic, std::function<void()> redraw) const {
  WatchAdvert(statistic, [this, redraw = std::move(redraw)] {
    // Spent only once the advert calls back.
    SetInteractable(node(), "Btn_AD", false);
    redraw();
  });
}

}  // namespace quillon

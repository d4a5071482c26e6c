/*
 * Sends each kind of message from the world to the widget that displays it, keeping nothing
 * itself. Toasts, tips and animations go to shared instances, which must exist by then, while
 * gained experience uses this panel's own animal_T.
 */
#include <fmt/format.h>

#include "app/main_screen/main_panel.h"
#include "ui/animation/animal_panel.h"
#include "ui/animation/animal_text.h"
#include "ui/messages/fun_tips_panel.h"
#include "ui/messages/tips_control.h"
#include "ui/messages/tips_panel.h"

namespace quillon {

void MainPanel::Toast(const std::string& text) { TipsControl::Instance->Append(text); }

void MainPanel::ShowTips(const std::string& text) { FunTipsPanel::nInstace->ShowTips(text); }

void MainPanel::ShowOnePanel(const std::string& title, const std::string& body, const std::function<void()>& answered) {
  ShowNotice(title, body, answered);
}

void MainPanel::ShowMasterExp(int exp) { animal_T->Show(fmt::format("exp +{}", exp)); }

void MainPanel::Play_Animal(int type) { AnimalPanel::nInstace->Play_Animal(type); }

}  // namespace quillon

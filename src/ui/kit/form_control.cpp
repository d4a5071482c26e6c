#include "ui/kit/form_control.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "ui/kit/sound_control.h"
#include "world/time/time_manage.h"

namespace quillon {
namespace {

void Include(std::vector<Handle<FormControl>>& set, FormControl& form) {
  std::erase_if(set, [&form](const auto& member) { return !member || member.Get() == &form; });
  set.emplace_back(&form);
}

}  // namespace

void FormControl::Describe(Fields& fields) {
  fields.Action("Close", [this] { Close(); });
}

void FormControl::Show() {
  if (!IsShow()) {
    node().MoveToFront();
    node().SetActive(true);
  }
  OnShow();
}

void FormControl::Hide() {
  node().SetActive(false);
  OnHide();
}

void FormControl::Close() {
  Hide();
  OnClose();
  PlayClick();
  if (const auto closeEvent = std::exchange(_close_event, nullptr)) closeEvent();
  FormManager::Instance().FormClose(*this);
}

void FormControl::Open(JsonObject showParam, std::function<void()> closeEvent) {
  _show_param = std::move(showParam);
  _close_event = std::move(closeEvent);
  Show();
  OnOpen();
  FormManager::Instance().FormOpen(*this);
}

void FormControl::OnShow() { TimeManage::nInstace->SetSuspend(true, node()); }

void FormControl::OnClose() { TimeManage::nInstace->SetSuspend(false, node()); }

void FormManager::Init() {
  _show_set.clear();
  _sign_set.clear();
}

void FormManager::FormOpen(FormControl& form) { Include(_show_set, form); }

void FormManager::FormClose(FormControl& form) { std::erase(_show_set, Handle(&form)); }

void FormManager::FormSign(FormControl& form) { Include(_sign_set, form); }

bool FormManager::CheckOpen() const {
  return std::ranges::any_of(_show_set,
                             [this](const auto& form) { return form && std::ranges::count(_sign_set, form); });
}

void ViewControl::Show() {
  node().SetActive(true);
  OnShow();
}

void ViewControl::Hide() {
  node().SetActive(false);
  OnHide();
}

void BlankBtn::OnCreate() {
  auto* button = node().TryGet<Button>();
  if (!button) button = &node().Add<Button>();
  button->sinks = false;
  button->onClick.Add([&owner = node()] {
    if (auto* view = owner.TryGet<ViewControl>()) return view->Hide();
    if (auto* form = owner.TryGet<FormControl>()) return form->Close();
    owner.SetActive(false);
  });
}

void PopIn::OnActivate() {
  constexpr float kSeconds = 0.16f;
  constexpr float kStartScale = 0.95f;
  const auto appear = [](Node& sheet, float progress) {
    sheet.tint.a = progress;
    sheet.scale = Vec3(glm::mix(kStartScale, 1.f, progress));
  };
  KillTweens(node());
  appear(node(), 0);
  Stage::Current().tweens.Start(node(), kSeconds, appear);
}

}  // namespace quillon

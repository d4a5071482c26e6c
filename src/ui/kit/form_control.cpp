/*
 * Drives the life of forms and views, and the way sheets appear and stack. Open stores its
 * arguments and shows the form, and Close hides it, runs the close event and takes it off the
 * manager's list. Forms suspend time under their own node from OnShow to OnClose, while views do
 * neither. PopIn fades sheets in and veils what a covering sheet makes needless.
 */
#include "ui/kit/form_control.h"

#include <algorithm>
#include <optional>

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "ui/kit/sound_control.h"
#include "world/time/time_manage.h"

namespace quillon {
namespace {

// Removing the form before adding it keeps it in the set once, and handles of destroyed forms go
// at the same time.
void Include(std::vector<Handle<FormControl>>& set, FormControl& form) {
  std::erase_if(set, [&form](const auto& member) { return !member || member.Get() == &form; });
  set.emplace_back(&form);
}

}  // namespace

void FormControl::Describe(Fields& fields) {
  fields.Action("Close", [this] { Close(); });
}

// A form already on show keeps its place among its siblings, but OnShow still runs again.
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
  // Emptied before the call, so one Open gets at most one close event, even if the event closes
  // the form again.
  if (const auto closeEvent = std::exchange(_close_event, nullptr)) closeEvent();
  FormManager::Instance().FormClose(*this);
}

void FormControl::Open(JsonObject showParam, std::function<void()> closeEvent) {
  // Both are stored before Show, so OnShow and OnOpen can already read the arguments. A close
  // event still waiting from an earlier Open is replaced without being run.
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

// Counts forms that are both signed and opened through Open; one brought up by Show alone is not
// in the set.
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

namespace {

std::vector<Handle<PopIn>>& Sheets() {
  static std::vector<Handle<PopIn>> sheets;
  return sheets;
}

// Where a node comes in the order of drawing: its layer, then its place in the tree.
std::vector<int> DrawingKey(const Node& node) {
  std::vector<int> key;
  std::optional<int> layer;
  for (const Node* each = &node; each->Parent(); each = each->Parent()) {
    key.push_back(each->SiblingIndex());
    // The layer nearest to the node wins. Without one, the second child of the root's fourth child
    // gets {0, 3, 1}, which sorts after its parent's {0, 3}.
    if (!layer) layer = each->layer;
  }
  key.push_back(layer.value_or(0));
  std::ranges::reverse(key);
  return key;
}

}  // namespace

void PopIn::OnCreate() {
  backdrop_ = node().Find("Backdrop");
  if (backdrop_) Sheets().emplace_back(this);
}

void PopIn::Restack() {
  std::vector<Handle<PopIn>>& all = Sheets();
  std::erase_if(all, [](const Handle<PopIn>& sheet) { return !sheet; });
  std::vector<std::pair<std::vector<int>, PopIn*>> shown;
  for (const Handle<PopIn>& sheet : all) {
    Node& node = sheet->node();
    // Each pass starts with nothing veiled, so what a sheet has covered comes back once that sheet
    // is gone.
    for (Node* child : node.Children()) child->veiled = false;
    if (node.IsShown()) shown.emplace_back(DrawingKey(node), sheet.Get());
  }
  std::ranges::sort(shown, {}, &std::pair<std::vector<int>, PopIn*>::first);
  constexpr float kTolerance = 1;
  for (size_t lower = 0; lower < shown.size(); ++lower) {
    Node& beneath = shown[lower].second->node();
    for (size_t upper = lower + 1; upper < shown.size(); ++upper) {
      Node& over = shown[upper].second->node();
      // A narrower sheet leaves the one beneath visible around it, so neither changes. Over a
      // width of 1080, 1079 still counts as covering and 1078 does not.
      if (over.Width() < beneath.Width() - kTolerance) continue;
      // The sheet beneath keeps its backdrop, so those of covering sheets do not add up on top of
      // it.
      shown[upper].second->backdrop_->veiled = true;
      // While the upper sheet is still fading in, the contents beneath show through it and have to
      // stay.
      if (over.tint.a < 1) continue;
      for (Node* child : beneath.Children()) {
        // A sheet nested in a child of the lower one would vanish along with that child.
        if (child != shown[lower].second->backdrop_ && !over.IsWithin(*child)) child->veiled = true;
      }
    }
  }
}

// Once a frame, for a sheet that has just appeared in full.
void PopIn::OnFrame(float /*seconds*/) {
  if (!backdrop_) return Behaviour::OnFrame(0);
  // Shared by all sheets: the first to run in a frame restacks, and the others find the same time
  // and skip it.
  static double restacked = -1;
  if (std::exchange(restacked, Stage::Current().Time()) != Stage::Current().Time()) Restack();
}

void PopIn::OnActivate() {
  constexpr float kSeconds = 0.16f;
  constexpr float kStartScale = 0.95f;
  const auto appear = [](Node& sheet, float progress) {
    sheet.tint.a = progress;
    sheet.scale = Vec3(glm::mix(kStartScale, 1.f, progress));
  };
  // A sheet shown again within the 0.16 seconds may still have its last tween running, which would
  // work against the new one.
  KillTweens(node());
  appear(node(), 0);
  Stage::Current().tweens.Start(node(), kSeconds, appear);
  if (backdrop_) Restack();
}

}  // namespace quillon

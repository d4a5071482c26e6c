#include "ui/guide/guide_control.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "ui/kit/children.h"

namespace quillon {
namespace {

constexpr std::string_view save_key = "Guide_";
constexpr float kPointerOfNothing = 300;
constexpr float kHandReach = 180;

std::string PreferenceOf(std::string_view key) { return fmt::format("{}{}", save_key, key); }

}  // namespace

void GuideItem::Describe(Fields& fields) {
  fields.Value("Key", Key);
  fields.Reference("Objs", Objs);
  fields.Value("desc", desc);
}

void GuideControl::Describe(Fields& fields) {
  fields.Reference("BgImg", BgImg);
  fields.Reference("AnimaImg", AnimaImg);
  fields.Reference("speech", speech_);
  fields.Reference("Items", Items);
}

bool GuideControl::IsFinish(std::string_view key) { return Preferences::GetInt(PreferenceOf(key)) == 1; }

void GuideControl::DoOverCall() const {
  if (const auto overCall = over_call) overCall();
}

void GuideControl::StartGuide(std::string_view key, std::function<void()> overCall) {
  over_call = std::move(overCall);
  Release();
  const auto found = std::ranges::find_if(Items, [key](const auto& item) { return item->Key == key; });
  guide_item = found == Items.end() ? nullptr : *found;
  BgImg->SetActive(static_cast<bool>(guide_item));
  if (!guide_item) {
    LogError("没有找到对应的引导。请检查!{}", key);
    return DoOverCall();
  }
  SetLayer(*BgImg);
  GoTo(0);
}

void GuideControl::SetLayer(Node& object) { object.layer = obj_layer++; }

void GuideControl::GoTo(int step) {
  guide_step = step;
  Node& target = Step();
  // The later buttons are on panels, which lie above the dimmer as they are.
  if (step == 0) SetLayer(target);
  listener_ = target.Get<Button>().onClick.Add([this] { OnBtnClick(); });
  const float extent = std::max(target.Width(), target.Height());
  AnimaImg->SetSize(Vec2(extent > 0 ? 2 * extent : kPointerOfNothing));
  SetText(*speech_, "Text", guide_item->desc.at(step));
  Point();
}

void GuideControl::Release() {
  AnimaImg->SetActive(false);
  speech_->SetActive(false);
  if (!guide_item) return;
  Step().Get<Button>().onClick.Remove(listener_);
  if (guide_step == 0) Step().layer.reset();
}

int GuideControl::FindShownStep(int step, int direction) const {
  for (; step > 0 && step < std::ssize(guide_item->Objs); step += direction) {
    if (guide_item->Objs[step]->IsShown()) return step;
  }
  return 0;
}

// A step that does not come up is one that this world has behind it, or cannot pay for.
void GuideControl::OnBtnClick() {
  const int next = FindShownStep(guide_step + 1, 1);
  if (next == 0) return Finish();
  Release();
  GoTo(next);
}

// The player has left the target's panel in some other way.
void GuideControl::Recover() {
  if (guide_step + 1 == std::ssize(guide_item->Objs)) return Finish();
  const int earlier = FindShownStep(guide_step - 1, -1);
  Release();
  GoTo(earlier > 0 ? earlier : FindShownStep(guide_step + 1, 1));
}

void GuideControl::Finish() {
  Release();
  BgImg->SetActive(false);
  Preferences::SetInt(PreferenceOf(std::exchange(guide_item, nullptr)->Key), 1);
  DoOverCall();
}

void GuideControl::OnFrame(float /*seconds*/) {
  if (!guide_item) return;
  guide_step > 0 && !Step().IsShown() ? Recover() : Point();
}

// While the target is covered, or its view is still coming, the tutorial only keeps the main screen from taking taps.
void GuideControl::Point() const {
  const Vec2 centre = Step().CanvasBounds().Centre();
  const bool reachable = Stage::Current().input.HitTest(centre) == &Step();
  const bool onMainScreen = guide_step == 0;
  BgImg->tint.a = reachable && onMainScreen ? 1 : 0;
  AnimaImg->SetActive(reachable);
  AnimaImg->position = Vec3(centre, 0);
  // The hand hangs down and to the right, unless the canvas ends there.
  const Vec2 room = node().Size() - centre;
  AnimaImg->scale = {room.x < kHandReach ? -1 : 1, room.y < kHandReach ? -1 : 1, 1};
  speech_->SetActive(reachable);
  // It leaves its place at the foot of the canvas for the middle, where no panel needs that.
  speech_->position.y = onMainScreen ? (speech_->Height() - node().Height()) / 2 : 0;
}

}  // namespace quillon

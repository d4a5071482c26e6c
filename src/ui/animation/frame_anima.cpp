/*
 * Steps an image through its sprites: OnFrame counts time while the image is active, Advance moves
 * the index, and ShowCurrent sets the sprite or hides the image past the last one. With
 * `randomShow` set, Hide also draws a pause and schedules Show, so the two keep calling each
 * other.
 */
#include "ui/animation/frame_anima.h"

#include "engine/core/chance.h"
#include "engine/scene/fields.h"
#include "engine/widgets/image.h"

namespace quillon {
namespace {

int DrawFrom(const std::vector<int>& range) {
  if (range.size() != 2) Fail("FrameAnima: randomTime and randomShow need two numbers each");
  return DecorChance().Range(range[0], range[1]);
}

}  // namespace

void FrameAnima::Show() {
  ShowImage->node().SetActive(true);
  show_index = 0;
  now_time = 0;
  ShowCurrent();
}

void FrameAnima::Hide() {
  ShowImage->node().SetActive(false);
  if (randomShow.empty()) return;
  const int pause = DrawFrom(randomTime);
  showNumber = DrawFrom(randomShow);
  CallAfter(static_cast<float>(pause), [this] { Show(); });
}

void FrameAnima::Describe(Fields& fields) {
  fields.Value("LoopFlag", LoopFlag);
  fields.Value("FrameTime", FrameTime);
  fields.Reference("ShowImage", ShowImage);
  fields.Custom("ShowSprites", [this](std::string_view names) {
    for (const std::string_view name : SplitWords(names)) ShowSprites.push_back(&RequireSprite(name));
  });
  fields.Value("randomTime", randomTime);
  fields.Value("randomShow", randomShow);
}

void FrameAnima::OnCreate() {
  // Bursts begin with a pause, so the image starts hidden.
  if (!randomShow.empty()) Hide();
}

void FrameAnima::OnFrame(float seconds) {
  if (!ShowImage->node().IsActive()) return;
  now_time += seconds;
  if (now_time <= FrameTime) return;
  // The excess is dropped, so a frame of 0.25 s at a FrameTime of 0.1 still moves on by one sprite
  // and skips none.
  now_time = 0;
  Advance();
}

void FrameAnima::Advance() {
  // Without LoopFlag the index stays past the end, as 3 for three sprites, and ShowCurrent then
  // hides the image.
  if (++show_index >= std::ssize(ShowSprites) && LoopFlag) {
    show_index = 0;
    ++dicShowNumber;
    if (!randomShow.empty() && showNumber < dicShowNumber) Hide();
  }
  ShowCurrent();
}

void FrameAnima::ShowCurrent() {
  if (show_index >= std::ssize(ShowSprites)) return Hide();
  ShowImage->SetSprite(ShowSprites[show_index]);
}

}  // namespace quillon

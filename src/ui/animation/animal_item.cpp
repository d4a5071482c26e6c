#include "ui/animation/animal_item.h"

#include "engine/scene/fields.h"
#include "ui/animation/keyframes.h"

namespace quillon {

void AnimalItem::InitGame(std::function<void()> callback) {
  dicBack = std::move(callback);
  nTime = closeTime;
  Keyframes::RewindAll(node());
}

void AnimalItem::Describe(Fields& fields) { fields.Value("closeTime", closeTime); }

void AnimalItem::OnFrame(float seconds) {
  // Frame times that add up to the whole must end it, whichever way their sum rounds.
  constexpr float kRounding = 1e-4f;
  nTime -= seconds;
  if (nTime > kRounding) return;
  // A callback that fails must not leave the effect on the screen, to run again in every frame.
  if (const auto callback = dicBack) Guard(callback);
  node().SetActive(false);
}

}  // namespace quillon

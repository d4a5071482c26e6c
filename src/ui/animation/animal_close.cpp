/*
 * Adds up frame time and hides the node once past `closeTime`, zeroing the count for the next
 * showing.
 */
#include "ui/animation/animal_close.h"

#include "engine/scene/fields.h"

namespace quillon {

void AnimalClose::Describe(Fields& fields) { fields.Value("closeTime", closeTime); }

void AnimalClose::OnFrame(float seconds) {
  jsTime += seconds;
  if (jsTime <= closeTime) return;
  jsTime = 0;
  node().SetActive(false);
}

}  // namespace quillon

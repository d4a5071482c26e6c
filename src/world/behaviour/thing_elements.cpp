/*
 * Registers the index of the present turn and tells which elements suit a being.
 */
#include "world/behaviour/thing_elements.h"

#include <algorithm>

#include "world/record/world_record.h"

namespace quillon {

ThingElements::ThingElements() { current_ = this; }

ThingElements::~ThingElements() { current_ = nullptr; }

bool ThingElements::Suits(int elem, int thing) {
  return thing == C_Enume::kNoElement || std::ranges::count(Tables().elemItem[elem].elem_able, thing) > 0;
}

ThingElements::Mask::Mask(int elem) : elem_(elem) {
  for (const int able : Tables().elemItem[elem].elem_able) {
    // Numbers outside 0 to 63 get no bit; the mask's Suits looks those up in the table.
    if (static_cast<unsigned>(able) < kMasked) bits_ |= uint64_t{1} << able;
  }
}

}  // namespace quillon

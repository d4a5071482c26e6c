#include "world/behaviour/thing_elements.h"

namespace quillon {

ThingElements::ThingElements() { current_ = this; }

ThingElements::~ThingElements() { current_ = nullptr; }

}  // namespace quillon

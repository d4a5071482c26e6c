// The short descriptions of lands, treasures and spirit foods that several screens print alike.
#pragma once

#include <string>

namespace quillon {

class D_Cave;
class D_Food;

// The element that a land or treasure suits, or "(通用)" when it suits all.
std::string ElementLabel(int elem);
// As in "修炼+12%".
std::string EffectLabel(const D_Cave& land);
// As in "寿命:5%".
std::string EffectLabel(const D_Food& food);

}  // namespace quillon

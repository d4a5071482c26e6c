// Small services that rules and screens share: random names, the advert gate and, through number_text.h, the texts
// of numbers. The reuse of list items is in node_tools.h.
#pragma once

#include <functional>
#include <string>

#include "foundation/tables/c_enume.h"
#include "foundation/toolkit/number_text.h"

namespace quillon::GameScript {

using FigureLevel = C_Enume::figure_level;

// `sex` is 0 for a woman and 1 for a man. A piece whose list is empty is left out.
std::string RandomName(int sex);

// The gate before every advertised bonus. It shows nothing and grants the bonus at once.
void ShowAD(const std::function<void()>& back);

}  // namespace quillon::GameScript

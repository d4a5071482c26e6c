// What holds in every frame of a game, whatever the player does. Each check throws, naming what is wrong.
#pragma once

#include <string_view>

namespace quillon {

class D_Main;
class Node;

// Wherever this name is shown once it has been typed, its tag must be shown too.
inline constexpr std::string_view kNameWithMarkup = "<b>囧";

void CheckStocks(const D_Main& world);
// A land or a treasure has at most one holder, who lives, and both sides agree on it.
void CheckHoldings(const D_Main& world);
// Loading what the world would save gives the same world: nothing is lost, and nothing needs repair.
void CheckReloadsWhole(const D_Main& world);
void CheckNameIsPlain(const Node& shown);

}  // namespace quillon

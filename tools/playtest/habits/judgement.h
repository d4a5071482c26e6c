// How a sensible player weighs prices and beings.
#pragma once

#include <functional>

#include "world/economy/cost.h"
#include "world/record/d_main.h"

namespace quillon {

// How many times over the stock must hold a price before it is paid. Stocks grow until the cheapest wish by this
// measure is met, so what matters more is bought sooner and nothing is put off for ever.
enum class Priority { Urgent = 1, Useful = 2, Minor = 5, Trickle = 20 };

// False for an empty cost, which is how the tables say that there is nothing to buy.
bool CanSpare(const Cost& cost, Priority priority);

bool HasPower(int power);
int Aptitude(const D_Npc& npc);  // 根骨
int Reverence(const D_Npc& npc);
// Whether its 根骨 can carry it to a level without a lifespan.
bool IsFavoured(const D_Npc& npc);

// Of the wanted beings, the one with the most 根骨 and then the highest level; null when none is wanted.
using BeingTest = std::function<bool(const D_Npc&)>;
const D_Npc* MostPromising(const BeingTest& wanted);
const D_Npc* MostPromisingDead(const BeingTest& wanted);

}  // namespace quillon

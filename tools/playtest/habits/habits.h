// What a sensible player does at each look, one habit a subject. A habit starts and ends on the main screen, in the
// view that holds its button, and taps nothing unless the world gives it a reason.
#pragma once

#include <string>

namespace quillon {

class SensiblePlayer;

using Habit = void(SensiblePlayer& player);

// income.cpp
Habit PickUp, CollectChaos, RaiseProduction;
// projects.cpp
Habit ResearchRoads, DevelopContinents, Evolve, Gestate;
// peoples.cpp
Habit CreateBeings, TendRaces, TendForces;
// favours.cpp
Habit GrantTalents, Watch, ChooseTheFated, HoldContests, VaryElements;
// holdings.cpp
Habit CreateHoldings, TendHoldings, FeedTheFavoured;
// Finishes the open form of a new land or treasure, for the best being that can have it.
void GiveAway(SensiblePlayer& player, const std::string& form);
// verdicts.cpp
Habit Reincarnate, Punish, Smite, StartCalamities, SetRules;
// other_worlds.cpp
Habit Conquer, Explore;

}  // namespace quillon

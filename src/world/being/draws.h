// The draws of new beings, blessed lands and treasures. They only fill the record; the world gives it an id when it
// is added. `isAD` selects the advertised ranges and weights, and `kind` is a figureKind, caveKind or equipKind.
#pragma once

#include "world/being/d_npc.h"
#include "world/record/things.h"

namespace quillon {

// The result of a draw that the design tables must not let come up empty.
template <class Row>
const Row& Drawn(const Row* row, std::string_view what) {
  if (!row) Fail("There is no {} to draw", what);
  return *row;
}

// Leaves name, sex and race to the caller.
void RandomProp(bool isAD, int kind, D_Npc& npc);
// With no `eLevel` the level is the kind's first. A name that is not empty stays.
void RandomProp(bool isAD, int kind, D_Cave& cave, const C_Cave_level* eLevel = nullptr);
void RandomProp(bool isAD, int kind, D_Goods& goods, const C_equip_level* eLevel = nullptr);

// A being that the player creates, under a name that no being bears if one is left.
D_Npc DrawCreatedBeing();
// A being that a race brings forth, under a name that neither a being nor a waiting newborn bears if one is left.
D_Npc Race_Creat(int raceID);

}  // namespace quillon

// The rules of two of heaven's direct acts: raising a being's 悟性 or 根骨, and starting a calamity.
#pragma once

#include <cstdint>

namespace quillon {

class D_Npc;

// What one press of a grant button came to.
struct GrantOutcome {
  int clickNumber = 0;  // steps made
  int allValue = 0;     // the sum of their drawn gains, whatever the attribute's limit kept of it
  int unpaid = 0;       // the price at which 本源 ran out; 0 when it did not
};

// `talent` is the figure_prop 悟性 or 根骨. The price is that of the next step, in 本源; 0 or less when there is none.
int GrantPrice(const D_Npc& npc, int talent);
// Pays for and makes up to `djNumber` steps, each at the price and gain of the value reached by then.
GrantOutcome GrantTalent(D_Npc& npc, int talent, int djNumber);

// The terms of the next calamity.
struct Calamity {
  static Calamity Next();
  // Takes more 劫力 than the price: an equal stock is refused.
  [[nodiscard]] bool Start() const;
  bool IsAffordable() const;

  int64_t price = 0;  // in 劫力
  int years = 0;
  int reverence = 0;  // that each being gains a year
};

}  // namespace quillon

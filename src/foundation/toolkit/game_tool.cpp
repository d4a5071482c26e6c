/*
 * Draws from ranges, birth dates and values around a mean, the last two by weighing candidates
 * with the header's weighted pick.
 */
#include "foundation/toolkit/game_tool.h"

#include <numeric>

#include "engine/core/arithmetic.h"
#include "engine/core/log.h"
#include "foundation/base/calendars.h"
#include "foundation/base/time_tool.h"
#include "foundation/toolkit/number_text.h"

namespace quillon {

int GameTool::RandomIn(std::span<const int> range) {
  if (range.size() < 2) Fail("A range needs two numbers, and this one has {}", range.size());
  return Random(range[0], range[1]);
}

float GameTool::Random(float min, float max, int point) { return Format(RulesChance().Range(min, max), point); }

int GameTool::RandomBirth(int date, int age) {
  constexpr int kCommonYear = 1;
  constexpr int kMonths[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const auto length = [](int month) { return DateMgr::GetDayByMonth(kCommonYear, month); };
  // Weighing each month by its days makes all days of a common year equally likely, so 29 February
  // never comes up.
  const int month = Random(kMonths, length);
  const int day = Random(1, length(month) + 1);

  DateMgr today;
  today.Init(date);
  const bool birthdayToCome = std::pair(month, day) > std::pair(today.CurrentMonth(), today.CurrentDay());
  // On 20240510 at age 20, a birthday of 1 March gives 2004, and one of 1 August, still to come,
  // gives 2003.
  return TimeTool::DateToInt(Subtract(today.CurrentYear(), Add(age, birthdayToCome ? 1 : 0)), month, day);
}

int ChiefTool::RandomMean(int min, int max, int mean) {
  const int span = Subtract(max, min);
  const int64_t peak = Subtract(mean, min);
  // The distance to the farther end, where the weight falls to 0: for 0 to 10 with mean 3 it is 7,
  // so 3 weighs 49, 0 weighs 40 and 10 nothing.
  const int64_t reach = 2 * peak < span ? span - peak : peak;
  std::vector<int> offsets(std::max(Add(span, 1), 0));
  std::iota(offsets.begin(), offsets.end(), 0);
  return min + GameTool::Random(offsets, [&](int offset) {
           return ToInt(Multiply(reach, reach) - Multiply(offset - peak, offset - peak));
         });
}

}  // namespace quillon

/*
 * Counts time in two ways: DownTimer in a routine that waits a second per step, ObjectTimer by
 * adding up frame times.
 */
#include "foundation/timers/timers.h"

#include "engine/scene/fields.h"

namespace quillon {

bool DownTimer::StartTimer(int total, std::function<void()> update, std::function<void()> finish) {
  if (total <= 0 || countdown_.number != 0) return false;
  countdown_ = {.number = ++lastNumber_, .total = total};
  StartRoutine(Run(countdown_.number, std::move(update), std::move(finish)));
  return true;
}

Routine DownTimer::Run(int number, std::function<void()> update, std::function<void()> finish) {
  while (RestTime() > 0) {
    if (update) Guard(update);
    co_await Seconds{1};
    if (countdown_.number != number) co_return;
    ++countdown_.elapsed;
  }
  if (finish) Guard(finish);
  // If `finish` has called StopTimer and then StartTimer, the number differs here and the new
  // countdown is kept.
  if (countdown_.number == number) StopTimer();
}

void ObjectTimer::Describe(Fields& fields) { fields.Value("ShowTime", ShowTime); }

void ObjectTimer::OnFrame(float seconds) {
  _now_time += seconds;
  if (_now_time <= ShowTime) return;
  // Cleared before hiding, so that the next showing counts from zero.
  _now_time = 0;
  node().SetActive(false);
}

}  // namespace quillon

// The host's start-up time. It moves when the user sets the device's clock and at no other time, which is how the
// game's clock tells such a change from time that has really passed.
#pragma once

#include <chrono>

#include "services/host/host_app.h"

namespace quillon {

struct CallTime {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

  static Ticks HPoneStarTime() { return Ticks(HostApp::Current().GetStartUpTime()); }
};

}  // namespace quillon

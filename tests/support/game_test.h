// The fixture of every test that plays the real scenes: see driver/session.h and driver/player.h.
#pragma once

#include <gmock/gmock.h>

#include "driver/session.h"
#include "support/logged_errors.h"

namespace quillon {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class GameTest : public testing::Test, public Session {};

}  // namespace quillon

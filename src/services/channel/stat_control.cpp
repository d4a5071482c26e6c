/*
 * Loads both totals on creation, and writes the play time back only on destruction.
 */
#include "services/channel/stat_control.h"

#include "engine/core/arithmetic.h"
#include "engine/platform/preferences.h"

namespace quillon {
namespace {

constexpr std::string_view kStartsKey = "Tessel.StartCnt";
constexpr std::string_view kPlayTimeKey = "Tessel.PlayTime";

}  // namespace

void StatControl::OnCreate() {
  Instance = this;
  start_cnt = Add(Preferences::GetInt(kStartsKey), 1);
  // Stored straight away, so the start counts even if OnDestroy is never reached.
  Preferences::SetInt(kStartsKey, start_cnt);
  play_time = Preferences::GetFloat(kPlayTimeKey);
}

void StatControl::OnDestroy() { Preferences::SetFloat(kPlayTimeKey, PlayTime()); }

}  // namespace quillon

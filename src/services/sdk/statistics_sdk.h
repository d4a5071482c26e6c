// What the game asks of a usage-statistics SDK. On the desktop events go to the log and nowhere else.
#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/replaceable.h"

namespace quillon {

class StatisticsSdk : public Replaceable<StatisticsSdk> {
 public:
  static StatisticsSdk& Default();

  virtual void Start(std::string_view applicationKey, std::string_view channel) = 0;
  virtual void Record(std::string_view event, std::optional<std::string_view> value) = 0;
  virtual void BeginPage(std::string_view page) = 0;
  virtual void EndPage(std::string_view page) = 0;
};

}  // namespace quillon

// Small values that outlive a run, kept as "preferences.json" in the data folder and read again when that folder
// changes. A damaged file is kept aside as "preferences.unreadable-<n>.json", and what could be read of it goes on;
// a value of another kind counts as missing. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

class Preferences {
 public:
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  // A change is written at once. When that fails it is logged, and the value holds for this run.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // Forgets what was read, as a new start of the game would.
  static void Reload();
};

}  // namespace quillon

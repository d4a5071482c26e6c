#include "foundation/toolkit/install_codes.h"

#include <fmt/format.h>

#include "engine/core/chance.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

namespace quillon {
namespace {

constexpr std::string_view kDeviceKey = "DeviceTool.UniqueIdent";
constexpr std::string_view kUserKey = "GameTool.UserIdent";

std::string CodeOf(int user) { return fmt::format("{}_{}_{}", DeviceTool::UniqueCode(), PackageId(), user); }

}  // namespace

std::string DeviceTool::UniqueCode() {
  if (!Preferences::HasKey(kDeviceKey)) Preferences::SetString(kDeviceKey, DeviceIdentifier());
  return Preferences::GetString(kDeviceKey);
}

std::string GameTool::UserCode() {
  return Preferences::HasKey(kUserKey) ? CodeOf(Preferences::GetInt(kUserKey)) : NewUser();
}

std::string GameTool::NewUser() {
  // Not from the rules' generator, or a seed would give another world on the first start than on later ones.
  const int user = DecorChance().Range(10'000, 99'999);
  Preferences::SetInt(kUserKey, user);
  return CodeOf(user);
}

}  // namespace quillon

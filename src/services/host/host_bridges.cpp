/*
 * Asks the current host about installed apps and web pages, and the stage to quit.
 */
#include "services/host/host_bridges.h"

#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "engine/scene/stage.h"

namespace quillon {

int SystemTool::CheckApp(std::string_view package) {
  PackageManager* packages = nullptr;
  Guard([&] { packages = HostApp::Current().GetPackageManager(); });
  // Null also when the host threw, so both cases mean "cannot tell". A throw from the query below
  // counts as not installed.
  if (!packages) return kCannotTell;
  bool installed = false;
  Guard([&] { installed = packages->IsInstalled(package); });
  return installed ? kInstalled : kNotInstalled;
}

bool SystemTool::OpenUrl(std::string_view url, std::function<void()> failed) {
  if (!IsWebUrl(url)) {
    LogInfo("Refused to open an address that is neither http nor https");
    if (failed) failed();
    return false;
  }
  HostApp::Current().OpenUrl(url, std::move(failed));
  // True means only that the host was given the address; `failed` may still run.
  return true;
}

void SystemTool::ExitApp() { Stage::Current().Quit(); }

AdrContext& AdrContext::Instance() {
  static AdrContext instance;
  return instance;
}

}  // namespace quillon

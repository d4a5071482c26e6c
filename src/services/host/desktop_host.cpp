// The desktop as a host: a real clipboard and browser, but no chat app, store or package manager.
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/desktop.h"
#include "services/host/call_time.h"
#include "services/host/host_app.h"

namespace quillon {
namespace {

class DesktopHost final : public HostApp {
 public:
  bool JoinGroup(std::string_view /*key*/) override { return false; }
  void CopyText(std::string_view text) override { Desktop::Current().SetClipboard(std::string(text)); }
  void OpenUrl(std::string_view url, std::function<void()> failed) override {
    Desktop::Current().OpenUrl(url, std::move(failed));
  }

  // Calendar time less monotonic time is the moment at which the monotonic clock stood at zero.
  // With 1,000 s since 1970 and 400 s on the monotonic clock it is 600 s, or 6,000,000,000 ticks.
  // Both clocks advance together, so the difference moves when the calendar is set.
  int64_t GetStartUpTime() override {
    return std::chrono::duration_cast<CallTime::Ticks>(WallClockNow().time_since_epoch() - MonotonicNow()).count();
  }

  void ShowDialog(std::string_view message, std::string_view left, std::string_view right) override {
    LogInfo("The desktop shows no native dialog: {} [{}] [{}]", message, left, right);
  }
  void OpenReviewPage(std::string_view /*appId*/) override {
    LogInfo("The desktop has no store to review the game in");
  }
  // SystemTool::CheckApp turns this null into kCannotTell, not into kNotInstalled.
  PackageManager* GetPackageManager() override { return nullptr; }
  // The work is finished before this returns, so a caller must not hold a lock that the work
  // takes.
  void RunOnUiThread(std::function<void()> work) override { work(); }

  std::any Call(std::string_view method, std::span<const std::any> /*arguments*/) override {
    Fail("The desktop host has no method \"{}\"", method);
  }
};

}  // namespace

HostApp& HostApp::Default() {
  static DesktopHost host;
  return host;
}

}  // namespace quillon

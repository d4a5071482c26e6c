// The small doors through which the game reaches its host: the chat group, the clipboard, the browser, other apps.
#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "services/host/host_app.h"

namespace quillon {

class CallContact : public Behaviour {
 public:
  static bool JoinQQGroup(std::string_view key) { return HostApp::Current().JoinGroup(key); }
  // The form that another platform would need.
  static bool JoinQQGroup(std::string_view /*key*/, std::string_view /*userId*/) { return false; }

  template <class T>
  static T CallAndroidMethod(std::string_view method, std::span<const std::any> arguments = {}) {
    return std::any_cast<T>(HostApp::Current().Call(method, arguments));
  }
};

class CopyControy : public Behaviour {
 public:
  static void OnClickCopyText(std::string_view text) { HostApp::Current().CopyText(text); }
  // Where a host would ask for its permissions at start-up. None needs any.
  static void GetPowe() {}
};

struct SystemTool {
  static constexpr int kInstalled = 1;
  static constexpr int kNotInstalled = -1;
  static constexpr int kCannotTell = 0;

  static int CheckApp(std::string_view package);
  // Opens a page in the browser. Addresses may come from a server, so anything but http and https is refused.
  // `failed` runs when no page opens: at once when the address is refused, or as soon as the host knows.
  static bool OpenUrl(std::string_view url, std::function<void()> failed = {});
  // At once, without saving.
  static void ExitApp();
};

// The platform of this build, which is the desktop. "NoE" is "and not in an editor".
struct PlatformTool {
  static constexpr bool IsEditor() { return false; }
  static constexpr bool IsAndroid() { return false; }
  static constexpr bool IsIOS() { return false; }
  static constexpr bool IsPC() { return true; }
  static constexpr bool IsAndroidNoE() { return IsAndroid() && !IsEditor(); }
  static constexpr bool IsIOSNoE() { return IsIOS() && !IsEditor(); }
  static constexpr bool IsPCNoE() { return IsPC() && !IsEditor(); }
};

class AdrContext {
 public:
  static AdrContext& Instance();

  HostApp& Activity() const { return HostApp::Current(); }
  void RunOnUIThread(std::function<void()> work) const { Activity().RunOnUiThread(std::move(work)); }
};

}  // namespace quillon

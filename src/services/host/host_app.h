// What the game asks of the app that hosts it. The default is the desktop; a port to a phone substitutes its own.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/platform/replaceable.h"

namespace quillon {

class PackageManager {
 public:
  virtual ~PackageManager() = default;
  virtual bool IsInstalled(std::string_view package) = 0;
};

class HostApp : public Replaceable<HostApp> {
 public:
  static HostApp& Default();

  // Whether the chat app has started to join the group.
  virtual bool JoinGroup(std::string_view key) = 0;
  virtual void CopyText(std::string_view text) = 0;
  // Go through SystemTool::OpenUrl, which checks the address. `failed` runs, at once or later, when no page opens.
  virtual void OpenUrl(std::string_view url, std::function<void()> failed) = 0;
  // The moment at which the device started, by its calendar clock, in ticks of 100 ns since 1970.
  virtual int64_t GetStartUpTime() = 0;

  // The answer comes through DialogNative::OnDialogPopUpCallBack.
  virtual void ShowDialog(std::string_view message, std::string_view left, std::string_view right) = 0;
  virtual void OpenReviewPage(std::string_view appId) = 0;
  // Nothing where the host has none.
  virtual PackageManager* GetPackageManager() = 0;
  virtual void RunOnUiThread(std::function<void()> work) = 0;
  // Any other method of the host, by name. Throws when it has no such method.
  virtual std::any Call(std::string_view method, std::span<const std::any> arguments) = 0;
};

}  // namespace quillon

// The host's own dialogs. While one is open, a node of a fixed name waits in the scene for the host's answer.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace quillon {

class DialogNative : public Behaviour {
 public:
  using Completion = std::function<void(int)>;

  DialogNative(Completion complete, std::string appId) : complete_(std::move(complete)), appId_(std::move(appId)) {}

  // The host's answers. Each removes the node.
  void OnDialogPopUpCallBack(int buttonIndex);
  void OnRatePopUpCallBack(int buttonIndex);

  // No host offers this dialog.
  static void ShowRateUsPopUP() {}

 private:
  void Complete(int result);

  Completion complete_;
  std::string appId_;  // at the platform's store
};

// A new dialog replaces the one that is open.
struct DialogController {
  // `complete` gets 1 for the right button, and is not called for the left.
  static void ShowDialog(std::string_view message, std::string_view left, std::string_view right,
                         DialogNative::Completion complete);
  // Asks for a review; `complete` gets 0.
  static void ShowPingLun(std::string appId, DialogNative::Completion complete);
};

}  // namespace quillon

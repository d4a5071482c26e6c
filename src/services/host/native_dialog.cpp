/*
 * Keeps a scene node for the open native dialog and turns the host's button number into a call of
 * the completion. The controller creates the node before it asks the host, so that an answer given
 * at once finds it. An answer destroys the node even when its button calls no completion.
 */
#include "services/host/native_dialog.h"

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "services/host/host_app.h"

namespace quillon {
namespace {

constexpr int kRightButton = 1;
// The buttons of the rating dialog.
constexpr int kPraise = 0;
constexpr int kComplain = 2;
constexpr int kDecline = 3;

void Open(std::string name, DialogNative::Completion complete, std::string appId) {
  static Handle<Node> current;
  // An answered dialog has already destroyed its node, hence the test. A dialog replaced here goes
  // without its completion being called.
  if (current) current->Destroy();
  LogDebug("{} opens", name);
  current = &Stage::Current().Root().AddChild(std::move(name));
  current->Add<DialogNative>(std::move(complete), std::move(appId));
}

}  // namespace

void DialogNative::OnDialogPopUpCallBack(int buttonIndex) {
  LogDebug("A native dialog was answered with {}", buttonIndex);
  if (buttonIndex == kRightButton) Complete(1);
  node().Destroy();
}

void DialogNative::OnRatePopUpCallBack(int buttonIndex) {
  LogDebug("The rating dialog was answered with {}", buttonIndex);
  // Buttons 0 and 2 both open the review page and complete; 3 completes without the page; any
  // other number only removes the node.
  const bool reviews = buttonIndex == kPraise || buttonIndex == kComplain;
  if (reviews) HostApp::Current().OpenReviewPage(appId_);
  if (reviews || buttonIndex == kDecline) Complete(0);
  node().Destroy();
}

void DialogNative::Complete(int result) {
  // Emptied before the call, so a second answer finds nothing left to run.
  if (const Completion complete = std::exchange(complete_, nullptr)) complete(result);
}

void DialogController::ShowDialog(std::string_view message, std::string_view left, std::string_view right,
                                  DialogNative::Completion complete) {
  Open("IOSDialogPopUp", std::move(complete), {});
  HostApp::Current().ShowDialog(message, left, right);
}

void DialogController::ShowPingLun(std::string appId, DialogNative::Completion complete) {
  Open("IOSRateUsPopUp", std::move(complete), std::move(appId));
  DialogNative::ShowRateUsPopUP();
}

}  // namespace quillon

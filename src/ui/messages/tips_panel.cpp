/*
 * Keeps one list of requests for each of the two dialogs, and the front of a list is what its
 * sheet shows. A new request shows itself only if the list was empty. After that, Dismiss drives
 * the list: it drops the front, closes the sheet and shows the next, whether the player answered
 * or the dialog was closed without an answer.
 */
#include "ui/messages/tips_panel.h"

#include "engine/scene/fields.h"
#include "ui/kit/children.h"

namespace quillon {
namespace {

itemBtn::ClickEvents IgnoringButton(std::function<void()> callback) {
  // An empty callback must stay an empty event, since Answer tests for that; a wrapper around it
  // would throw when called.
  if (!callback) return nullptr;
  return [callback = std::move(callback)](itemBtn&) { callback(); };
}

}  // namespace

void TipsPanel::Describe(Fields& fields) {
  fields.Reference("onePanel", oneTips.panel);
  fields.Reference("twoPanel", twoTips.panel);
  fields.Action("CloseOnePanel", [this] { CloseOnePanel(); });
  fields.Action("CloseTwoPanel", [this] { CloseTwoPanel(); });
}

void TipsPanel::ShowOnePanel(std::string title, std::string body, itemBtn::ClickEvents back, std::any data) {
  Request(oneTips, {std::move(title), std::move(body), std::move(back), std::move(data)});
}

void TipsPanel::ShowTwoPanel(std::string title, std::string body, itemBtn::ClickEvents back, std::any data) {
  Request(twoTips, {std::move(title), std::move(body), std::move(back), std::move(data)});
}

void TipsPanel::Request(Dialog& dialog, TipClass request) {
  dialog.requests.push_back(std::move(request));
  // With a size above 1 another request is on show, and Dismiss will reach this one in its turn.
  if (dialog.requests.size() == 1) ShowFirst(dialog);
}

void TipsPanel::ShowFirst(Dialog& dialog) {
  if (dialog.requests.empty()) return;
  const Node& sheet = dialog.panel->node();
  SetText(sheet, "Title", dialog.requests.front().title);
  SetText(sheet, dialog.bodyPath, dialog.requests.front().body);
  // The button holds the dialog, not the request, so a tap answers whichever request is first at
  // that moment.
  BindButton(sheet, dialog.answerPath, [&dialog] { Answer(dialog); });
  dialog.panel->Show();
}

// The request stays in the list while its callback runs, so one that the callback adds waits behind it.
void TipsPanel::Answer(Dialog& dialog) {
  const TipClass request = dialog.requests.front();
  if (request.backEvent) {
    itemBtn carrier;
    carrier.nData = request.nData;
    Guard([&] { request.backEvent(carrier); });
  }
  Dismiss(dialog);
}

void TipsPanel::Dismiss(Dialog& dialog) {
  // A close may come while nothing is on show, and pop_front on an empty deque is undefined.
  if (!dialog.requests.empty()) dialog.requests.pop_front();
  dialog.panel->Close();
  ShowFirst(dialog);
}

void ShowNotice(std::string title, std::string body, std::function<void()> onClose) {
  TipsPanel::nInstace->ShowOnePanel(std::move(title), std::move(body), IgnoringButton(std::move(onClose)));
}

void AskToConfirm(std::string title, std::string body, std::function<void()> onConfirm) {
  TipsPanel::nInstace->ShowTwoPanel(std::move(title), std::move(body), IgnoringButton(std::move(onConfirm)));
}

}  // namespace quillon

// The dialogs: a notice with one button and a question with two. Requests wait their turn, first in, first out,
// and a dialog is a panel, so the clock stands until the last one is answered.
#pragma once

#include <deque>

#include "ui/kit/form_control.h"
#include "ui/kit/item_btn.h"

namespace quillon {

class OnePanel : public FormControl {};
class TwoPanel : public FormControl {};

struct TipClass {
  std::string title;
  std::string body;
  itemBtn::ClickEvents backEvent;  // gets a button that carries nData
  std::any nData;
};

class TipsPanel : public Behaviour {
 public:
  static inline Handle<TipsPanel> nInstace;

  void ShowOnePanel(std::string title, std::string body, itemBtn::ClickEvents back = {}, std::any data = {});
  void ShowTwoPanel(std::string title, std::string body, itemBtn::ClickEvents back = {}, std::any data = {});
  // Each drops the request on show without its callback, and goes on to the next.
  void CloseOnePanel() { Dismiss(oneTips); }
  void CloseTwoPanel() { Dismiss(twoTips); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { nInstace = this; }

 private:
  struct Dialog {
    std::string_view bodyPath;
    std::string_view answerPath;
    Handle<FormControl> panel;
    std::deque<TipClass> requests;  // the one on show first
  };

  static void Request(Dialog& dialog, TipClass request);
  static void ShowFirst(Dialog& dialog);
  static void Answer(Dialog& dialog);
  static void Dismiss(Dialog& dialog);

  Dialog oneTips{"Scroll/Viewport/Content/Body", "CloseBtn"};
  Dialog twoTips{"Body", "YesBtn"};
};

// The same two for callers that need no data object. Bodies are read as markup.
void ShowNotice(std::string title, std::string body, std::function<void()> onClose = {});
void AskToConfirm(std::string title, std::string body, std::function<void()> onConfirm);

}  // namespace quillon

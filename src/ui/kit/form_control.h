// The base of every panel. A shown panel stops the clock and stands above the panels shown before it.
// ViewControl is the base of views that do neither.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/node.h"
#include "foundation/base/single_object.h"

namespace quillon {

class FormControl : public Behaviour {
 public:
  void Init() { OnInit(); }
  void Show();
  // Leaves the clock standing: only Close lets it run again.
  void Hide();
  void Close();
  void Open(JsonObject showParam, std::function<void()> closeEvent);
  void Refresh() { OnOpen(); }
  bool IsShow() const { return node().IsActive(); }

  // Offers the action "Close". An override calls this one too.
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { OnInit(); }

  virtual void OnInit() {}
  virtual void OnOpen() {}
  virtual void OnShow();
  virtual void OnHide() {}
  virtual void OnClose();

 private:
  JsonObject _show_param;
  std::function<void()> _close_event;
};

// Knows which of the panels opened through Open are still open.
class FormManager : public SingleObject<FormManager> {
 public:
  void Init();
  void FormOpen(FormControl& form);
  void FormClose(FormControl& form);
  void FormSign(FormControl& form);
  // Whether a signed panel is open.
  bool CheckOpen() const;

 private:
  std::vector<Handle<FormControl>> _show_set;
  std::vector<Handle<FormControl>> _sign_set;
};

class ViewControl : public Behaviour {
 public:
  void Init() { OnInit(); }
  void Show();
  void Hide();
  void Refresh() { OnRefresh(); }

 protected:
  void OnCreate() override { OnInit(); }

  virtual void OnInit() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnRefresh() {}
};

// Makes a tap on a panel's background leave the panel.
class BlankBtn : public Behaviour {
 protected:
  void OnCreate() override;
};

// Lets its node fade and swell into place each time it is shown.
//
// On a sheet (a node with a child "Backdrop") it also keeps the sheets in a stack: a sheet at least as wide as a sheet
// beneath it covers that one whole once it has appeared, and dims the screen no further, so that only the lowest
// sheet's backdrop is drawn. A narrower sheet, a dialog, lies over what it asks about.
class PopIn : public Behaviour {
 public:
  // Veils what the sheets on show now cover. Runs by itself whenever a sheet appears or leaves.
  static void Restack();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override { Restack(); }
  void OnFrame(float seconds) override;

 private:
  Node* backdrop_ = nullptr;
};

}  // namespace quillon

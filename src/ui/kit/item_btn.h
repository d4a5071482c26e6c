// The game's universal button, and its siblings for other controls: each holds one callback, which a screen replaces
// whenever it fills the control, and one piece of data for the callback to read back.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace quillon {

template <class Self>
class BoundControl : public Behaviour {
 public:
  using ClickEvents = std::function<void(Self&)>;

  std::any nData = std::string();

 protected:
  void Bind(ClickEvents& slot, ClickEvents callback, std::any data) {
    slot = std::move(callback);
    nData = std::move(data);
  }
  // By value, since nearly every handler rebinds its own control.
  void Fire(ClickEvents callback) {
    if (callback) callback(static_cast<Self&>(*this));
  }
};

class itemBtn : public BoundControl<itemBtn> {
 public:
  void InitBtn(ClickEvents callback, std::any data = {}) { Bind(clickEvents, std::move(callback), std::move(data)); }
  void btnClick();
  void Describe(Fields& fields) override;

  ClickEvents clickEvents;
};

class ToggleBtn : public BoundControl<ToggleBtn> {
 public:
  ToggleBtn() { nData.reset(); }
  void InitBtn(ClickEvents callback, std::any data = {}) { Bind(clickEvents, std::move(callback), std::move(data)); }
  void btnClick() { Fire(clickEvents); }
  void Describe(Fields& fields) override;

  ClickEvents clickEvents;
};

class ObjClick : public BoundControl<ObjClick> {
 public:
  void InitBtn(ClickEvents callback, std::any data = {}) { Bind(clickEvents, std::move(callback), std::move(data)); }
  bool TakesTaps() const override { return true; }
  void OnClick(const PointerEvent&) override { Fire(clickEvents); }

  ClickEvents clickEvents;
};

class ItemInput : public BoundControl<ItemInput> {
 public:
  void InitInput(ClickEvents callback, std::any data = {}) { Bind(dragEvents, std::move(callback), std::move(data)); }
  void InputEnd() { Fire(dragEvents); }
  void Describe(Fields& fields) override;

  ClickEvents dragEvents;
};

class ItemSlider : public BoundControl<ItemSlider> {
 public:
  void InitSlider(ClickEvents callback, std::any data = {}) { Bind(dragEvents, std::move(callback), std::move(data)); }
  void DragClick() { Fire(dragEvents); }
  void Describe(Fields& fields) override;

  ClickEvents dragEvents;
};

// Tells the pointer's buttons apart.
class UIExtdClick : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  bool TakesTaps() const override { return true; }
  void OnClick(const PointerEvent& event) override;

  Event<> onLeft;
  Event<> onMiddle;
  Event<> onRight;
};

// Fires after ClickCount clicks of its node's button, each within a second of the last.
class UIMultiClick : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnButtonClick();

  int ClickCount = 2;
  Event<> OnMultiClick;

 protected:
  void OnCreate() override;

 private:
  int _click_count = 0;
  double _click_time = 0;
};

}  // namespace quillon

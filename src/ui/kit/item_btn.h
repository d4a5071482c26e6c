// The game's universal button, and its siblings for other controls: each holds an event, whose listeners a screen
// replaces by one whenever it fills the control, and one piece of data for them to read back.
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
  void Bind(Event<Self&>& event, ClickEvents callback, std::any data) {
    event.Clear();
    if (callback) event.Add(std::move(callback));
    nData = std::move(data);
  }
};

class itemBtn : public BoundControl<itemBtn> {
 public:
  void InitBtn(ClickEvents callback, std::any data = {}) { Bind(clickEvents, std::move(callback), std::move(data)); }
  void btnClick();
  void Describe(Fields& fields) override;

  Event<itemBtn&> clickEvents;
};

class ToggleBtn : public BoundControl<ToggleBtn> {
 public:
  ToggleBtn() { nData.reset(); }
  void InitBtn(ClickEvents callback, std::any data = {}) { Bind(clickEvents, std::move(callback), std::move(data)); }
  void btnClick() { clickEvents(*this); }
  void Describe(Fields& fields) override;

  Event<ToggleBtn&> clickEvents;
};

class ObjClick : public BoundControl<ObjClick> {
 public:
  void InitBtn(ClickEvents callback, std::any data = {}) { Bind(clickEvents, std::move(callback), std::move(data)); }
  bool TakesTaps() const override { return true; }
  void OnClick(const PointerEvent&) override { clickEvents(*this); }

  Event<ObjClick&> clickEvents;
};

class ItemInput : public BoundControl<ItemInput> {
 public:
  void InitInput(ClickEvents callback, std::any data = {}) { Bind(dragEvents, std::move(callback), std::move(data)); }
  void InputEnd() { dragEvents(*this); }
  void Describe(Fields& fields) override;

  Event<ItemInput&> dragEvents;
};

class ItemSlider : public BoundControl<ItemSlider> {
 public:
  void InitSlider(ClickEvents callback, std::any data = {}) { Bind(dragEvents, std::move(callback), std::move(data)); }
  void DragClick() { dragEvents(*this); }
  void Describe(Fields& fields) override;

  Event<ItemSlider&> dragEvents;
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

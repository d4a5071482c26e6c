// The cost form: it shows a price beside the stocks, and takes it when the player confirms.
#pragma once

#include <functional>
#include <string>

#include "ui/kit/form_control.h"
#include "world/economy/cost.h"

namespace quillon {

struct Sprite;

class Word_XQ : public FormControl {
 public:
  void ShowSubject(std::string title, const Sprite* emblem) const;
  // `paid` runs once the price is paid and the form has closed.
  void InitUI(const Cost& cost, std::function<void()> paid);

  void Describe(Fields& fields) override;

 private:
  void ShowEntry(const Node& slot, Cost::Entry entry) const;
  void Confirm(const Cost& cost, const std::function<void()>& paid);

  Color enoughColor_;
  Color shortColor_;
};

}  // namespace quillon

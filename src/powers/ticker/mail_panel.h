// The ticker: the chronicle's lines slide through a few slots above the resource bar, oldest first.
// It is part of the main screen and is never shown as a panel, so it does not stop the clock.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "ui/kit/form_control.h"

namespace quillon {

class Text;

// One slot. It is free while its node is inactive.
class MailItem : public Behaviour {
 public:
  using BackEvents = std::function<void()>;

  // Takes the chronicle's oldest line that no slot shows; false when there is none.
  bool InitUI();
  // The slot is on show with this line, sliding in, standing or sliding out.
  bool Shows(std::string_view text) const;
  void InitData(std::string text);
  void overAnimal();
  void SetBack(BackEvents back);

  void Describe(Fields& fields) override;

  Event<> overBack;  // the slot has come free

 protected:
  void OnFrame(float seconds) override;

 private:
  void RevealOverhang() const;

  Handle<Text> t;
  float showTime = 8;   // seconds from the line's arrival to its leaving
  float animaTime = 1;  // of each slide
  float star_x = 600;   // how far it slides
  bool isTime = false;  // the line is on show
  float dicTime = 0;    // seconds on show
};

class MailPanel : public FormControl {
 public:
  static inline Handle<MailPanel> nInstace;

  void InitUI() {}
  // Fills the free slots.
  void GetItem();
  // A slot shows this line.
  bool Shows(std::string_view text) const;

  void Describe(Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  Handle<Node> nContent;  // its children are the slots
  std::vector<Handle<MailItem>> itemList;
  Handle<Node> band_;  // lies behind the lines while there are any
};

}  // namespace quillon

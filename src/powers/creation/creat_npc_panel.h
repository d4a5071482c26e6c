// The form of a new being: one that the player creates, or one that a race has borne.
// Newborns wait in D_Main::newborns and are shown one after another, so none replaces the one before.
#pragma once

#include "powers/creation/creation_form.h"
#include "world/being/d_npc.h"

namespace quillon {

class Text;

class CreatNpcPanel : public CreationForm {
 public:
  void Map_Creat();
  // Shows the first newborn, unless the form is in use; then it follows when that closes.
  void Race_Creat();
  void RandomNameCilck() {}
  static std::string GetGender(int sex) { return sex != 0 ? "男" : "女"; }

  void Describe(Fields& fields) override;

 protected:
  void OnFrame(float seconds) override;
  void OnClose() override;

 private:
  void Begin(D_Npc npc, bool zdClose);
  void showProp();
  void CountDown(bool running);
  void UpdateCloseTime() const;
  void Confirm();
  void Redraw();
  bool IsNewborn() const { return !isCreatNumber; }

  Handle<Text> titleT;
  std::optional<D_Npc> npc_;
  bool dicZDBtn = false;  // the countdown runs
  float closeTime = 0;    // seconds until the form confirms itself
};

}  // namespace quillon

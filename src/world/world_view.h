// Everything that the world and the screens report upward. Calls are synchronous and keep their order. The main screen
// implements them; by default each does nothing, so a world runs with no screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/geometry.h"

namespace quillon {

class WorldView {
 public:
  WorldView() = default;
  WorldView(const WorldView&) = delete;
  WorldView& operator=(const WorldView&) = delete;
  // A view that ends while it is the current one gives way to the view that does nothing.
  virtual ~WorldView();

  // Notices.
  virtual void Toast(const std::string& /*text*/) {}
  virtual void ShowTips(const std::string& /*text*/) {}  // the function popup
  virtual void ShowOnePanel(const std::string& /*title*/, const std::string& /*body*/,
                            const std::function<void()>& /*answered*/) {}
  virtual void ShowMasterExp(int /*gain*/) {}
  virtual void Init_Btn_Mail() {}  // the chronicle was emptied, or gained its only line
  virtual void GetMailItem() {}    // the chronicle gained a line that the ticker may fetch

  // Figures and labels.
  virtual void ShowYear(int /*year*/) {}
  virtual void UpdateDown() {}        // the resource bar
  virtual void InitDownPanel_HD() {}  // its pick-up mark
  virtual void Update_zl() {}         // the world's power may have changed
  virtual void ShowZL(int64_t /*power*/) {}
  virtual void Update_MasterLevel() {}
  virtual void Update_WorldLevel() {}
  virtual void UpdateGalaxy() {}

  // Buttons that a road, a grade or the galaxy opens.
  virtual void Init_Btn_Race() {}
  virtual void Init_Btn_LW() {}
  virtual void Init_Btn_Cave() {}
  virtual void Init_Btn_Equip() {}
  virtual void Init_Btn_Fate() {}
  virtual void Show_Btn_LH() {}
  virtual void Init_Btn_Rule() {}
  virtual void Init_Btn_Force() {}
  virtual void Init_Btn_TX() {}
  virtual void Init_Btn_MasterLevel() {}
  virtual void ShowBtnZF() {}
  virtual void ShowAdBtn() {}

  // The marks on the buttons of running projects.
  virtual void Show_TJ_Animal() {}   // calamity
  virtual void Show_TY_Animal() {}   // gestation
  virtual void Show_TY1_Animal() {}  // evolution

  // The map.
  virtual void UpdateBtn(int /*pointsPerYear*/) {}  // the continent under development advanced, or opened
  virtual void InitShow() {}                        // the watched beings changed
  virtual void ShowAnima(int /*mapAnimal*/, Vec3 /*position*/) {}
  virtual void Play_Animal(int /*type*/) {}  // a full-screen effect: 1 punishment, 2 sainthood

  // A race has borne a being, which waits at the back of D_Main::newborns. The creation form shows the front one and
  // removes it once it is confirmed or dismissed.
  virtual void Race_Creat() {}
  // The network time has come; D_Main::TakeOfflineHours says what there is to offer.
  virtual void ShowOffline() {}
  // Stamps the world, saves it and uploads its rank.
  virtual void Btn_Save() {}
};

WorldView& View();
// Null puts back the view that does nothing.
void SetView(WorldView* view);

}  // namespace quillon

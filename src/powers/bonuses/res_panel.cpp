/*
 * Runs a pick-up that alternates between hidden and shown. Star_Res has to load the two durations
 * first, as both start at 0. OnFrame then switches the state when the current duration has passed:
 * Show_Btn draws a resource, places it and binds its button. A tap, the timer or the end of a jump
 * takes it away again, and all three go through Hid_Btn, which restarts the wait.
 */
#include "powers/bonuses/res_panel.h"

#include "engine/core/arithmetic.h"
#include "engine/scene/fields.h"
#include "engine/scene/tween.h"
#include "foundation/toolkit/game_tool.h"
#include "foundation/toolkit/number_text.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/map/map_space.h"
#include "ui/messages/tips_control.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

constexpr Vec3 kAboveItsSlot{0, -10, 0};
constexpr float kJumpReach = 840;  // to either side of the middle
constexpr int kJumpBand = 400;     // above and below the middle
constexpr float kJumpHeight = 150;
constexpr int kJumps = 2;

}  // namespace

void ResPanel::Describe(Fields& fields) {
  fields.Reference("nBtn", nBtn);
  fields.Choice("sType", sType, {{"世界", scenType::世界}, {"宇宙", scenType::宇宙}});
}

void ResPanel::Star_Res() {
  const C_asset_kind& kind = Tables().assetKind.at(static_cast<int>(sType));
  cold_time = static_cast<float>(kind.cold_time);
  keep_time = static_cast<float>(kind.keep_time);
}

void ResPanel::OnFrame(float seconds) {
  nTime += seconds;
  // With a `cold_time` of 60, a total of exactly 60 still waits and the next frame shows the
  // button. The surplus is dropped, because both switches set nTime back to 0.
  if (nTime <= (isShow ? keep_time : cold_time)) return;
  isShow ? Hid_Btn() : Show_Btn();
}

void ResPanel::Show_Btn() {
  nTime = 0;
  // Rows of the other kind get weight 0, which keeps them out of the draw.
  const C_asset_item* item = GameTool::Random(Tables().assetItem, [this](const C_asset_item& row) {
    return row.kind == static_cast<int>(sType) ? row.weight : 0;
  });
  if (!item) Fail("asset_item has no row of kind {} with a weight", static_cast<int>(sType));
  isShow = true;
  nBtn->SetActive(true);
  Node& button = nBtn->Child("Btn");
  SetSprite(button, ".", ImageManager::GetResource(item->prop));
  BindButton(button, ".", [this, item] { Collect(*item); });
  if (sType == scenType::世界) {
    // Here the holder is moved, while JumpAcross moves the button inside it.
    nBtn->position = OnSea(World().map.Random_Res()) + kAboveItsSlot;
  } else {
    JumpAcross(button);
  }
}

void ResPanel::JumpAcross(Node& button) {
  const float x = DecorChance().Range(0, 2) == 1 ? kJumpReach : -kJumpReach;
  const auto y = static_cast<float>(DecorChance().Range(-kJumpBand, kJumpBand));
  button.position = {x, y, 0};
  // The jump lasts as long as the button may stay, so either the tween or OnFrame may be the first
  // to hide it.
  TweenJump(button, {-x, y, 0}, kJumpHeight, kJumps, keep_time).OnComplete([this] { Hid_Btn(); });
}

void ResPanel::Collect(const C_asset_item& item) {
  // The full amount is added, though the toast cuts it to whole units: 12345 is told as 1万.
  const int amount = Multiply(World().Get_Add_Number_Prop(item.prop, true), item.value);
  World().SetAttribute(item.prop, amount);
  Toast("收获 " + Tables().propItem.at(item.prop).name + GameScript::Value_Int_AddUnit(amount));
  Hid_Btn();
}

void ResPanel::Hid_Btn() {
  // A jump that went on would hide the next pick-up when it ended.
  KillTweens(nBtn->Child("Btn"));
  nBtn->SetActive(false);
  isShow = false;
  nTime = 0;
}

}  // namespace quillon

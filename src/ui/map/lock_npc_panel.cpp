/*
 * Fills a single card from a being, a cave or ready-made texts. Init_npc_UI and Init_Cave_UI set
 * texts and picture but leave opening the card to the caller, while ShowLockNpc and ShowLock also
 * open it. Init_UI sets the texts alone, so the picture stays as it was until ShowPicture is
 * called. Names of beings and caves go through Plain, because the labels read their text as
 * markup.
 */
#include "ui/map/lock_npc_panel.h"

#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/map_taps.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

void ShowUnlessEmpty(Text& label, std::string text) {
  // Has to come before the move below, after which the content of text can no longer be relied on.
  label.node().SetActive(!text.empty());
  label.SetText(std::move(text));
}

}  // namespace

void LockNpcPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("nameT", nameT);
  fields.Reference("bodyT", bodyT);
  fields.Reference("levelT", levelT);
}

void LockNpcPanel::ShowLockNpc(const D_Npc& npc) {
  // ShowLock has no such check and opens the card whenever it is called.
  if (!isClick_Map()) return;
  Init_npc_UI(npc);
  Show();
}

void LockNpcPanel::ShowLock(std::string name, std::string body, std::string level, const Sprite* picture) {
  Init_UI(std::move(name), std::move(body), std::move(level));
  ShowPicture(picture, false);
  Show();
}

void LockNpcPanel::Init_npc_UI(const D_Npc& npc) {
  std::string level = npc.LevelRow().name;
  // If no cave has this id, the level stands alone without a second line.
  if (const D_Cave* cave = World().dCave.Find(npc.caveID)) level += "\n福地:" + Plain(cave->name);
  Init_UI(Plain(npc.name), npc.IsAlive() ? ShowStep(npc.aiData.step) : "已死亡，等待轮回!", std::move(level));
  ShowPicture(ImageManager::GetFigure(npc), true);
}

void LockNpcPanel::Init_UI(std::string name, std::string body, std::string level) {
  nameT->SetText(std::move(name));
  ShowUnlessEmpty(*bodyT, std::move(body));
  ShowUnlessEmpty(*levelT, std::move(level));
}

void LockNpcPanel::Init_Cave_UI(const D_Cave& cave) {
  const D_Npc* owner = D_Main::GetCave_Npc(cave);
  const std::string body = fmt::format("\n\n{}\n{}加成:{}%", owner ? "主人:" + Plain(owner->name) : "无主人",
                                       C_Enume::AttributeName(Tables().caveChar[cave.charID].effect_prop), cave.value);
  // kNoElement is sorted out first, so elemItem is read only for a cave that has an element.
  Init_UI(Plain(cave.name), body,
          cave.elem == C_Enume::kNoElement ? "(通用)" : " (" + Tables().elemItem[cave.elem].name + ")");
  ShowPicture(ImageManager::GetCave(cave), false);
}

std::string LockNpcPanel::ShowStep(int step) {
  switch (step) {
    case C_Enume::NpcStep::游历: return "正在 游历 天下，修炼突破自己!";
    case C_Enume::NpcStep::抢夺: return "我得到天才地宝降世的消息，须速度前去，获取机缘。";
    case C_Enume::NpcStep::修炼: return "闭关修炼中";
    // The empty text makes ShowUnlessEmpty hide the body label.
    default: return {};
  }
}

// The card is reused for beings and things, so each call hides the part of the other kind. A
// portrait takes the sprite itself, whereas a thing has it on the img child.
void LockNpcPanel::ShowPicture(const Sprite* picture, bool isPortrait) const {
  SetActive(node(), "Portrait", isPortrait);
  SetActive(node(), "Thing", !isPortrait);
  SetSprite(node(), isPortrait ? "Portrait" : "Thing/img", picture);
}

}  // namespace quillon

#include "gallery/gallery.h"
#include "ui/messages/fun_tips_panel.h"
#include "ui/messages/tips_control.h"
#include "ui/messages/tips_panel.h"

namespace quillon {
namespace {

const Tour newWorld("main", [](Visit& game) {
  game.Start();
  game.Shoot("new-universe");
  game.Tap("Btn_level");
  game.Shoot("grades");
  game.Tap("UpPanel/Btn_Close");
  game.Tap("Btn_att");
  game.Shoot("notice");
  game.Tap("OnePanel/CloseBtn");
  AskToConfirm("重玩", "是否 删除当前存档，重新开始？\n(删除后将无法恢复)", {});
  game.Shoot("question");
  game.Tap("TwoPanel/NoBtn");
  Toast("名字不能为 空");
  FunTipsPanel::nInstace->ShowTips(Tables().funcItem[C_Enume::Func_Item::天演].tips);
  game.Tap("btn_save");
  game.Shoot("messages", 0.15f);
  game.Wait(4);
  game.ChangeView();
  game.Shoot("new-world");
});

}  // namespace
}  // namespace quillon

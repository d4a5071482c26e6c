/*
 * Runs the creation form for blessed lands and treasures with one template; the overloads above it
 * supply what differs. Begin draws a draft into thing_, a re-roll draws it again, and showProp
 * displays it. The draft leaves through Finish, either straight from the confirm button or with
 * the id of the being picked in CreatPanel.
 */
#include "powers/creation/thing_forms.h"

#include "engine/scene/fields.h"
#include "powers/creation/creat_panel.h"
#include "services/channel/chnl_control.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/labels.h"
#include "ui/kit/progress.h"
#include "world/being/creation.h"
#include "world/being/draws.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

// The worth beside the range of its level, and a bar that says how lucky the draw was.
std::string ShowWorth(const Node& form, int worth, const std::vector<int>& range) {
  // For a range of 10 to 20, a worth of 10 fills 1 part of 10 and a worth of 19 fills the bar. The
  // 64-bit sums cannot overflow, and at() throws on a short range before the plain indexing below
  // reads it.
  ShowProgress(form, "Luck", int64_t{worth} + 1 - range.at(0), int64_t{range.at(1)} - range.at(0));
  return fmt::format("{} (随机区间:{}~{})", worth, range[0], range[1]);
}

// Where the two kinds differ.

std::string_view RerollStatistic(const D_Cave&) { return stat_event::kCaveReroll; }
std::string_view RerollStatistic(const D_Goods&) { return stat_event::kGoodsReroll; }

// The result refers to the table's row, not to the draft. A further kind of thing would need its
// own overload of LevelOf, RerollStatistic, OpenPicker and ShowNature.
const C_Cave_level& LevelOf(const D_Cave& cave) { return Tables().caveLevel[cave.level]; }
const C_equip_level& LevelOf(const D_Goods& goods) { return Tables().equipLevel[goods.level]; }

void OpenPicker(CreatPanel& picker, const D_Cave& cave, CreatPanel::CallBack back) {
  picker.InitUI_Cave(cave, std::move(back));
}
void OpenPicker(CreatPanel& picker, const D_Goods& goods, CreatPanel::CallBack back) {
  picker.InitUI_Goods(goods, std::move(back));
}

void ShowNature(const Node& form, const D_Cave& cave) {
  SetSprite(form, "img", ImageManager::GetCave(cave));
  SetText(form, "charT",
          fmt::format("{} \n{}+{}", LevelOf(cave).name, Tables().caveChar[cave.charID].name,
                      ShowWorth(form, cave.value, LevelOf(cave).value)));
}
void ShowNature(const Node& form, const D_Goods& goods) {
  SetSprite(form, "img", ImageManager::GetGoods(goods));
  SetText(form, "charT", LevelOf(goods).name);
  SetText(form, "attT", ShowWorth(form, goods.att, LevelOf(goods).value));
}

}  // namespace

template <class Thing>
void ThingForm<Thing>::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("creatPanel", creatPanel);
}

template <class Thing>
void ThingForm<Thing>::Begin(int kind, bool counted) {
  isCreatNumber = counted;
  // Clears what the last opening left, which may be a draft that Finish has moved from.
  thing_ = {};
  RandomProp(false, kind, thing_);
  ShowAfresh();
  BindButton(node(), "Btn", [this] {
    // TakeName writes the typed name into the draft, and a refusal keeps the form open. The 0 says
    // that no being was picked.
    if (TakeName(thing_.name)) Finish(0);
  });
  BindButton(node(), "Btn_cy", [this] { Grant(); });
  BindButton(node(), "Btn_AD", [this] {
    Reroll(RerollStatistic(thing_), [this] {
      // Taken before the redraw and handed to it, so the new draw starts from the current draft's
      // level. The reference stays good while thing_ is rewritten, as it points into the table.
      const auto& level = LevelOf(thing_);
      RandomProp(true, level.kind, thing_, &level);
      showProp();
    });
  });
  showProp();
}

template <class Thing>
void ThingForm<Thing>::showProp() {
  ShowName(thing_.name);
  SetText(node(), "propT", ElementLabel(thing_.elem));
  ShowNature(node(), thing_);
}

template <class Thing>
void ThingForm<Thing>::Grant() {
  LogDebug("赐予");
  // The name is settled before the picker opens. Until a being is chosen there, the draft stays in
  // this form.
  if (TakeName(thing_.name)) OpenPicker(*creatPanel, thing_, [this](int npcID) { Finish(npcID); });
}

template <class Thing>
void ThingForm<Thing>::Finish(int receiverID) {
  BringIntoWorld(std::move(thing_), isCreatNumber, World().npcList.Find(receiverID));
  Close();
}

// The template's bodies are in this source file, so other sources can link only to the two kinds
// instantiated here.
template class ThingForm<D_Cave>;
template class ThingForm<D_Goods>;

}  // namespace quillon

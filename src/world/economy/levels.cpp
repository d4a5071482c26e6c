// The measures of a world: its level, its master's grade with the progress that earns it, and its power.
#include <algorithm>

#include "engine/core/arithmetic.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using Progress = C_Enume::progType;

constexpr const char* kTopLevel = "最高等级";
// The 敬畏 at which a being lends the world exactly its own power.
constexpr int kFullReverence = 800;

// The id is the key of a table row, except for 鸿蒙紫气, where it is a position in args, and for the
// types whose worth does not depend on it. An unknown type is worth 0, and so is an id that
// ifListed finds no row for.
int ProgressFor(int type, int id) {
  const ConfTables& conf = Tables();
  const auto ifListed = [](const auto* row) { return row ? row->add_prog : 0; };
  switch (type) {
    case Progress::功法加成: return conf.skillItem.at(id).add_prog;
    case Progress::大道加成: return conf.roadItem.at(id).add_prog;
    case Progress::种族加成: return conf.evolvKind.at(C_Enume::evolvKind::种族).add_prog;
    case Progress::灵宝加成: return ifListed(conf.equipKind.Find(id));
    case Progress::势力加成: return conf.funcItem.at(C_Enume::Func_Item::势力创建).args.at(0);
    case Progress::人物加层: return conf.figureKind.at(id).add_prog;
    case Progress::福地加层: return ifListed(conf.caveKind.Find(id));
    case Progress::大陆解锁: return conf.landItem.at(id).add_prog;
    case Progress::鸿蒙紫气: return conf.funcItem.at(C_Enume::Func_Item::天命).args.at(id);
    case Progress::世界等级: return conf.wordLevel.at(World().Get_Word_Level()).pract_add;
    default: return 0;
  }
}

}  // namespace

int D_Main::Get_Word_Level() {
  if (wordLevel == kUnknownLevel) SetWorldLevel();
  return wordLevel;
}

void D_Main::SetWorldLevel() {
  // Level 1 stands when no row's range holds wordExp.
  wordLevel = 1;
  for (const C_World_level& row : Tables().wordLevel) {
    if (wordExp < row.dw_esse || wordExp > row.up_esse) continue;
    // The level must be stored before Add_Porg, which asks Get_Word_Level for it; a level still
    // unknown would start this search again.
    wordLevel = row.level;
    Add_Porg(Progress::世界等级, 0);
    View().Update_WorldLevel();
    return;
  }
}

void D_Main::SetWordExp(int exp) {
  wordExp = Add(wordExp, exp);
  SetWorldLevel();
}

std::string D_Main::Get_WoldLevel_Schedule() {
  const C_World_level* next = Tables().wordLevel.Find(Get_Word_Level() + 1);
  return next ? fmt::format("{}/{}", wordExp, next->dw_esse) : kTopLevel;
}

bool D_Prog::AddExp(int id) {
  const bool repeats = type == Progress::人物加层 || type == Progress::鸿蒙紫气;
  // For types that do not repeat, activation bars an id from being credited a second time.
  if (!repeats && std::ranges::find(activation, id) != activation.end()) return false;
  const int amount = ProgressFor(type, id);
  exp = Add(exp, amount);
  View().ShowMasterExp(amount);
  activation.push_back(id);
  return true;
}

void D_Main::Add_Porg(int type, int id) {
  // Finding the level credits it too, and must be over before its bucket is looked at.
  if (type == Progress::世界等级) Get_Word_Level();
  D_Prog* bucket = addProg.Find(type);
  if (!bucket) {
    bucket = &addProg.Put(type, {});
    // AddExp decides by the type whether an id may repeat and what it is worth, so a new bucket
    // needs it first.
    bucket->type = type;
  }
  if (bucket->AddExp(id)) Set_Prog_Level();
}

int D_Main::GetMaster_Exp() const {
  int sum = 0;
  for (const D_Prog& bucket : addProg) sum = Add(sum, bucket.exp);
  return sum;
}

void D_Main::Set_Prog_Level() {
  // Grade 0 stands when the total lies in no row's range, and the button is then not refreshed.
  masterLevel = 0;
  const int exp = GetMaster_Exp();
  for (const C_Master_grade& row : Tables().masterGrade) {
    if (exp < row.dw_prog || exp > row.up_prog) continue;
    masterLevel = row.grade;
    View().Init_Btn_MasterLevel();
    return;
  }
}

int D_Main::Get_Master_Level() {
  if (masterLevel == kUnknownLevel) Set_Prog_Level();
  return masterLevel;
}

const C_Master_grade& D_Main::MasterGrade() { return Tables().masterGrade.at(Get_Master_Level()); }

std::string D_Main::Get_MasterLevel_Schedule() {
  const C_Master_grade* next = Tables().masterGrade.Find(Get_Master_Level() + 1);
  return next ? fmt::format("{}/{}", GetMaster_Exp(), next->dw_prog) : kTopLevel;
}

int D_Main::GetWarningTime(bool update) {
  // A warningTime of 0 means that it has not been read yet; otherwise the stored value stays until
  // update is true.
  if (warningTime == 0 || update) warningTime = MasterGrade().warn_time;
  return warningTime;
}

void D_Main::Setgalaxy(int id) {
  galaxy = id;
  GetWarningTime(true);
}

// Calling this also updates the view through ShowZL, even when the caller only wants the number.
int64_t D_Main::GetAtt() {
  float sum = 0;
  for (const D_Npc& npc : npcList) {
    if (npc.death) continue;
    // Multiplied before dividing, because integer division of a 敬畏 below 800 would give 0. A power
    // of 2000 lends 1000 at 敬畏 400 and 2500 at 敬畏 1000.
    const int64_t share = Multiply(npc.GetAtt(), npc.GetProp(C_Enume::figure_prop::敬畏)) / kFullReverence;
    sum += static_cast<float>(share);
  }
  const int64_t power = ToInt64(sum);
  View().ShowZL(power);
  return power;
}

void D_Main::SetWordNumber() { worldNumber = Add(worldNumber, 1); }

}  // namespace quillon

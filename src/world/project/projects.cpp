// The projects that the player starts and the years finish: roads, continents, evolution, gestation, the calamity,
// and the cool-downs of the destiny contest and of exploration.
#include <algorithm>
#include <cmath>

#include "engine/core/arithmetic.h"
#include "world/project/growth.h"
#include "world/project/interventions.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using Road = C_Enume::road_item;

// A road that is not in the table opens no button.
void ShowButtonOpenedBy(int road) {
  static constexpr std::pair<int, void (WorldView::*)()> kButtons[] = {
      {Road::造化之道, &WorldView::Init_Btn_Race}, {Road::造物之道, &WorldView::Init_Btn_LW},
      {Road::风水之道, &WorldView::Init_Btn_Cave}, {Road::炼器之道, &WorldView::Init_Btn_Equip},
      {Road::气运之道, &WorldView::Init_Btn_Fate}, {Road::轮回之道, &WorldView::Show_Btn_LH},
      {Road::规则之道, &WorldView::Init_Btn_Rule}, {Road::王霸之道, &WorldView::Init_Btn_Force},
      {Road::空间之道, &WorldView::Init_Btn_TX},
  };
  for (const auto& [opener, show] : kButtons) {
    if (opener == road) (View().*show)();
  }
}

}  // namespace

bool D_Main::HasRoad(int road) const { return std::ranges::find(LockingRoad, road) != LockingRoad.end(); }

void D_Main::SetLockingRoad(int id) {
  const bool immediate = Tables().roadItem.at(id).total_anal == 0;
  LockID = id;
  lockExp = 0;
  // A road that costs nothing is finished now instead of at the next yearly update.
  if (immediate) UpdateRoadExp();
}

int D_Main::AddLockExp() {
  const int factor = lockAD == 1 ? ToInt(Tables().other.at(C_Enume::otherType::大道解析加速倍数)) : 1;
  return Multiply(MasterGrade().road_anal, factor);
}

void D_Main::UpdateRoadExp() {
  if (LockID <= 0) return;
  const C_Road_item& road = Tables().roadItem.at(LockID);
  lockExp = Add(lockExp, AddLockExp());
  // The total must be exceeded, not just reached: at 50 a year, a road of 100 is still open after
  // two years and done in the third.
  if (lockExp <= road.total_anal) return;
  LockingRoad.push_back(road.id);
  Add_Porg(C_Enume::progType::大道加成, road.id);
  ShowButtonOpenedBy(road.id);
  // Also ends the speed-up, so the next road starts at the normal pace.
  LockID = lockExp = lockAD = 0;
  View().ShowTips(Tables().funcItem.at(road.func_open).tips);
}

// Empty when the function is available, otherwise the name of the road it still needs.
std::string D_Main::isFunc(int funcID) const {
  const C_Road_item& road = Tables().roadItem1.at(funcID);
  return HasRoad(road.id) ? "" : road.name;
}

void D_Main::StarUnlock(int landID) {
  // landP counts down to 0; a value above 0 is what marks a development as running.
  land.landP = Tables().landItem.at(landID).total_open;
  land.landID = landID;
  land.landAD = 0;
}

void D_Main::SetUnlock() {
  if (land.landP <= 0) return;
  const int points = MasterGrade().land_open;
  land.landP = Subtract(land.landP, points);
  if (land.landP <= 0) SetMapUnlock(land.landID);
  // Comes last, so that the map reports the step with the continent already open.
  map.UpdateBtn(points);
}

void D_Main::SetUnlockAD() {
  land.landAD = 1;
  // Rounded up so that a running development never drops to 0 here: SetUnlock would take it for
  // idle and not open the continent. With a divisor of 2, 1 point stays 1.
  land.landP = ToInt(std::ceil(static_cast<float>(land.landP) / Tables().other.at(C_Enume::otherType::大陆开辟加速)));
}

void D_Main::SetMapUnlock(int landID) {
  // A second unlock is ignored, which keeps its progress entry from being added twice.
  if (std::ranges::find(unlockMap, landID) != unlockMap.end()) return;
  unlockMap.push_back(landID);
  Add_Porg(C_Enume::progType::大陆解锁, landID);
}

bool D_Main::IsMapUnlock(int landID) const {
  // Continents that cost nothing are open without being listed in unlockMap.
  return std::ranges::find(unlockMap, landID) != unlockMap.end() || Tables().landItem.at(landID).total_open == 0;
}

void D_Main::CreatEvolv(int kind) {
  evolv.kind = kind;
  // The points still to go; SetEvolv_Exp counts them down.
  evolv.exp = EvolutionPoints(*this, kind);
  View().Show_TY1_Animal();
}

int D_Main::AddEvolvExp() {
  return Multiply(MasterGrade().evolv_spd, evolv.ad == 1 ? Tables().evolvKind.at(evolv.kind).ads_times : 1);
}

void D_Main::SetEvolv_Exp() {
  if (evolv.kind <= 0) return;
  evolv.exp = Subtract(evolv.exp, AddEvolvExp());
  // Completion is only shown here. The kind stays set until InitEvolv, which Add_Evolv_Food calls.
  if (isEvolv()) View().Show_TY1_Animal();
}

void D_Main::InitEvolv() {
  evolv.kind = evolv.ad = evolv.exp = 0;
  View().Show_TY1_Animal();
}

void D_Main::SetBreed(int kind) {
  bP = Tables().breedKind.at(kind).per_point;
  bKind = kind;
  bAD = 0;
  View().Show_TY_Animal();
}

void D_Main::SetBreedAD() {
  // Rounded down, so 5 points at ads_times 2 become 2, and 1 becomes 0. The yearly update still
  // handles 0, because it goes by bKind.
  bP = ToInt(static_cast<float>(bP) / static_cast<float>(Tables().breedKind.at(bKind).ads_times));
  bAD = 1;
}

void D_Main::Breed_Y_Update() {
  if (bKind <= 0) return;
  bP = Subtract(bP, MasterGrade().breed_spd);
  // Shown again every year until InitBreed or a new SetBreed.
  if (bP <= 0) View().Show_TY_Animal();
}

void D_Main::InitBreed() { bKind = bP = bAD = 0; }

void D_Main::SetRobTime() {
  robNumber = Add(robNumber, 1);
  robTime = Add(nTime, Calamity::Next().years);
}

void D_Main::Rob_Y_Update() {
  // Filled in on first use; a value already set is kept.
  if (jwValue == 0) jwValue = Calamity::Next().reverence;
  // The last year still counts: begun in year 10 for 3 years, a calamity has a robTime of 13, and
  // the update of year 13 both grants reverence and shows the animation.
  if (robTime < nTime) return;
  if (robTime == nTime) View().Show_TJ_Animal();
  for (D_Npc& npc : npcList) npc.SetProp(C_Enume::figure_prop::敬畏, jwValue);
}

bool D_Main::isCausality() const { return nTime >= robTime && HasRoad(Road::因果之道); }

void D_Main::Set_TM(int kind, int winID) {
  // The cool-down starts even when winID is 0 and nobody holds the destiny.
  tm.t = Add(nTime, Tables().weirdKind.at(kind).cold_year);
  tm.k = kind;
  tm.winID = winID;
}

void D_TX::SetYear() {
  // Refreshes the button only in the year the count reaches 0; a count already at 0 stays there.
  if (t > 0 && --t == 0) View().Init_Btn_TX();
}

void D_TX::CleanData(int cooldown) {
  SetData(0, "", 0, {});
  ad = 0;
  t = cooldown;
  View().Init_Btn_TX();
}

void D_TX::SetData(int kind, std::string name, int64_t power, IntMap reward) {
  k = kind;
  n = std::move(name);
  att = power;
  jl = std::move(reward);
}

void D_TX::SetAD(int divisor) {
  ad = 1;
  // A divisor of 0 ends the wait at once; otherwise the rest is cut, 7 years by 2 leaving 3.
  t = divisor == 0 ? 0 : ToInt(int64_t{t} / divisor);
}

}  // namespace quillon

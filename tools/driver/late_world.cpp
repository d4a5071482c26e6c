/*
 * Builds a world that looks long played by running the game's own rules on a clock that is moved
 * by hand. The order matters: roads, lands and resources are opened first, then races and foods
 * appear, then beings live through their levels, and only then do the living found and join
 * forces, gain treasures and lands, and set out on journeys. The steps share the world's current
 * year, which dates what they do, and the rules' generator, so an added or removed draw changes
 * everything after it. The view is detached for the whole of the work and put back at the end.
 */
#include "driver/late_world.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_script.h"
#include "foundation/toolkit/game_tool.h"
#include "world/behaviour/npc_ai.h"
#include "world/behaviour/npc_ai_manager.h"
#include "world/being/draws.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using C_Enume::figure_level;
using C_Enume::figure_prop;
using C_Enume::NpcStep;
using GameTool::Random;
using GameTool::RandomOne;

constexpr int kPresent = 30'010;  // not on the eve of an automatic save
constexpr int kRaces = 6;
constexpr int kFoods = 8;
constexpr int kLowestLevel = 4;

bool Percent(int chance) { return Random(0, 100) < chance; }

// Detaches the view for as long as the object lives, and restores it however the scope is left.
class Silence {
 public:
  Silence() { SetView(nullptr); }
  Silence(const Silence&) = delete;
  Silence& operator=(const Silence&) = delete;
  ~Silence() { SetView(view_); }

 private:
  // Members are initialised before the constructor's body runs, so this still finds the view that
  // SetView(nullptr) then takes away.
  WorldView* view_ = &View();
};

void OpenEverything(D_Main& world) {
  world.InitData();
  world.name = "洪荒";
  world.guide = C_Enume::GuideType::开辟大陆引导;
  world.funTip = Tables().funcItem.Keys();
  for (const C_Road_item& road : Tables().roadItem) {
    world.SetLockingRoad(road.id);
    // Zero here means that no road is being opened after the call, so there is nothing to fill up.
    if (world.LockID == 0) continue;
    // The whole cost of the road is entered at once, and the update then acts on it.
    world.lockExp = road.total_anal;
    world.UpdateRoadExp();
  }
  for (const C_Land_item& land : Tables().landItem) world.SetMapUnlock(land.id);
  // The world gets the experience of the middle row: of ten rows, the one with index 5.
  world.SetWordExp(std::next(Tables().wordLevel.begin(), Count(Tables().wordLevel) / 2)->dw_esse);
  using Resource = C_Enume::prop_item;
  for (const int resource : {Resource::本源, Resource::劫力, Resource::灵元, Resource::灵魂}) {
    world.SetAttribute(resource, Random(2'000'000, 9'000'000));
  }
  world.SetAttribute(Resource::混沌, 2'400);
}

void Evolve(D_Main& world) {
  for (int index = 0; index < kRaces; ++index) {
    // The clock moves on before each race, so they appear in different years. Six steps of at most
    // 900 come to 5,400, far short of kPresent.
    world.nTime += Random(200, 900);
    D_Race race;
    race.InitData(world.Get_c_id(C_Enume::id_Count::种族) + C_Enume::creatID, true);
    race.name = Tables().raceName.at(index);
    race.npcCount = Random(20, 40);
    // The race stands short of its next step by std_point for each member: with 2 points and 30
    // members it lacks 60. The count must therefore be drawn first.
    race.exp = race.NextExp() - race.std_point * race.npcCount;
    world.Add_Evolv_Race(std::move(race));
  }
  for (int index = 0; index < kFoods; ++index) {
    D_Food food;
    food.InitData(world.Get_c_id(C_Enume::id_Count::食物) + C_Enume::creatID);
    food.num = Random(3, 12);
    world.Add_Evolv_Food(std::move(food));
  }
}

// Needs the races from Evolve, and the clock already at the year of birth, which it writes into
// the being.
D_Npc& Bear(D_Main& world) {
  const bool ofARace = Percent(70);
  D_Npc npc;
  // Race_Creat is used only while the world has fewer beings than the table has figure names.
  // Later members of a race are drawn freely, and race 0 stands for none.
  if (ofARace && world.npcList.size() < Tables().figureName.size()) {
    npc = Race_Creat(RandomOne(world.race)->id);
  } else {
    npc.race = ofARace ? RandomOne(world.race)->id : 0;
    npc.sex = Random(0, 2);
    npc.name = GameScript::RandomName(npc.sex);
    RandomProp(false, ofARace ? C_Enume::figureKind::后天生灵 : C_Enume::figureKind::先天生灵, npc);
  }
  npc.cTime = world.nTime;
  npc.ai = NPC_AI_Manager::GetAlienAI(NpcStep::空闲);
  world.Add_Porg(C_Enume::progType::人物加层, npc.kind);
  return world.AddNpc(std::move(npc));
}

// Lives through the levels up to `level`, each dated in its turn, so that the being is `age` years old in `year`.
D_Npc& Live(D_Main& world, int level, int age, int year) {
  // The clock is turned back to the birth, so that Bear and all that follows is dated from there.
  const int birth = world.nTime = year - age;
  D_Npc& npc = Bear(world);
  for (int next = npc.Level + 1; next <= level; ++next) {
    // The dates follow the square of the level, so later levels take longer, and the last one
    // still falls before `year`. With level 9 and age 1,000, level 5 comes 250 years after birth
    // and level 9 after 810.
    world.nTime = birth + age * next * next / ((level + 1) * (level + 1));
    // The row is that of the level being left. If 50 is needed and 45 held, the shortfall is 5 and
    // at least 6 is passed on; holding exactly 50 also counts as wanting.
    const int talentWanting = npc.LevelRow().up_calc - npc.GetProp(figure_prop::根骨);
    if (talentWanting >= 0) npc.SetProp(figure_prop::根骨, talentWanting + Random(1, 60));
    // The highest rank is given by SetHoly, with a peak drawn from the table, and not by SetLevel.
    if (next == figure_level::圣人) {
      world.SetHoly(npc.id, RandomOne(Tables().peakKind)->kind);
    } else {
      npc.SetLevel(next, C_Enume::peakType::无);
    }
    if (Percent(60)) {
      npc.SetSkill_id();
      // SetSkill_id may leave the being without a skill, and id 0 has no level to look up.
      if (npc.skill_id != 0) npc.SetGW(Tables().skillLevel[Tables().skillItem[npc.skill_id].level].expect);
    }
    if (Percent(10)) npc.SetEvent();
  }
  npc.SetExp(Random(0, npc.LevelRow().exp));
  // Populate records a death right after this returns, so the clock must stand at the final year.
  world.nTime = year;
  return npc;
}

// A negative limit means none, and no span exceeds the age of the world: -1 and 100,000 both give
// 30,010, while 500 stays 500.
int Lifespan(int level) {
  const int limit = Tables().figureLevel[level].age_limit;
  return limit < 0 ? kPresent : std::min(limit, kPresent);
}

void Populate(D_Main& world, int living) {
  const auto anyLevel = [] { return Random(kLowestLevel, figure_level::圣人 + 1); };
  for (int index = 0; index < living; ++index) {
    // Even a small world has its saint and one who is nearly so; below them the ranks thin out towards the top.
    const int level = index < 2 ? figure_level::圣人 - index : std::min(anyLevel(), anyLevel());
    // The living are between a tenth and a third of the way through their span: for 3,000 years,
    // from about 300 to 1,000 years old.
    Live(world, level, Random(Lifespan(level) / 10, Lifespan(level) / 3), kPresent);
    // Indexes 4, 9, 14 and so on each add a dead being besides the living one, so 1,000 living
    // bring 200 dead.
    if (index % 5 != 4) continue;

    const int lastLevel = Random(kLowestLevel, 12);
    const int age = Lifespan(lastLevel) + 1;
    // The being dies one year past its span. The year of death is drawn from `age` upwards, so
    // that the birth does not fall before year 0.
    D_Npc& late = Live(world, lastLevel, age, Random(age, kPresent));
    late.SetDeath();
    late.AddMail(C_Enume::CourseType::老死, late.name);
  }
  // The last dead being may have left the clock in an earlier year.
  world.nTime = kPresent;
}

// Has every being that may do the deed try it with this chance.
void Attempt(const std::vector<D_Npc*>& beings, NpcStep deed, int percent) {
  for (D_Npc* npc : beings) {
    // The level is checked first, so a being that is too low uses up no draw.
    if (npc->Level >= Tables().figureMind[deed].level_lmt && Percent(percent)) {
      NPC_AI_Manager::GetAlienAI(deed)->UpdateData(*npc);
    }
  }
}

// The player's own creations, of every level, and then as much as the beings may make themselves.
void Furnish(D_Main& world, const std::vector<D_Npc*>& beings) {
  for (const C_equip_level& level : Tables().equipLevel) {
    D_Goods goods;
    RandomProp(false, level.kind, goods, &level);
    D_Goods& added = world.AddGoods(std::move(goods));
    // The list holds pointers, hence the double dereference. It cannot be empty, because
    // FillLateWorld insists on at least one living being.
    if (Percent(70)) added.SetDirector(**RandomOne(beings));
  }
  for (const C_Cave_level& level : Tables().caveLevel) {
    D_Cave cave;
    RandomProp(false, level.kind, cave, &level);
    world.AddCave(std::move(cave));
  }
  Attempt(beings, NpcStep::制造法宝, 60);
  Attempt(beings, NpcStep::修建福地, 40);
  for (D_Cave& cave : world.dCave) {
    D_Npc& finder = **RandomOne(beings);
    // No second finder is drawn, so this land is passed over when the first one already has a
    // home.
    if (finder.caveID != 0) continue;
    finder.AddMail(C_Enume::CourseType::发现福地, cave.name);
    world.Set_Cave_Director(finder, cave);
  }
  for (D_Food& food : world.food) {
    for (D_Npc* npc : beings) {
      // Every pair of food and being gets its own draw: 8 foods and 1,000 beings make 8,000 draws
      // and about 400 hits.
      if (Percent(5)) world.SetFoodNum(food, npc->id, true);
    }
    world.AddMapFood(food);
  }
  world.Set_Map_HM();
}

// Nearly everyone is somewhere along a journey, as in any year of a world in play.
void SendOut(const D_Main& world, D_Npc& npc) {
  // These few keep the idle state that Bear gave them.
  if (Percent(2)) return;
  D_AI& state = npc.aiData;
  state.step = NpcStep::游历;
  state.dfNumber = Random(1, 4);
  Npc_swim::GetNpcRandom(npc);
  if (Percent(50)) {
    state.over = 1;
    // A stay that ends within the longest that the travel table allows.
    state.eTime = world.nTime + Random(0, ToInt(Tables().figureMind[NpcStep::游历].deed_args.at(3)));
    // The waypoint is dereferenced, so mapID and gzID must name one that exists by now.
    state.SetPosition(NPC_AI::GetDicV(state.Position(), *Geography::Shipped().Waypoint(state.mapID, state.gzID), 1));
  }
  NPC_AI_Manager::Update_Item_AI(npc);
}

}  // namespace

void FillLateWorld(D_Main& world, int living) {
  // Some helpers, such as Race_Creat, are not handed the world, so it has to be the one in play.
  // Without a living being, the draws from `beings` and its front and back would have nothing to
  // take.
  if (&world != &World() || !world.npcList.empty() || living < 1) Fail("A late world needs the new world in play");
  const Silence silence;
  OpenEverything(world);
  Evolve(world);
  Populate(world, living);

  // The pointers are collected only after Populate has added its last being.
  std::vector<D_Npc*> beings;
  for (D_Npc& npc : world.npcList) {
    if (npc.IsAlive()) beings.push_back(&npc);
  }
  // Forces must exist before others can join them.
  Attempt(beings, NpcStep::创建势力, 30);
  Attempt(beings, NpcStep::加入势力, 80);
  Furnish(world, beings);
  for (D_Npc* npc : beings) SendOut(world, *npc);
  // The first living being is the saint that Populate makes at index 0. In a world of one, both
  // calls get the same being.
  world.SetLoock(0, beings.front()->id);
  world.SetFate(0, beings.back()->id);
  world.map.FlushLayers();
}

}  // namespace quillon

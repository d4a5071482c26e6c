// The world record: it owns every other saved record, and its operations are the rules that change them.
// Fields are read directly. Its sources are named for what they do, and each section below says which one it is.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "world/being/d_npc.h"
#include "world/map/world_map.h"
#include "world/record/peoples.h"
#include "world/record/progress.h"
#include "world/record/record_table.h"
#include "world/record/things.h"

namespace quillon {

// The range of a yearly roll, without its upper bound.
struct IncomeRange {
  int min = 0;
  int max = 0;

  bool operator==(const IncomeRange&) const = default;
};

// A being that a race has borne and the player has not yet seen into the world.
struct Newborn {
  D_Npc npc;
  bool zdClose = false;  // the form confirms it by itself
};

class D_Main : public WorldRecord {
 public:
  static constexpr int kMaxStock = 2'000'000'000;

  // ---- Life and persistence: record/persistence.cpp
  explicit D_Main(ChiefData* nData = nullptr);
  explicit D_Main(ChiefData& nData) : D_Main(&nData) {}
  D_Main(const D_Main&) = delete;
  D_Main& operator=(const D_Main&) = delete;
  ~D_Main() override;

  // Whatever the table holds, the world is sound afterwards: every id names a record or is 0, and every row exists.
  void Init(const JsonObject& table) override;
  // Sets up a new world.
  void InitData();
  void Get_AM_Save();
  void Set_AM_Save();

  // ---- Registries: record/registries.cpp
  void Add_c_id(int kind);
  int Get_c_id(int kind);
  // Each gives the record its id, and returns it where it now lives.
  D_Npc& AddNpc(D_Npc npc);
  D_Goods& AddGoods(D_Goods g);
  D_Cave& AddCave(D_Cave c);
  // Records are changed where they live, so these copy only one that lives elsewhere.
  void UpdateNpc(const D_Npc& npc);
  void UpdateGoods(const D_Goods& g);
  void UpdateCave(const D_Cave& c);
  void Set_CreatNumber(int kind);
  int Get_CreatNumber(int kind) const;
  std::string GetRaceName(int raceID) const;
  // In table order, the dead included.
  std::vector<D_Npc*> GetRace_Npc(int raceID);
  std::vector<D_Npc*> GetForce_Npc(int forceID);
  std::vector<D_Npc*> GetProp_NPC(int elem);
  std::vector<D_Cave*> GetProp_Cave(const D_Npc& npc);
  std::vector<D_Goods*> GetProp_Goods(const D_Npc& npc);
  void Set_Npc_Prop(int npcID, int prop, int value);
  void SetReward(int npcID, const IntMap& table);
  void SetLive(int npcID, bool randomChar);
  void CorrectName();
  void SetName(std::string text) { name = std::move(text); }
  void SetGuide(int step) { guide = step; }
  void SetFunTips(int id) { funTip.push_back(id); }
  void SetConquer(int id) { conquer[id] = nTime; }
  // The conquered share of the galaxy's worlds, or -1 when it has none.
  float GetZF_JD(int galaxyID) const;

  // ---- Holdings: record/holdings.cpp
  // The holder of a blessed land, or null; in constant time, from the index of land holders (see IndexHolder).
  D_Npc* GetCave_Npc(int caveID) const;
  static D_Npc* GetCave_Npc(const D_Cave& cave) {
    return cave.lastHolder_ && cave.lastHolder_->caveID == cave.id ? cave.lastHolder_ : nullptr;
  }
  // Finds every land's holder again from the beings, as the first whose caveID names it, and fails with the land's id
  // where the index of land holders says otherwise.
  void RecountHolders() const;
  // Every index that the world keeps, recounted: the land holders and the places of the map's layers.
  void RecountIndexes() const;
  void Set_Cave_Director(D_Npc& npc, const D_Cave& cave);
  // Releases a treasure, which then lies on the map again.
  void Set_Goods_hs(int id);
  void Set_Up_Goods(int id);
  void Set_Up_Cave(int id);
  void Set_Goods_level(int id, int level);
  void Set_Cave_level(int id, int level);

  // ---- Chronicle, forces and sainthood: being/
  void AddMail(int type, D_Npc& npc, std::string body, std::vector<std::string> extras = {});
  void RemoveMail();
  void InitMail();
  void CreatForce(D_Npc& npc);
  void SetHoly(int npcID, int pType);
  void SetHoly_fail(D_Npc& npc);

  // ---- Resources and income: economy/resources.cpp
  int GetAttribute(int id) const;
  // Adds the amount; no screen hears of it.
  void SetAttribute(int id, int amount);
  void CorrectionAttribute(int id);
  int Get_Prop_Level(int id) const;
  void Set_Prop_Level(int id, int level);
  // What the production upgrades of a resource add to its income, in percent.
  int GetProductionBonus(int id) const;
  void Next_Y_Prop();
  int Get_Add_Number_Prop(int p, bool isZero);
  // The range of the 劫力 income, as of the last birth, death or new level.
  IncomeRange GetY_Prop3();
  void Jud_Y_Prop2_Prop3() { prop2Stale_ = true; }
  void Set_AddLayer(const C_Advert_item& c);
  int Get_AddLayer(int p);
  void Jud_P_AddLayer();
  const FloatMap& GetRecv();
  void SetRecv(int prop);
  void UpdateRecv(float seconds);

  // ---- World level, master grade and power: economy/levels.cpp
  int Get_Word_Level();
  void SetWorldLevel();
  void SetWordExp(int exp);
  int GetWordExp() const { return wordExp; }
  std::string Get_WoldLevel_Schedule();
  void Add_Porg(int type, int id);
  int GetMaster_Exp() const;
  void Set_Prog_Level();
  int Get_Master_Level();
  const C_Master_grade& MasterGrade();
  std::string Get_MasterLevel_Schedule();
  int GetWarningTime(bool update);
  void Setgalaxy(int id);
  // The world's power: every living being's share of it added up.
  int64_t GetAtt();
  void SetWordNumber();
  int GetWorld_enemy() const { return worldNumber % 10; }

  // ---- Timed projects: project/projects.cpp
  bool HasRoad(int road) const;
  void SetLockingRoad(int id);
  int AddLockExp();
  void SetLoackAD() { lockAD = 1; }
  void UpdateRoadExp();
  // The name of the road that the function still needs, or the empty text.
  std::string isFunc(int funcID) const;
  void StarUnlock(int landID);
  void SetUnlock();
  void SetUnlockAD();
  void SetMapUnlock(int landID);
  bool IsMapUnlock(int landID) const;
  void CreatEvolv(int kind);
  int AddEvolvExp();
  void SetEvolv_Exp();
  bool isEvolv() const { return evolv.exp <= 0; }
  void SetEvolv_AD() { evolv.ad = 1; }
  void InitEvolv();
  void SetBreed(int kind);
  void SetBreedAD();
  void Breed_Y_Update();
  void InitBreed();
  void SetRobTime();
  void Rob_Y_Update();
  // Whether karma is at work.
  bool isCausality() const;
  void Set_TM(int kind, int winID);

  // ---- Slots, rules and reverence: project/favours.cpp
  void SetFate(int slot, int npcID) { fate[slot] = npcID; }
  // The being's figureLucky row: 1 in a fate slot, else 0.
  int IsFate(int npcID) const;
  void SetLoock(int slot, int npcID);
  bool IsLoock(int npcID) const;
  void SetCanceLoock(int npcID);
  int GetRule(int id) const;
  void SetRule(int id, int option) { rule[id] = option; }
  float Npc_Up_bonus(int level, int prop) const;
  // Others lose reverence because this being was favoured.
  void Random_Respect(int npcID, int amount);

  // ---- Races: project/races.cpp
  void SetRaceExp(int raceID, int amount, bool zdClose);
  void Y_Race_Exp();
  D_Race& Add_Evolv_Race(D_Race r);
  void SetCharLevel(int raceID);

  // ---- Spirit foods and violet qi: project/foods.cpp
  D_Food& Add_Evolv_Food(D_Food f);
  void AddFoodNum(int foodID, int n);
  void SetFoodNum(const D_Food& f, int npcID, bool isMap);
  void AddMapFood(const D_Food& f);
  // The being eats the food that lies on the map; `f` may be the entry of mapFood that this removes.
  void Set_Npc_Food(const D_Food& f, const D_Npc& npc);
  void Set_Map_HM();
  void Set_Map_HM_2(int mID, int pID);
  void Set_Npc_HM(int npcID);

  // ---- Time and pace: time/steps.cpp
  // The yearly step.
  void TimeUpdate();
  // The once-a-second step; call it every frame, whether or not the clock stands.
  void UpdateSeconds(float frameSeconds);
  void AddTime();
  // At the chosen pace, with or without the advertised speed-up.
  float SecondsPerYear() const;
  void SetSpeed(int nType);
  void SetSTime();
  void UpdateSTime(float t);
  // True arms the advert offer's cool-down, whose button the caller hides; false counts it down by a year.
  void Set_AD_Time(bool isInit);
  void AD_Btn_Time();
  void SetOffline();
  // The hours since the stamp that was loaded, when they are enough to earn something. Answers once for each load.
  std::optional<float> TakeOfflineHours();

  // ---- Saved
  std::string name;
  int galaxy = 1;
  int nTime = 0;                      // the year
  int speed = 0;                      // the pace; 0 before the first choice
  float sTime = 0;                    // seconds left of the advertised speed-up
  float adTime = 0;                   // count-down to the next advert offer
  std::string offline = kNeverSaved;  // when the world was last saved
  int guide = 0;                      // tutorial step reached
  int upVersion = 0;                  // version of the save
  int isCleanMail = kMailCleaned;     // lower in saves whose life courses still hold every minor line
  std::vector<int> funTip;            // functions already announced

  IntMap attribute;               // stocks, by resource
  IntMap pLevel;                  // production levels, by resource
  FloatMap recv;                  // seconds to the next pick-up, by resource
  std::vector<D_AD> ad_AddLayer;  // production bonuses
  int wordExp = 0;                // world experience
  RecordTable<D_Prog> addProg;    // master progress, by type
  int worldNumber = 0;            // worlds fought
  IntMap conquer;                 // year of conquest, by world
  int lastConquer = 0;            // only carried from save to save

  RecordTable<D_Npc> npcList;  // the dead included
  RecordTable<D_Cave> dCave;
  RecordTable<D_Goods> goods;
  RecordTable<D_Food> food;
  RecordTable<D_Race> race;
  RecordTable<D_Force> force;
  std::vector<D_Food> mapFood;
  std::vector<D_HM> mapHM;
  std::deque<D_Mail> mail;  // the chronicle, oldest first
  IntMap c_id;              // id counters, by kind of record
  IntMap cNumber;           // the player's creations, by build kind

  std::vector<int> LockingRoad;  // roads researched
  int LockID = 0;                // road under research
  int lockExp = 0;               // its progress
  int lockAD = 0;                // 1 once sped up
  std::vector<int> unlockMap;    // continents developed
  D_Land land;
  D_Evolv evolv;
  int bKind = 0;      // gestation kind, 0 for none
  int bP = 0;         // its points left
  int bAD = 0;        // 1 once sped up
  int robNumber = 0;  // calamities so far
  int robTime = 0;    // last year of the latest one
  D_TM tm;
  D_TX tx;
  IntMap fate;   // favoured beings, by slot
  IntMap loock;  // watched beings, by slot
  IntMap rule;   // chosen options, by rule

  // ---- Not saved
  WorldMap map;
  std::unordered_set<std::string> npcName;
  std::unordered_set<std::string> goodsName;
  std::unordered_set<std::string> foodName;
  std::vector<std::string> c_force_name;  // names that no force bears yet
  std::deque<Newborn> newborns;
  bool amSave = true;               // auto-save
  bool updateAtt = false;           // the next yearly step refreshes the world's power
  bool adOffered = false;           // the advert offer's button is up
  int wordLevel = kUnknownLevel;    // until it is first asked for
  int masterLevel = kUnknownLevel;  // the same
  int fights = 0;                   // of beings over what others hold, since the world was loaded

 private:
  static constexpr const char* kNeverSaved = "0";
  static constexpr int kMailCleaned = 3;
  static constexpr int kUnknownLevel = -1;

  void Keys(Archive& archive) override;
  void RebuildNames();
  void ForgetCaches();
  void CleanNpc_Mail();
  // The one writer of the index of land holders, for a being that the world adds, stores or loads, and for the holder
  // of a land that it stores again.
  void IndexHolder(D_Npc& npc);

  std::optional<IncomeRange> add_y_prop2;  // the 劫力 range
  bool prop2Stale_ = false;                // it is summed afresh when next asked for
  int jd_p_Time = 0;                       // the year of p_addLayer
  IntMap p_addLayer;                       // sums of the production bonuses, by resource
  int jwValue = 0;                         // yearly 敬畏 from a calamity
  int warningTime = 0;                     // the grade's warn_time, 0 until it is asked for
  float dicT = 0;                          // seconds since the last once-a-second step
  std::string offlineAtLoad_ = kNeverSaved;
};

}  // namespace quillon

// One being: its record and the rules of its life. A being never leaves the world; a dead one stays with `death` 1.
// Its sources are named for what they do, and each section below says which one it is.
#pragma once

#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "world/being/d_ai.h"
#include "world/being/d_mail.h"

namespace quillon {

class D_Cave;
class D_Goods;
class NPC_AI;

class D_Npc : public WorldRecord {
 public:
  // What a yearly turn reads of every being lies in its own record up to these counts: the attributes that a being
  // nearly always has, the bonuses of the few kinds of food that most have eaten, the skills of nearly every being of
  // a late world, and as many treasures as the highest level may hold.
  using Attributes = SmallMap<int, 8>;
  using Bonuses = SmallMap<int, 2>;
  using Skills = boost::container::small_vector<int, 12>;
  using Treasures = boost::container::small_vector<int, 6>;

  // ---- The record: d_npc.cpp
  // Draws the figure's picture.
  D_Npc();
  void Init(const JsonObject& table) override;

  // ---- Attributes, bonuses and power: powers.cpp. `p` is a figure_prop.
  int GetProp(int p) const { return prop.Get(p); }
  void InitProp(int p, int v) { prop[p] = v; }
  // Adds `v` under the attribute's own rules and limits.
  void SetProp(int p, int v);
  // Adds each amount with none of those rules.
  void SetRule(const Amounts& table);
  // The sum of every bonus to `p`, its own attribute included.
  int Get_Prop_Add(int p) const;
  int64_t GetAtt() const;
  // Always the row of the present character, so there is nothing to reload.
  const C_figure_char& Get_C_Char(bool reload = false) const;
  // The character's yearly effect.
  void SetCharacter();
  // One chance event.
  void SetEvent();
  void Set_vary_elem();

  // ---- Growth, insight, death and rebirth: life.cpp
  const C_Figure_level& LevelRow() const;
  bool IsAlive() const { return death == 0; }
  // How far it sees on the map.
  float Reach() const { return static_cast<float>(LevelRow().search_dist); }
  // Experience a year.
  int GetExp() const;
  // The yearly growth: experience, a breakthrough, death of old age.
  void SetExp();
  // An amount below 0 changes nothing.
  void SetExp(int v);
  bool R_Break(const C_Figure_level& L);
  // The chance of a breakthrough, per mille.
  int UpRateLevel(int up_calc) const;
  // `pType` is the peakType of a new saint, and otherwise 0.
  void SetLevel(int level, int pType);
  int GetAge() const;
  // -1 for no limit.
  int Get_age_limit() const;
  bool OldDie() const;
  // The caller writes the line that says how it died.
  void SetDeath();
  void SetLive(bool randomChar);
  // Insight a year.
  int GetGW() const;
  // Gains `v` insight, or a year's worth when `v` is not positive.
  void SetGW(int v);
  void SetSkill_id();

  // ---- Treasures, force, foods and targets: belongings.cpp
  bool isAddGoods() const;
  // Null when it holds none.
  D_Goods* GetMinGoods() const;
  void SetGoods(int goodsID);
  void RemovGoods(int goodsID);
  void AddForce();
  void SetForce(int forceID);
  bool HasEaten(int foodID) const;
  void AddFood(int foodID);
  void GetFoodAdd();
  void SetFindGoods(const D_Goods& g);
  void SetFindCave(const D_Cave& c);
  void SetFindHM();
  void SetFindFood();

  // ---- Life course: chronicle.cpp
  void AddMail(int type, std::string body);
  // Whether lines of this type are kept only for watched beings.
  static bool IsAddMail(int type);
  void CleanMail();
  // The worded lines, oldest first.
  std::vector<std::string> GetMail() const;

  // What every yearly turn reads comes first, so that it shares few cache lines.
  int id = 0;
  int death = 0;  // 1 when dead
  int Level = 0;
  int exp = 0;    // within the level
  int cTime = 0;  // year of birth or rebirth
  int dTime = 0;  // year of death
  int race = 0;
  int force = 0;
  int caveID = 0;    // the blessed land that it holds
  int holyKind = 0;  // a saint's peakType
  int skill_id = 0;  // the skill under study
  int gw = 0;        // insight gathered towards it
  int isGW = 1;      // 0 once no skill is left to learn
  int elem = 0;
  int hm = 0;                  // 1 when it holds violet qi
  Attributes prop;             // attributes, by figure_prop
  Bonuses foodAdd;             // not saved: the bonuses from eaten foods
  Skills skills;               // in the order of learning; a yearly turn only ever adds one
  Treasures goods;             // the treasures that it holds
  const NPC_AI* ai = nullptr;  // not saved: the behaviour of aiData.step; none until a loaded being's first turn
  D_AI aiData;
  std::vector<int> foods;    // the foods that it has eaten, each once
  std::vector<int> c_goods;  // the treasures that it has forged
  std::vector<D_Mail> mail;  // its life course
  std::string name;
  int kind = 0;  // a figureKind
  int sex = 0;   // 0 female, 1 male
  int icon = 0;  // number of its picture
  int mID = 0;   // the continent where it appeared
  int pID = 0;   // and the slot

 private:
  void Keys(Archive& archive) override;
  void Pursue(int targetType, int target);
};

}  // namespace quillon

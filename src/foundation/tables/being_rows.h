// The rows of the design tables of beings: levels, behaviours, characters, races, elements, skills and life events.
// A field ending in _ord serves an ordinary draw and its twin in _ads one after an advert. Ranges exclude their end.
#pragma once

#include <string>
#include <vector>

#include "foundation/tables/amounts.h"

namespace quillon {

// A level of cultivation.
struct C_Figure_level {
  int level = 0;
  std::string name;
  int age_limit = 0;  // lifespan in years, -1 for no limit
  int cell = 0;       // treasures that can be held
  int exp = 0;        // needed for a breakthrough
  int up_calc = 0;    // the difficulty of the breakthrough
  int failExp = 0;    // lost when it fails
  int power = 0;
  int up_auto = 0;         // not 0 when the being tries by itself
  int reborn_level = 0;    // where a reincarnated being starts
  int reborn_calc = 0;     // factor of the reincarnation price
  int up_next = 0;         // the next level, 0 or less at the top
  int search_dist = 0;     // how far it sees on the map
  std::vector<int> prop2;  // its yearly yield of 劫力
};

// A behaviour that a being can choose.
struct C_Figure_mind {
  int kind = 0;  // an NpcStep
  std::string name;
  int weight = 0;
  std::vector<float> deed_args;
  int level_lmt = 0;  // lowest level that may choose it
  int func_check = 0;
};

// A grant of comprehension.
struct C_Figure_grasp {
  int qualt = 0;  // quality
  int dw_grasp = 0;
  int up_grasp = 0;
  int grant_cost = 0;
  std::vector<int> grant_gain;  // range
  int vener = 0;                // change of reverence
};

// A grant of root bone.
struct C_Figure_rbone {
  int qualt = 0;  // quality
  int dw_rbone = 0;
  int up_rbone = 0;
  int grant_cost = 0;
  int enemy_level = 0;
  std::vector<int> grant_gain;  // range
  int vener = 0;                // change of reverence
};

struct C_Figure_lucky {
  int kind = 0;  // a Figure_lucky
  std::string name;
  int chance = 0;
  int karma_eff = 0;  // multiplier of karma gained
};

// An attribute.
struct C_figure_prop {
  int id = 0;
  std::string name;
  std::string desc;
};

// A character.
struct C_figure_char {
  int kind = 0;  // its group
  int id = 0;
  std::string name;
  std::string desc;
  std::vector<int> args;
  int weight_ord = 0;
  int weight_ads = 0;
};

// The range of an attribute of a new being.
struct C_figure_rand {
  int kind = 0;  // a figureKind
  std::string key;
  std::vector<int> value_ord;
  std::vector<int> value_ads;
};

struct C_figure_kind {
  int kind = 0;  // a figureKind
  std::string name;
  int init_level = 0;
  std::vector<int> able_elems;  // the elements that it may get
  int add_prog = 0;
};

// A fixed name.
struct C_figure_name {
  int race = 0;  // 0 when bound to none
  int sex = 0;
  std::string name;
};

// A piece of a random name.
struct C_figure_name1 {
  std::vector<int> sex;  // the sexes that it serves
  std::string name;
  int type = 0;  // 0 base name, 1 prefix, 2 suffix
};

// A designed race.
struct C_Race_item {
  int id = 0;
  std::string name;
  std::string desc;
  int kind = 0;
  int char_ident = 0;  // its trait
  int char_level = 0;
  int grow_speed = 0;  // race experience a year
  int std_point = 0;   // base of the thresholds for a birth
  int dev_point = 0;   // experience that a development adds
};

struct C_race_name {
  std::string name;
};

// The range of a value of a new race.
struct C_race_rand {
  std::string key;
  std::vector<int> value_ord;
  std::vector<int> value_ads;
};

// A trait of races.
struct C_race_char {
  int id = 0;
  std::string name;
  int weight_ord = 0;
  int weight_ads = 0;
  int init_level = 0;
  int effect_prop = 0;  // the attribute that it raises
};

// A level of a trait.
struct C_race_charl {
  int char_id = 0;
  int level = 0;
  int up_next = 0;  // the next level, -1 at the top
  RowAmounts up_cost;
  int effect_value = 0;
};

struct C_Elem_item {
  int id = 0;
  std::string name;
  std::vector<int> elem_able;  // the elements that suit it
  int vary_elem = 0;           // what it becomes by variation
  RowAmounts vary_cost;
};

struct C_Skill_item {
  int id = 0;
  std::string name;
  std::string desc;
  int elem = 0;
  int level = 0;
  int power_add = 0;  // percent
  int grasp_lmt = 0;  // least comprehension
  int add_prog = 0;
  RowAmounts create_award;
};

struct C_Skill_level {
  int level = 0;
  std::string name;
  int weight = 0;
  int expect = 0;  // insight needed to learn a skill
};

// A chance event of a travelling being.
struct C_Event_item {
  int id = 0;
  std::string name;
  std::string desc;  // format of the line
  int weight = 0;
  RowAmounts effect;  // attribute to change
  int Mail = 0;       // above 0 when the line goes to the chronicle
};

// A teaching.
struct C_cduct_item {
  int id = 0;
  std::string name;
  int weight = 0;
  int args = 0;  // a cductType
  int prop = 0;  // the attribute raised
  int value = 0;
};

// A way to sainthood.
struct C_peak_kind {
  int kind = 0;  // a peakType
  std::string name;
  int need = 0;  // treasures needed
  RowAmounts cost;
  RowAmounts effect;
};

}  // namespace quillon

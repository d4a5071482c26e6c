// The rows of the design tables of the world: the player's progress, galaxies, continents, the economy and the powers.
// Each field is read under its own name. `add_prog` is always the master experience that the thing grants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/amounts.h"

namespace quillon {

// The player's grade.
struct C_Master_grade {
  int grade = 0;
  std::string name;
  int road_anal = 0;   // speed of road research
  int land_open = 0;   // continent development a year
  int evolv_spd = 0;   // speed of evolution
  int breed_spd = 0;   // speed of gestation
  int dw_prog = 0;     // lowest master experience of the grade
  int up_prog = 0;     // highest, included
  int look_count = 0;  // watch slots
  int warn_time = 0;   // becomes the world's warningTime
  int func_open = 0;   // the Func_Item that the grade opens
  std::vector<int> func_able;
  int power_add = 0;  // percent
  int prop1_off = 0;  // offline rate of 本源
  int prop3_off = 0;  // of 灵元
  int prop4_off = 0;  // of 灵魂
  int max_off = 0;    // longest offline time that counts
};

struct C_World_level {
  int level = 0;
  std::string name;
  int dw_esse = 0;              // lowest world essence of the level
  int up_esse = 0;              // highest, included
  int fate_count = 0;           // fate slots
  std::vector<int> energy_eff;  // effects on production
  int fight_loss = 0;           // world energy for a won conquest
  int pract_add = 0;            // master experience
};

struct C_Galaxy_item {
  int id = 0;
  std::string name;
  std::string desc;
  std::vector<int> prop3;  // production of 灵元
  std::vector<int> prop4;  // production of 灵魂
  int unlock_cond = 0;     // the galaxy to conquer first, if above 0
  int start_world = 0;     // id of its first world
  std::vector<int> world_occur;
  std::vector<int> figure_occur;
  RowAmounts enter_cost;
};

// A world to conquer.
struct C_galaxy_world {
  int galaxy = 0;
  int id = 0;
  std::string name;
  std::string level;
  int64_t power = 0;
};

struct C_world_name {
  std::string name;
};

// The odds of a fight within a band of power ratios.
struct C_World_fight {
  int dw_ratio = 0;     // lower bound
  int up_ratio = 0;     // upper bound
  int win_chance = 0;   // per mille, for the stronger side
  int kill_chance = 0;  // in a won fight
};

// A continent.
struct C_Land_item {
  int id = 0;
  std::string name;
  int total_open = 0;  // development points needed, 0 when open from the start
  int add_prog = 0;
};

// A road of the Great Dao.
struct C_Road_item {
  int id = 0;
  std::string name;
  std::string desc;
  int total_anal = 0;  // research points needed
  int add_prog = 0;
  int func_open = 0;  // the Func_Item that the road opens
};

// A function that opens in the course of play.
struct C_Func_item {
  int id = 0;
  std::string name;
  std::vector<int> args;
  std::string tips;  // the popup's text
};

// A resource.
struct C_Prop_item {
  int id = 0;
  std::string name;
  std::string desc;
};

struct C_other {
  int id = 0;  // an otherType
  float value = 0;
};

struct C_prompt_item {
  int kind = 0;  // a promptKind
  std::string info;
};

// A pace of the clock.
struct C_speed_item {
  int id = 0;  // a SpeedType
  std::string name;
  float ord_time = 0;  // seconds a year
  float ads_time = 0;  // while an advert speed-up lasts
};

// An advert-bonus offer.
struct C_Advert_item {
  int id = 0;
  std::string name;
  std::string desc;  // format of the offer's text
  int weight = 0;
  int prop = 0;  // resource id
  int type = 0;  // 1 an amount at once, 2 a production bonus
  std::vector<int> value;
};

// A kind of timed pick-up.
struct C_asset_kind {
  int kind = 0;
  std::string name;
  int cold_time = 0;  // seconds until the button shows again
  int keep_time = 0;  // seconds that it stays
};

// A timed pick-up.
struct C_asset_item {
  int id = 0;
  std::string name;
  int kind = 0;
  int weight = 0;
  int prop = 0;  // resource id
  int value = 0;
};

// A production level of a resource.
struct C_prop_optm {
  int prop = 0;   // resource id
  int index = 0;  // the level
  int up_next = 0;
  RowAmounts up_cost;
  int prop_eff = 0;  // efficiency in percent
};

// The collection of a resource.
struct C_prop_recv {
  int prop = 0;  // resource id
  int time = 0;  // minutes between collections
  int value = 0;
  int ads_eff = 0;  // multiplier after an advert
};

// The price of a creation.
struct C_Build_kind {
  int kind = 0;  // a buildKind
  std::string name;
  RowAmounts cost_base;
  RowAmounts cost_grow;  // added for each earlier creation
};

struct C_rule_kind {
  int kind = 0;
  std::string name;
  int default_item = 0;
};

struct C_rule_item {
  int kind = 0;
  int id = 0;
  std::string name;
  int default_opt = 0;  // in force until the player chooses
};

// An option of a rule.
struct C_rule_opt {
  int id = 0;  // the rule
  int opt = 0;
  std::string name;
  RowAmounts effect;
  RowAmounts result;  // applied to beings under the option
};

struct C_evolv_kind {
  int kind = 0;  // an evolvKind
  std::string name;
  int std_point = 0;  // points needed, times the number there are plus one
  int ads_times = 0;  // speed multiplier after an advert
  int add_prog = 0;
  int func_lmt = 0;  // the Func_Item that it needs
};

// A gestation.
struct C_breed_kind {
  int kind = 0;  // a breedKind
  std::string name;
  std::vector<int> args;
  int per_point = 0;  // points needed
  int ads_times = 0;  // speed multiplier after an advert
};

// What an exploration may find.
struct C_seek_kind {
  int kind = 0;  // a seekType
  std::string name;
  int weight_ord = 0;           // in an ordinary draw
  int weight_ads = 0;           // after an advert
  std::vector<int> award_prop;  // resource ids
  int award_type = 0;
  int award_value = 0;
};

// The opponents of an exploration.
struct C_seek_power {
  int level = 0;
  std::vector<int64_t> limit;    // the band of powers
  std::vector<float> power_ord;  // factors of an ordinary draw
  std::vector<float> power_ads;  // after an advert
};

// A destiny contest.
struct C_weird_kind {
  int kind = 0;  // a weirdKind
  std::string name;
  std::string desc;
  int count_lmt = 0;  // fewest contestants
  int power_add = 0;  // the winner's bonus in percent
  int cold_year = 0;  // years until the next
  int count_max = 0;  // most contestants
};

}  // namespace quillon

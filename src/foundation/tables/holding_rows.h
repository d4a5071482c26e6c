// The rows of the design tables of what beings hold and join: blessed lands, treasures, spirit foods and forces.
// Ranges exclude their end.
#pragma once

#include <string>
#include <vector>

#include "foundation/tables/amounts.h"

namespace quillon {

// A level of blessed lands.
struct C_Cave_level {
  int kind = 0;
  int level = 0;
  std::string name;
  std::vector<int> value;    // range at creation
  int upg_next = 0;          // the next level
  RowAmounts upg_cost;       // of an upgrade
  RowAmounts upd_cost;       // of a re-roll
  std::vector<int> upd_ads;  // range after an advert
  int add_karma = 0;         // for robbing one
  int add_vener = 0;
  int red_vener = 0;  // reverence that a grant takes
};

struct C_cave_kind {
  int kind = 0;
  std::string name;
  int init_level = 0;
  std::vector<int> able_elems;  // the elements that it may get
  int add_prog = 0;
  int add_feat = 0;  // master experience for each one added
};

struct C_cave_type {
  int type = 0;
  std::string name;  // ends a land's name
};

// A trait of blessed lands.
struct C_cave_char {
  int id = 0;
  int effect_prop = 0;  // the attribute that it raises
  std::string name;
};

struct C_cave_name {
  std::string name;
};

struct C_equip_kind {
  int kind = 0;
  std::string name;
  int init_level = 0;
  std::vector<int> able_elems;  // the elements that it may get
  int add_prog = 0;
  int add_feat = 0;  // merit for making one
};

struct C_equip_type {
  int type = 0;
  std::string name;  // ends a treasure's name
};

// A level of treasures.
struct C_equip_level {
  int kind = 0;
  int level = 0;
  std::string name;
  std::vector<int> value;    // range at creation
  int upg_next = 0;          // the next level
  RowAmounts upg_cost;       // of an upgrade
  RowAmounts upd_cost;       // of a re-roll
  std::vector<int> upd_ads;  // range after an advert
  int peak_eff = 0;          // counts towards its holder's sainthood
  int add_karma = 0;         // for robbing one
  int add_vener = 0;
  int red_vener = 0;  // reverence that a grant takes
};

struct C_equip_name {
  std::string name;
};

struct C_food_item {
  int id = 0;
  std::string name;
};

struct C_food_type {
  int type = 0;
  std::string name;  // second half of a food's name
};

// A character of spirit foods.
struct C_food_char {
  int id = 0;
  std::string name;
  int weight_ord = 0;   // in an ordinary draw
  int weight_ads = 0;   // after an advert
  int effect_prop = 0;  // the attribute that it raises
  std::vector<int> value_ord;
  std::vector<int> value_ads;
  int make_cost = 0;  // price for each point of value
};

struct C_food_name {
  int char_ident = 0;  // a food character
  std::string name;    // first half of a food's name
};

struct C_force_name {
  std::string name;
};

// A level of a force's hall.
struct C_force_room {
  int level = 0;
  int up_next = 0;  // the next level, below 1 at the top
  RowAmounts up_cost;
  int effect_prop = 0;  // the members' attribute that it raises
  int effect_value = 0;
};

}  // namespace quillon

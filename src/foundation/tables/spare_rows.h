// Row types that no shipped table fills.
// They are read like the others, with ReadRow.
#pragma once

#include <string>
#include <vector>

#include "foundation/tables/amounts.h"

namespace quillon {

// No row type here has a Keys member, so Table::Edit default-constructs a new one; the
// initialisers are what make a fresh row read as zeros and empty texts.
struct C_Cave_item {
  int id = 0;
  std::string name;
  std::string desc;
  int pract_add = 0;
  int time = 0;
  int level = 0;
  int elem = 0;
  int add_prog = 0;
};

struct C_Figure_force {
  int id = 0;
  int level = 0;
  std::vector<int> join_force;
};

struct C_Figure_goods {
  int id = 0;
  int level = 0;
  int make_goods = 0;
};

struct C_Figure_item {
  int id = 0;
  std::string name;
  std::string icon;
  std::string desc;
  int time = 0;
  int elem = 0;
  int race = 0;
  int world = 0;
  int level = 0;
  int rbone = 0;  // root bone
  int grasp = 0;  // comprehension
  int vener = 0;  // reverence
  int create_force = 0;
  std::vector<int> create_race;
  int add_prog = 0;
};

struct C_Figure_occur {
  int id = 0;
  int level = 0;
  int new_figure = 0;
  RowAmounts create_award;
};

// `level` comes before `id` here, while the other rows with both put `id` first, so an initialiser
// without field names fills them the other way round.
struct C_Goods_item {
  int level = 0;
  int id = 0;
  std::string name;
  std::string desc;
  int time = 0;
  int kind = 0;
  int elem = 0;
  int add_prog = 0;
  int power = 0;
  RowAmounts create_award;
  int type = 0;
};

struct C_Goods_level {
  int level = 0;
  std::string name;
  int karma = 0;
  int vener = 0;  // reverence
};

struct C_race_kind {
  int kind = 0;
  std::string name;
  RowAmounts dev_cost;
  int add_prog = 0;
};

struct C_world_enemy {
  int index = 0;
  std::vector<int> power;
};

// Being inline, both namespaces let these types be named straight from quillon; a type of the same
// name declared there would make the plain name ambiguous.
inline namespace Tessel {
inline namespace Conf {

struct ItemObject {
  int id = 0;
  std::string name;
  std::string desc;
};

struct KindObject {
  int kind = 0;
  std::string name;
};

struct LevelObject {
  int level = 0;
  std::string name;
};

// One text in both scripts.
struct LangInfo {
  // A text key, so a Table keyed by it finds its rows through the hash map, never through the
  // direct array that serves small int keys.
  std::string key;
  std::string schinese;
  std::string tchinese;
};

// The texts of a dialog.
struct FormInfo {
  std::string key;
  std::string title;
  std::string content;
  std::string first;
  std::string second;
  std::string third;
  std::string fourth;
  std::string fifth;
  std::string sound;
  int close = 0;
};

}  // namespace Conf
}  // namespace Tessel

}  // namespace quillon

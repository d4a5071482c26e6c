// The registry of the design tables, "Config/<name>.json" among the resources. It is read-only once it is loaded:
//   ConfManager::Instance().figureLevel[level].name
// A load replaces every row, so no pointer to a row outlives a restart.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/base/single_object.h"
#include "foundation/tables/being_rows.h"
#include "foundation/tables/holding_rows.h"
#include "foundation/tables/spare_rows.h"
#include "foundation/tables/table.h"
#include "foundation/tables/world_rows.h"

namespace quillon {
class Behaviour;
}

namespace quillon::inline Tessel::inline Conf {

// Of two rows with one key the later holds. Lists keep every row.
struct ConfTables {
  // Out of line: made here, these would cost every source that reads a table seconds of compiling.
  ConfTables();
  ConfTables(const ConfTables&);
  ConfTables& operator=(const ConfTables&);
  ~ConfTables();

  TextTable<int> ConstInts;
  TextTable<LangInfo> LangInfos;
  IntTable<C_Cave_level> caveLevel;
  IntTable<IntTable<C_Cave_level>> caveLevel1;  // by kind, then level
  IntTable<C_Master_grade> masterGrade;
  IntTable<C_Race_item> raceItem;
  std::vector<std::string> raceName;
  IntTable<C_Road_item> roadItem;
  IntTable<C_Road_item> roadItem1;    // by the function that the road opens
  IntTable<C_World_level> wordLevel;  // the levels of the world
  IntTable<C_Galaxy_item> galaxyItem;
  IntTable<C_Figure_level> figureLevel;
  IntTable<C_Prop_item> propItem;
  IntTable<C_Elem_item> elemItem;
  IntTable<C_Skill_level> skillLevel;
  IntTable<C_Skill_item> skillItem;
  IntTable<IntTable<std::vector<C_Skill_item>>> skillItem1;  // by element, then level
  IntTable<float> other;                                     // by otherType
  IntTable<C_Build_kind> build;
  IntTable<C_Func_item> funcItem;
  IntTable<C_Figure_mind> figureMind;
  std::vector<C_Figure_mind> figureMindList;
  IntTable<C_Event_item> eventItem;
  IntTable<C_Figure_grasp> figureGrasp;
  IntTable<C_Figure_rbone> figureRbone;
  IntTable<C_Figure_lucky> figureLucky;
  std::vector<C_World_fight> worldFight;
  IntTable<C_Land_item> landItem;
  IntTable<C_Advert_item> adVertItem;
  IntTable<C_asset_item> assetItem;
  IntTable<C_asset_kind> assetKind;
  std::vector<C_world_name> worldName;
  IntTable<C_galaxy_world> galaxyWorld;
  IntTable<std::vector<C_galaxy_world>> galaxyWorld1;  // by galaxy
  IntTable<C_rule_kind> ruleKind;
  IntTable<C_rule_item> ruleItem;
  IntTable<std::vector<C_rule_item>> ruleItem1;  // by kind
  IntTable<IntTable<C_rule_opt>> ruleOpt;        // by rule, then option
  IntTable<C_figure_prop> figureProp;
  IntTable<C_evolv_kind> evolvKind;
  TextTable<C_race_rand> raceRand;
  IntTable<C_race_char> raceChar;
  IntTable<IntTable<C_race_charl>> raceCharl;     // by trait, then level
  IntTable<TextTable<C_figure_rand>> figureRand;  // by kind, then key
  IntTable<C_figure_char> figureChar;
  TextTable<C_figure_name> figureName;
  IntTable<C_figure_kind> figureKind;
  std::vector<std::string> equipName;
  IntTable<C_equip_kind> equipKind;
  IntTable<C_equip_type> equipType;
  IntTable<IntTable<C_equip_level>> equipLevel1;  // by kind, then level
  IntTable<C_equip_level> equipLevel;
  std::vector<std::string> caveName;
  IntTable<C_cave_kind> caveKind;
  IntTable<C_cave_type> caveType;
  IntTable<C_cave_char> caveChar;
  IntTable<C_breed_kind> breedKind;
  IntTable<C_food_char> foodChar;
  std::vector<C_food_name> foodName;
  IntTable<C_food_item> foodItem;
  IntTable<C_food_type> foodType;
  IntTable<C_weird_kind> weirdKind;
  std::vector<std::string> forceName;
  IntTable<C_force_room> forceRoom;
  IntTable<C_cduct_item> cductItem;
  IntTable<C_peak_kind> peakKind;
  IntTable<C_seek_kind> seekKind;
  IntTable<C_seek_power> seekPower;
  IntTable<IntTable<C_prop_optm>> propOptm1;  // by resource, then level
  IntTable<C_prop_recv> propRecv;
  IntTable<C_speed_item> speedItem;
  IntTable<std::vector<std::string>> promptItem;    // by promptKind
  IntTable<std::vector<std::string>> qz_name_type;  // name prefixes by sex
  IntTable<std::vector<std::string>> hz_name_type;  // name suffixes by sex
  IntTable<std::vector<std::string>> sur_Name;      // base names by sex
};

class ConfManager : public SingleObject<ConfManager>, public ConfTables {
 public:
  // Empties the registry and loads about one table a frame. A missing table ends the load without `onEnd`: the
  // message that names it goes to `onFailure`, or to the error log when there is none.
  void AsyncLoad(Behaviour& runner, std::function<void()> onEnd,
                 std::function<void(const std::string&)> onFailure = {});
  // The same in one call. Throws for a missing table.
  void Load();
  void Clear();

  int GetConstInt(const std::string& key) const;
};

}  // namespace quillon::inline Tessel::inline Conf

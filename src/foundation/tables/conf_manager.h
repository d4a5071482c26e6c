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
  TextTable<int> ConstInts{"ConstInts"};
  TextTable<LangInfo> LangInfos{"LangInfos"};
  IntTable<C_Cave_level> caveLevel{"cave_level"};
  IntTable<IntTable<C_Cave_level>> caveLevel1{"cave_level"};  // by kind, then level
  IntTable<C_Master_grade> masterGrade{"master_grade"};
  IntTable<C_Race_item> raceItem{"race_item"};
  std::vector<std::string> raceName;
  IntTable<C_Road_item> roadItem{"road_item"};
  IntTable<C_Road_item> roadItem1{"road_item"};      // by the function that the road opens
  IntTable<C_World_level> wordLevel{"world_level"};  // the levels of the world
  IntTable<C_Galaxy_item> galaxyItem{"galaxy_item"};
  IntTable<C_Figure_level> figureLevel{"figure_level"};
  IntTable<C_Prop_item> propItem{"prop_item"};
  IntTable<C_Elem_item> elemItem{"elem_item"};
  IntTable<C_Skill_level> skillLevel{"skill_level"};
  IntTable<C_Skill_item> skillItem{"skill_item"};
  IntTable<IntTable<std::vector<C_Skill_item>>> skillItem1{"skill_item"};  // by element, then level
  IntTable<float> other{"other"};                                          // by otherType
  IntTable<C_Build_kind> build{"build_kind"};
  IntTable<C_Func_item> funcItem{"func_item"};
  IntTable<C_Figure_mind> figureMind{"figure_mind"};
  std::vector<C_Figure_mind> figureMindList;
  IntTable<C_Event_item> eventItem{"event_item"};
  IntTable<C_Figure_grasp> figureGrasp{"figure_grasp"};
  IntTable<C_Figure_rbone> figureRbone{"figure_rbone"};
  IntTable<C_Figure_lucky> figureLucky{"figure_lucky"};
  std::vector<C_World_fight> worldFight;
  IntTable<C_Land_item> landItem{"land_item"};
  IntTable<C_Advert_item> adVertItem{"advert_item"};
  IntTable<C_asset_item> assetItem{"asset_item"};
  IntTable<C_asset_kind> assetKind{"asset_kind"};
  std::vector<C_world_name> worldName;
  IntTable<C_galaxy_world> galaxyWorld{"galaxy_world"};
  IntTable<std::vector<C_galaxy_world>> galaxyWorld1{"galaxy_world"};  // by galaxy
  IntTable<C_rule_kind> ruleKind{"rule_kind"};
  IntTable<C_rule_item> ruleItem{"rule_item"};
  IntTable<std::vector<C_rule_item>> ruleItem1{"rule_item"};  // by kind
  IntTable<IntTable<C_rule_opt>> ruleOpt{"rule_opt"};         // by rule, then option
  IntTable<C_figure_prop> figureProp{"figure_prop"};
  IntTable<C_evolv_kind> evolvKind{"evolv_kind"};
  TextTable<C_race_rand> raceRand{"race_rand"};
  IntTable<C_race_char> raceChar{"race_char"};
  IntTable<IntTable<C_race_charl>> raceCharl{"race_charl"};      // by trait, then level
  IntTable<TextTable<C_figure_rand>> figureRand{"figure_rand"};  // by kind, then key
  IntTable<C_figure_char> figureChar{"figure_char"};
  TextTable<C_figure_name> figureName{"figure_name"};
  IntTable<C_figure_kind> figureKind{"figure_kind"};
  std::vector<std::string> equipName;
  IntTable<C_equip_kind> equipKind{"equip_kind"};
  IntTable<C_equip_type> equipType{"equip_type"};
  IntTable<IntTable<C_equip_level>> equipLevel1{"equip_level"};  // by kind, then level
  IntTable<C_equip_level> equipLevel{"equip_level"};
  std::vector<std::string> caveName;
  IntTable<C_cave_kind> caveKind{"cave_kind"};
  IntTable<C_cave_type> caveType{"cave_type"};
  IntTable<C_cave_char> caveChar{"cave_char"};
  IntTable<C_breed_kind> breedKind{"breed_kind"};
  IntTable<C_food_char> foodChar{"food_char"};
  std::vector<C_food_name> foodName;
  IntTable<C_food_item> foodItem{"food_item"};
  IntTable<C_food_type> foodType{"food_type"};
  IntTable<C_weird_kind> weirdKind{"weird_kind"};
  std::vector<std::string> forceName;
  IntTable<C_force_room> forceRoom{"force_room"};
  IntTable<C_cduct_item> cductItem{"cduct_item"};
  IntTable<C_peak_kind> peakKind{"peak_kind"};
  IntTable<C_seek_kind> seekKind{"seek_kind"};
  IntTable<C_seek_power> seekPower{"seek_power"};
  IntTable<IntTable<C_prop_optm>> propOptm1{"prop_optm"};  // by resource, then level
  IntTable<C_prop_recv> propRecv{"prop_recv"};
  IntTable<C_speed_item> speedItem{"speed_item"};
  IntTable<std::vector<std::string>> promptItem{"prompt_item"};     // by promptKind
  IntTable<std::vector<std::string>> qz_name_type{"figure_name1"};  // name prefixes by sex
  IntTable<std::vector<std::string>> hz_name_type{"figure_name1"};  // name suffixes by sex
  IntTable<std::vector<std::string>> sur_Name{"figure_name1"};      // base names by sex
};

class ConfManager : public SingleObject<ConfManager>, public ConfTables {
 public:
  // Empties the registry and loads about one table a frame. A missing table ends the load without `onEnd`: the
  // message that names it goes to `onFailure`, or to the error log when there is none.
  void AsyncLoad(Behaviour& runner, std::function<void()> onEnd,
                 std::function<void(const std::string&)> onFailure = {});
  // The same in one call. Throws for a missing table.
  void Load();
  void Clear() { static_cast<ConfTables&>(*this) = {}; }

  int GetConstInt(const std::string& key) const;
};

}  // namespace quillon::inline Tessel::inline Conf

/*
 * Builds the set of tables with the name each one reports, and empties it again. Look-ups fed from
 * one file share its name, as caveLevel and caveLevel1 do, so a new look-up should get the name
 * that BeginLoad loads it under. The plain vectors take no name and start empty. Members are
 * initialised in the order of their declaration in the struct, whatever the order of this list.
 */
#include "foundation/tables/conf_manager.h"

namespace quillon::inline Tessel::inline Conf {

// A table knows the name of its file, to say so when a key is missing.
ConfTables::ConfTables()
    : ConstInts("ConstInts"),
      LangInfos("LangInfos"),
      caveLevel("cave_level"),
      caveLevel1("cave_level"),
      masterGrade("master_grade"),
      raceItem("race_item"),
      roadItem("road_item"),
      roadItem1("road_item"),
      wordLevel("world_level"),
      galaxyItem("galaxy_item"),
      figureLevel("figure_level"),
      propItem("prop_item"),
      elemItem("elem_item"),
      skillLevel("skill_level"),
      skillItem("skill_item"),
      skillItem1("skill_item"),
      other("other"),
      build("build_kind"),
      funcItem("func_item"),
      figureMind("figure_mind"),
      eventItem("event_item"),
      figureGrasp("figure_grasp"),
      figureRbone("figure_rbone"),
      figureLucky("figure_lucky"),
      landItem("land_item"),
      adVertItem("advert_item"),
      assetItem("asset_item"),
      assetKind("asset_kind"),
      galaxyWorld("galaxy_world"),
      galaxyWorld1("galaxy_world"),
      ruleKind("rule_kind"),
      ruleItem("rule_item"),
      ruleItem1("rule_item"),
      ruleOpt("rule_opt"),
      figureProp("figure_prop"),
      evolvKind("evolv_kind"),
      raceRand("race_rand"),
      raceChar("race_char"),
      raceCharl("race_charl"),
      figureRand("figure_rand"),
      figureChar("figure_char"),
      figureName("figure_name"),
      figureKind("figure_kind"),
      equipKind("equip_kind"),
      equipType("equip_type"),
      equipLevel1("equip_level"),
      equipLevel("equip_level"),
      caveKind("cave_kind"),
      caveType("cave_type"),
      caveChar("cave_char"),
      breedKind("breed_kind"),
      foodChar("food_char"),
      foodItem("food_item"),
      foodType("food_type"),
      weirdKind("weird_kind"),
      forceRoom("force_room"),
      cductItem("cduct_item"),
      peakKind("peak_kind"),
      seekKind("seek_kind"),
      seekPower("seek_power"),
      propOptm1("prop_optm"),
      propRecv("prop_recv"),
      speedItem("speed_item"),
      promptItem("prompt_item"),
      qz_name_type("figure_name1"),
      hz_name_type("figure_name1"),
      sur_Name("figure_name1") {}

ConfTables::ConfTables(const ConfTables&) = default;

// Clear relies on this. Because the copy operations and the destructor are declared, the struct
// has no implicit move, and even a temporary is copied from.
ConfTables& ConfTables::operator=(const ConfTables&) = default;

ConfTables::~ConfTables() = default;

// The cast limits the assignment to the tables and leaves the SingleObject base alone. The members
// keep their addresses, so references to the tables themselves stay good, though their rows are
// gone.
void ConfManager::Clear() { static_cast<ConfTables&>(*this) = ConfTables(); }

}  // namespace quillon::inline Tessel::inline Conf

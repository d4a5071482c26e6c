/*
 * Fills the registry of design tables from JSON resources and looks up integer constants.
 * BeginLoad empties the registry and builds a list of steps, whose Sources each pair a table's
 * name with a function that reads one row and files it in one or two look-ups. LoadTable feeds a
 * Source its rows. Load runs the steps in one go, while LoadStepwise lets a frame pass after each.
 * The filings hold references into the registry, so it has to stay in place until the last step
 * has run.
 */
#include "foundation/tables/conf_manager.h"

#include <algorithm>

#include "engine/platform/resources.h"
#include "engine/scene/behaviour.h"
#include "foundation/tables/read_row.h"

namespace quillon::inline Tessel::inline Conf {
namespace {

using OnConfLoad = std::function<void(const JsonObject* row)>;

// The table name is a view and owns no text, so it must point at something that outlives the
// steps, as the string literals in BeginLoad do.
struct Source {
  std::string_view table;
  OnConfLoad file;
};

// The tables of one frame.
using Step = std::vector<Source>;

void LoadTable(const Source& source) {
  const std::string path = fmt::format("Config/{}", source.table);
  const std::optional<std::string> text = ReadResource(path + ".json");
  // Fail has to leave by an exception, since the next line reads the text without another check.
  if (!text) Fail("The design table {} is missing", path);
  const std::optional<JsonValue> rows = ParseJson(*text);
  // Unlike a missing file, a text that does not parse or is no array is only logged: this table
  // stays unfilled and the load goes on.
  if (!rows || !rows->is_array()) return LogError("{}", path);
  // An element that is not an object arrives as null and is still filed, as a record of defaults.
  // For cave_level that means kind 0 and level 0.
  for (const JsonValue& row : rows->get_array()) source.file(row.if_object());
}

void Run(const Step& step) { std::ranges::for_each(step, LoadTable); }

// Each of the filings below puts a row into one look-up.
template <class Row>
using Filing = std::function<void(const Row&)>;

template <class Key, class Row>
Filing<Row> By(Key Row::*key, Table<Key, Row>& table) {
  return [key, &table](const Row& row) { table.Edit(row.*key) = row; };
}

// Files a row two levels deep: a cave_level row of kind 2 and level 5 lands in caveLevel1 under 2,
// then 5. The first Edit makes the inner table when the outer key is new.
template <class Key, class Row>
Filing<Row> By(int Row::*outer, Key Row::*inner, IntTable<Table<Key, Row>>& table) {
  return [outer, inner, &table](const Row& row) { table.Edit(row.*outer).Edit(row.*inner) = row; };
}

template <class Row>
Filing<Row> GroupedBy(int Row::*key, IntTable<std::vector<Row>>& table) {
  return [key, &table](const Row& row) { table.Edit(row.*key).push_back(row); };
}

template <class Row>
Filing<Row> Listed(std::vector<Row>& list) {
  return [&list](const Row& row) { list.push_back(row); };
}

// Row appears only in the return type, so callers must spell it out, as in Names<C_race_name>.
// From then deduces its own Row from the result.
template <class Row>
Filing<Row> Names(std::vector<std::string>& names) {
  return [&names](const Row& row) { names.push_back(row.name); };
}

// By overwrites and GroupedBy takes a single key, so a list under two keys needs a filing of its
// own.
Filing<C_Skill_item> SkillGroups(ConfTables& c) {
  return [&c](const C_Skill_item& row) { c.skillItem1.Edit(row.elem).Edit(row.level).push_back(row); };
}

Filing<C_other> OtherValues(ConfTables& c) {
  return [&c](const C_other& row) { c.other.Edit(row.id) = row.value; };
}

Filing<C_prompt_item> Prompts(ConfTables& c) {
  return [&c](const C_prompt_item& row) { c.promptItem.Edit(row.kind).push_back(row.info); };
}

// These numbers are both the values sought in a row's sex list and the keys of the three name
// tables, so they must agree with the data.
constexpr int kFemale = 0;
constexpr int kMale = 1;

// The row's type is compared with BaseName 0, Prefix 1 and Suffix 2. A base name goes into one
// list, the male one if its sexes include 1 and the female one otherwise. A prefix or suffix goes
// into the list of each sex it names. With sexes 0 and 1, type 0 is filed under 1 alone, but type
// 1 under both. Rows of another type are dropped.
Filing<C_figure_name1> NamePieces(ConfTables& c) {
  enum PieceType { BaseName, Prefix, Suffix };
  return [&c](const C_figure_name1& row) {
    const auto serves = [&row](int sex) { return std::ranges::count(row.sex, sex) > 0; };
    if (row.type == BaseName) c.sur_Name.Edit(serves(kMale) ? kMale : kFemale).push_back(row.name);
    if (row.type != Prefix && row.type != Suffix) return;
    for (const int sex : {kFemale, kMale}) {
      if (serves(sex)) (row.type == Prefix ? c.qz_name_type : c.hz_name_type).Edit(sex).push_back(row.name);
    }
  };
}

// Reads a row once and hands the same record to both filings. The second is tested because calling
// an empty std::function throws.
template <class Row>
Source From(std::string_view table, Filing<Row> first, Filing<Row> second = {}) {
  return {table, [first, second](const JsonObject* object) {
            const auto row = ReadRow<Row>(object);
            first(row);
            if (second) second(row);
          }};
}

// Empties the tables, and gives the steps that fill them.
std::vector<Step> BeginLoad(ConfManager& c) {
  // This must come before the loop below, or it would wipe the entries made there.
  c.Clear();
  // Both sexes get an empty list in each name table, so that a reader finds one even if no row
  // serves that sex.
  for (const int sex : {kFemale, kMale}) {
    for (auto* pieces : {&c.sur_Name, &c.qz_name_type, &c.hz_name_type}) pieces->Edit(sex);
  }
  // This source runs in two of the steps. That is harmless to its look-ups, as By overwrites a row
  // with the same row, but a Listed or GroupedBy filing added here would keep everything twice.
  const Source caveLevels = From("cave_level", By(&C_Cave_level::level, c.caveLevel),
                                 By(&C_Cave_level::kind, &C_Cave_level::level, c.caveLevel1));
  // Each inner pair of braces is one step, and race_name shares its step with road_item. An empty
  // step loads nothing but still takes a frame in LoadStepwise.
  return {
      {caveLevels},
      {},
      {From("master_grade", By(&C_Master_grade::grade, c.masterGrade))},
      {From("race_item", By(&C_Race_item::id, c.raceItem))},
      {From("race_name", Names<C_race_name>(c.raceName)),
       From("road_item", By(&C_Road_item::id, c.roadItem), By(&C_Road_item::func_open, c.roadItem1))},
      {From("world_level", By(&C_World_level::level, c.wordLevel))},
      {From("galaxy_item", By(&C_Galaxy_item::id, c.galaxyItem))},
      {From("figure_level", By(&C_Figure_level::level, c.figureLevel))},
      {From("prop_item", By(&C_Prop_item::id, c.propItem))},
      {From("other", OtherValues(c))},
      {From("elem_item", By(&C_Elem_item::id, c.elemItem))},
      {From("skill_item", By(&C_Skill_item::id, c.skillItem), SkillGroups(c))},
      {From("skill_level", By(&C_Skill_level::level, c.skillLevel))},
      {},
      {},
      {From("build_kind", By(&C_Build_kind::kind, c.build))},
      {From("func_item", By(&C_Func_item::id, c.funcItem))},
      {From("figure_mind", By(&C_Figure_mind::kind, c.figureMind), Listed(c.figureMindList))},
      {From("event_item", By(&C_Event_item::id, c.eventItem))},
      {From("figure_grasp", By(&C_Figure_grasp::qualt, c.figureGrasp))},
      {From("figure_rbone", By(&C_Figure_rbone::qualt, c.figureRbone))},
      {From("figure_lucky", By(&C_Figure_lucky::kind, c.figureLucky))},
      {From("world_fight", Listed(c.worldFight))},
      {From("land_item", By(&C_Land_item::id, c.landItem))},
      {From("advert_item", By(&C_Advert_item::id, c.adVertItem))},
      {From("asset_kind", By(&C_asset_kind::kind, c.assetKind))},
      {From("asset_item", By(&C_asset_item::id, c.assetItem))},
      {From("world_name", Listed(c.worldName))},
      {From("galaxy_world", By(&C_galaxy_world::id, c.galaxyWorld),
            GroupedBy(&C_galaxy_world::galaxy, c.galaxyWorld1))},
      {From("rule_kind", By(&C_rule_kind::kind, c.ruleKind))},
      {From("rule_item", By(&C_rule_item::id, c.ruleItem), GroupedBy(&C_rule_item::kind, c.ruleItem1))},
      {From("rule_opt", By(&C_rule_opt::id, &C_rule_opt::opt, c.ruleOpt))},
      {From("figure_prop", By(&C_figure_prop::id, c.figureProp))},
      {From("evolv_kind", By(&C_evolv_kind::kind, c.evolvKind))},
      {From("race_rand", By(&C_race_rand::key, c.raceRand))},
      {From("race_char", By(&C_race_char::id, c.raceChar))},
      {From("race_charl", By(&C_race_charl::char_id, &C_race_charl::level, c.raceCharl))},
      {From("figure_char", By(&C_figure_char::id, c.figureChar))},
      {From("figure_rand", By(&C_figure_rand::kind, &C_figure_rand::key, c.figureRand))},
      {From("figure_name", By(&C_figure_name::name, c.figureName))},
      {From("figure_kind", By(&C_figure_kind::kind, c.figureKind))},
      {From("equip_name", Names<C_equip_name>(c.equipName))},
      {From("equip_kind", By(&C_equip_kind::kind, c.equipKind))},
      {From("equip_type", By(&C_equip_type::type, c.equipType))},
      {From("equip_level", By(&C_equip_level::level, c.equipLevel),
            By(&C_equip_level::kind, &C_equip_level::level, c.equipLevel1))},
      {From("cave_name", Names<C_cave_name>(c.caveName))},
      {From("cave_kind", By(&C_cave_kind::kind, c.caveKind))},
      {From("cave_type", By(&C_cave_type::type, c.caveType))},
      {From("cave_char", By(&C_cave_char::id, c.caveChar))},
      {caveLevels},
      {From("breed_kind", By(&C_breed_kind::kind, c.breedKind))},
      {From("food_item", By(&C_food_item::id, c.foodItem))},
      {From("food_type", By(&C_food_type::type, c.foodType))},
      {From("food_char", By(&C_food_char::id, c.foodChar))},
      {From("food_name", Listed(c.foodName))},
      {From("weird_kind", By(&C_weird_kind::kind, c.weirdKind))},
      {From("force_name", Names<C_force_name>(c.forceName))},
      {From("force_room", By(&C_force_room::level, c.forceRoom))},
      {From("cduct_item", By(&C_cduct_item::id, c.cductItem))},
      {From("peak_kind", By(&C_peak_kind::kind, c.peakKind))},
      {From("seek_kind", By(&C_seek_kind::kind, c.seekKind))},
      {From("seek_power", By(&C_seek_power::level, c.seekPower))},
      {From("prop_optm", By(&C_prop_optm::prop, &C_prop_optm::index, c.propOptm1))},
      {From("prop_recv", By(&C_prop_recv::prop, c.propRecv))},
      {From("speed_item", By(&C_speed_item::id, c.speedItem))},
      {From("prompt_item", Prompts(c))},
      {From("figure_name1", NamePieces(c))},
  };
}

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// loop's reference then points into the coroutine's own copy of the steps.
Routine LoadStepwise(std::vector<Step> steps, std::function<void()> onEnd,
                     std::function<void(const std::string&)> onFailure) {
  for (const Step& step : steps) {
    try {
      Run(step);
    } catch (const Error& error) {
      // Without a handler the error leaves through the routine itself. Either way the tables of
      // earlier steps keep their rows and those of later steps are not filled.
      if (!onFailure) throw;
      onFailure(error.what());
      co_return;
    }
    // The wait follows the last step too, so onEnd runs only after one more frame.
    co_await NextFrame();
  }
  if (onEnd) onEnd();
}

}  // namespace

// BeginLoad runs within this call, so old rows are gone before the first step and readers must
// wait for onEnd. Let one load finish before starting another: steps of both would push into the
// same lists.
void ConfManager::AsyncLoad(Behaviour& runner, std::function<void()> onEnd,
                            std::function<void(const std::string&)> onFailure) {
  runner.StartRoutine(LoadStepwise(BeginLoad(*this), std::move(onEnd), std::move(onFailure)));
}

// Nothing is caught here, so a missing table stops the load with the earlier tables already
// filled.
void ConfManager::Load() { std::ranges::for_each(BeginLoad(*this), Run); }

// An absent key and a stored 0 both read as 0, so callers cannot tell them apart.
int ConfManager::GetConstInt(const std::string& key) const {
  const int* value = ConstInts.Find(key);
  return value ? *value : 0;
}

}  // namespace quillon::inline Tessel::inline Conf

// How a row of a design table becomes its record: each field listed here is read under its own name.
// Only the loading of tables needs this header.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "foundation/codec/data_tool.h"
#include "foundation/tables/being_rows.h"
#include "foundation/tables/holding_rows.h"
#include "foundation/tables/spare_rows.h"
#include "foundation/tables/world_rows.h"

namespace quillon {

// No row gives a record of defaults.
template <class Row>
Row ReadRow(JsonTable table) {
  // The record starts from the initial values in its struct, and a field that its description
  // below leaves out keeps them. Row therefore needs a default constructor. WeightObject and
  // EffectObject have none and read themselves from the table instead.
  Row row;
  // Boost.Describe turns the description of Row into a compile-time list with one descriptor for
  // each public member, and mp_for_each calls the lambda once for each, in the order listed.
  // Nothing is looked up by type at run time. A Row without a description does not compile, and
  // members of a base class would not be visited, as mod_inherited is not asked for.
  boost::mp11::mp_for_each<boost::describe::describe_members<Row, boost::describe::mod_public>>([&](auto member) {
    // The descriptor holds a pointer to member, so this is a reference into the record and what is
    // parsed lands there directly. Its type differs from call to call, which is why the lambda is
    // generic.
    auto& field = row.*member.pointer;
    // The key in the JSON is the C++ name of the field, spelt exactly so: failExp of
    // C_Figure_level is read from "failExp" and Mail of C_Event_item from "Mail". Renaming a field
    // thus changes the key it is read from, and the data has to change with it. The table may be
    // null here, so Parse has to cope with that.
    DataTool::Parse(table, member.name, field);
    // Only a field whose type has a member called given takes this branch; for the others it is
    // dropped at compile time. The flag tells a field whose object stands in the row from one left
    // out, even if both end up with the same values. It is set after Parse, so nothing that Parse
    // writes to the field can undo it.
    if constexpr (requires { field.given; }) field.given = DataTool::FindObject(table, member.name) != nullptr;
  });
  return row;
}

// Each description names the struct, its bases (none here, hence the empty brackets) and the
// members to read. A new field must be added both to its struct and to its list: if it is missing
// from the list the code still compiles, and the field silently keeps its initial value. A name in
// the list that the struct lacks is a compile error. The order of names decides only the order of
// reading, so it need not follow the struct.
BOOST_DESCRIBE_STRUCT(C_Master_grade, (),
                      (grade, name, road_anal, land_open, evolv_spd, breed_spd, dw_prog, up_prog, look_count, warn_time,
                       func_open, func_able, power_add, prop1_off, prop3_off, prop4_off, max_off))
BOOST_DESCRIBE_STRUCT(C_World_level, (), (level, name, dw_esse, up_esse, fate_count, energy_eff, fight_loss, pract_add))
BOOST_DESCRIBE_STRUCT(C_Galaxy_item, (),
                      (id, name, desc, prop3, prop4, unlock_cond, start_world, world_occur, figure_occur, enter_cost))
BOOST_DESCRIBE_STRUCT(C_galaxy_world, (), (galaxy, id, name, level, power))
BOOST_DESCRIBE_STRUCT(C_world_name, (), (name))
BOOST_DESCRIBE_STRUCT(C_World_fight, (), (dw_ratio, up_ratio, win_chance, kill_chance))
BOOST_DESCRIBE_STRUCT(C_Land_item, (), (id, name, total_open, add_prog))
BOOST_DESCRIBE_STRUCT(C_Road_item, (), (id, name, desc, total_anal, add_prog, func_open))
BOOST_DESCRIBE_STRUCT(C_Func_item, (), (id, name, args, tips))
BOOST_DESCRIBE_STRUCT(C_Prop_item, (), (id, name, desc))
BOOST_DESCRIBE_STRUCT(C_other, (), (id, value))
BOOST_DESCRIBE_STRUCT(C_prompt_item, (), (kind, info))
BOOST_DESCRIBE_STRUCT(C_speed_item, (), (id, name, ord_time, ads_time))
BOOST_DESCRIBE_STRUCT(C_Advert_item, (), (id, name, desc, weight, prop, type, value))
BOOST_DESCRIBE_STRUCT(C_asset_kind, (), (kind, name, cold_time, keep_time))
BOOST_DESCRIBE_STRUCT(C_asset_item, (), (id, name, kind, weight, prop, value))
BOOST_DESCRIBE_STRUCT(C_prop_optm, (), (prop, index, up_next, up_cost, prop_eff))
BOOST_DESCRIBE_STRUCT(C_prop_recv, (), (prop, time, value, ads_eff))
BOOST_DESCRIBE_STRUCT(C_Build_kind, (), (kind, name, cost_base, cost_grow))
BOOST_DESCRIBE_STRUCT(C_rule_kind, (), (kind, name, default_item))
BOOST_DESCRIBE_STRUCT(C_rule_item, (), (kind, id, name, default_opt))
BOOST_DESCRIBE_STRUCT(C_rule_opt, (), (id, opt, name, effect, result))
BOOST_DESCRIBE_STRUCT(C_evolv_kind, (), (kind, name, std_point, ads_times, add_prog, func_lmt))
BOOST_DESCRIBE_STRUCT(C_breed_kind, (), (kind, name, args, per_point, ads_times))
BOOST_DESCRIBE_STRUCT(C_seek_kind, (), (kind, name, weight_ord, weight_ads, award_prop, award_type, award_value))
BOOST_DESCRIBE_STRUCT(C_seek_power, (), (level, limit, power_ord, power_ads))
BOOST_DESCRIBE_STRUCT(C_weird_kind, (), (kind, name, desc, count_lmt, power_add, cold_year, count_max))

BOOST_DESCRIBE_STRUCT(C_Figure_level, (),
                      (level, name, age_limit, cell, exp, up_calc, failExp, power, up_auto, reborn_level, reborn_calc,
                       up_next, search_dist, prop2))
BOOST_DESCRIBE_STRUCT(C_Figure_mind, (), (kind, name, weight, deed_args, level_lmt, func_check))
BOOST_DESCRIBE_STRUCT(C_Figure_grasp, (), (qualt, dw_grasp, up_grasp, grant_cost, grant_gain, vener))
BOOST_DESCRIBE_STRUCT(C_Figure_rbone, (), (qualt, dw_rbone, up_rbone, grant_cost, enemy_level, grant_gain, vener))
BOOST_DESCRIBE_STRUCT(C_Figure_lucky, (), (kind, name, chance, karma_eff))
BOOST_DESCRIBE_STRUCT(C_figure_prop, (), (id, name, desc))
BOOST_DESCRIBE_STRUCT(C_figure_char, (), (kind, id, name, desc, args, weight_ord, weight_ads))
BOOST_DESCRIBE_STRUCT(C_figure_rand, (), (kind, key, value_ord, value_ads))
BOOST_DESCRIBE_STRUCT(C_figure_kind, (), (kind, name, init_level, able_elems, add_prog))
BOOST_DESCRIBE_STRUCT(C_figure_name, (), (race, sex, name))
BOOST_DESCRIBE_STRUCT(C_figure_name1, (), (sex, name, type))
BOOST_DESCRIBE_STRUCT(C_Race_item, (), (id, name, desc, kind, char_ident, char_level, grow_speed, std_point, dev_point))
BOOST_DESCRIBE_STRUCT(C_race_name, (), (name))
BOOST_DESCRIBE_STRUCT(C_race_rand, (), (key, value_ord, value_ads))
BOOST_DESCRIBE_STRUCT(C_race_char, (), (id, name, weight_ord, weight_ads, init_level, effect_prop))
BOOST_DESCRIBE_STRUCT(C_race_charl, (), (char_id, level, up_next, up_cost, effect_value))
BOOST_DESCRIBE_STRUCT(C_Elem_item, (), (id, name, elem_able, vary_elem, vary_cost))
BOOST_DESCRIBE_STRUCT(C_Skill_item, (), (id, name, desc, elem, level, power_add, grasp_lmt, add_prog, create_award))
BOOST_DESCRIBE_STRUCT(C_Skill_level, (), (level, name, weight, expect))
BOOST_DESCRIBE_STRUCT(C_Event_item, (), (id, name, desc, weight, effect, Mail))
BOOST_DESCRIBE_STRUCT(C_cduct_item, (), (id, name, weight, args, prop, value))
BOOST_DESCRIBE_STRUCT(C_peak_kind, (), (kind, name, need, cost, effect))

BOOST_DESCRIBE_STRUCT(C_Cave_level, (),
                      (kind, level, name, value, upg_next, upg_cost, upd_cost, upd_ads, add_karma, add_vener,
                       red_vener))
BOOST_DESCRIBE_STRUCT(C_cave_kind, (), (kind, name, init_level, able_elems, add_prog, add_feat))
BOOST_DESCRIBE_STRUCT(C_cave_type, (), (type, name))
BOOST_DESCRIBE_STRUCT(C_cave_char, (), (id, effect_prop, name))
BOOST_DESCRIBE_STRUCT(C_cave_name, (), (name))
BOOST_DESCRIBE_STRUCT(C_equip_kind, (), (kind, name, init_level, able_elems, add_prog, add_feat))
BOOST_DESCRIBE_STRUCT(C_equip_type, (), (type, name))
BOOST_DESCRIBE_STRUCT(C_equip_level, (),
                      (kind, level, name, value, upg_next, upg_cost, upd_cost, upd_ads, peak_eff, add_karma, add_vener,
                       red_vener))
BOOST_DESCRIBE_STRUCT(C_equip_name, (), (name))
BOOST_DESCRIBE_STRUCT(C_food_item, (), (id, name))
BOOST_DESCRIBE_STRUCT(C_food_type, (), (type, name))
BOOST_DESCRIBE_STRUCT(C_food_char, (), (id, name, weight_ord, weight_ads, effect_prop, value_ord, value_ads, make_cost))
BOOST_DESCRIBE_STRUCT(C_food_name, (), (char_ident, name))
BOOST_DESCRIBE_STRUCT(C_force_name, (), (name))
BOOST_DESCRIBE_STRUCT(C_force_room, (), (level, up_next, up_cost, effect_prop, effect_value))

BOOST_DESCRIBE_STRUCT(C_Cave_item, (), (id, name, desc, pract_add, time, level, elem, add_prog))
BOOST_DESCRIBE_STRUCT(C_Figure_force, (), (id, level, join_force))
BOOST_DESCRIBE_STRUCT(C_Figure_goods, (), (id, level, make_goods))
BOOST_DESCRIBE_STRUCT(C_Figure_item, (),
                      (id, name, icon, desc, time, elem, race, world, level, rbone, grasp, vener, create_force,
                       create_race, add_prog))
BOOST_DESCRIBE_STRUCT(C_Figure_occur, (), (id, level, new_figure, create_award))
BOOST_DESCRIBE_STRUCT(C_Goods_item, (), (level, id, name, desc, time, kind, elem, add_prog, power, create_award, type))
BOOST_DESCRIBE_STRUCT(C_Goods_level, (), (level, name, karma, vener))
BOOST_DESCRIBE_STRUCT(C_race_kind, (), (kind, name, dev_cost, add_prog))
BOOST_DESCRIBE_STRUCT(C_world_enemy, (), (index, power))

inline namespace Tessel {
// Boost.Describe wants a description in the namespace of its type, so these stand apart from the
// rows above, which belong to quillon itself. Both namespaces are inline, so code in quillon can
// still name these types without a qualifier.
inline namespace Conf {
BOOST_DESCRIBE_STRUCT(ItemObject, (), (id, name, desc))
BOOST_DESCRIBE_STRUCT(KindObject, (), (kind, name))
BOOST_DESCRIBE_STRUCT(LevelObject, (), (level, name))
BOOST_DESCRIBE_STRUCT(FormInfo, (), (key, title, content, first, second, third, fourth, fifth, sound, close))
BOOST_DESCRIBE_STRUCT(LangInfo, (), (key, schinese, tchinese))
}  // namespace Conf
}  // namespace Tessel

}  // namespace quillon

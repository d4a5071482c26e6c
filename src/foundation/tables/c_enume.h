// The game's shared vocabulary. Tables and saves hold these values as plain integers, so every enumerator converts
// to int, while its name still needs its scope: C_Enume::prop_item::灵元.
#pragma once

#include <string>

namespace quillon::C_Enume {

#define QUILLON_ENUMERATION(Name, ...) \
  namespace Name##_members {           \
    enum Name : int { __VA_ARGS__ };   \
  }                                    \
  using Name##_members::Name

// The kinds of record that the world numbers.
QUILLON_ENUMERATION(id_Count, 生灵 = 1, 法宝 = 2, 福地 = 3, 种族 = 4, 食物 = 5, 势力 = 6);
QUILLON_ENUMERATION(GuideType, 进入世界引导 = 1, 大道引导 = 2, 点击属性引导 = 3, 创建生灵 = 4, 开辟大陆引导 = 5);
QUILLON_ENUMERATION(SpeedType, 正常 = 1, 加速 = 2);
// The keys of the table "other".
QUILLON_ENUMERATION(otherType, 初始属性1 = 1, 初始属性2 = 2, 初始属性3 = 3, 初始属性4 = 4, 初始属性5 = 5,
                    广告加速 = 102, 广告CD = 103, 离线收益广告倍数 = 104, 大道解析加速倍数 = 105, 大陆开辟加速 = 106);
QUILLON_ENUMERATION(evolvKind, 种族 = 1, 灵物 = 2);
// What an exploration finds.
QUILLON_ENUMERATION(seekType, 世界 = 1, 空间 = 2, 虫洞 = 3);
// The destiny contests.
QUILLON_ENUMERATION(weirdKind, 生灵争霸 = 1, 种族争霸 = 2, 势力争霸 = 3);
QUILLON_ENUMERATION(figureKind, 后天生灵 = 1, 先天生灵 = 2, 混沌生灵 = 3);
QUILLON_ENUMERATION(equipKind, 后天法宝 = 1, 先天法宝 = 2, 混沌法宝 = 3);
QUILLON_ENUMERATION(caveKind, 后天福地 = 1, 先天福地 = 2, 混沌福地 = 3);
QUILLON_ENUMERATION(caveChar, 修炼 = 1, 感悟 = 2);
// What a gestation brings forth.
QUILLON_ENUMERATION(breedKind, 混沌福地 = 1, 混沌法宝 = 2, 鸿蒙紫气 = 3, 混沌元气 = 4);
// How a fight ends.
QUILLON_ENUMERATION(AttResult, 打输 = 1, 打赢 = 2, 逃离 = 3);
QUILLON_ENUMERATION(attBonus, 突破加成 = 1);
QUILLON_ENUMERATION(raceKind, 后天种族 = 1);
QUILLON_ENUMERATION(Rule_Kind, 生灵突破 = 1);
// Where master experience comes from.
QUILLON_ENUMERATION(progType, 功法加成 = 1, 大道加成 = 2, 种族加成 = 3, 灵宝加成 = 4, 势力加成 = 5, 人物加层 = 6,
                    福地加层 = 7, 大陆解锁 = 8, 鸿蒙紫气 = 9, 世界等级 = 10);
QUILLON_ENUMERATION(goods_kind, 后天宝物 = 1, 先天宝物 = 2, 混沌宝物 = 3);
QUILLON_ENUMERATION(figure_level, 准圣 = 19, 圣人 = 20);
// The panels that show a tip line.
QUILLON_ENUMERATION(promptKind, 大道 = 101, 规则 = 102, 生灵 = 103, 法宝 = 104, 福地 = 105, 灵物 = 106, 种族 = 107,
                    势力 = 108, 机缘 = 109, 设置 = 110, 气运 = 201, 轮回 = 202, 天演 = 203, 天眼 = 204, 天赐 = 205,
                    天罚 = 206, 天诛 = 207, 天劫 = 208, 天命 = 209, 天育 = 210, 征服 = 301, 探索 = 302, 排行 = 303,
                    世界 = 401, 天道 = 402);
QUILLON_ENUMERATION(buildKind, 生灵 = 1, 福地 = 2, 法宝 = 3);
QUILLON_ENUMERATION(road_item, 生命之道 = 1, 修炼之道 = 2, 造化之道 = 3, 造物之道 = 4, 风水之道 = 5, 炼器之道 = 6,
                    气运之道 = 7, 因果之道 = 8, 轮回之道 = 9, 规则之道 = 10, 教化之道 = 11, 王霸之道 = 12,
                    时间之道 = 13, 空间之道 = 14);
// The attributes of a being.
QUILLON_ENUMERATION(figure_prop, 寿命 = 1, 境界 = 2, 修为 = 3, 感悟 = 4, 根骨 = 5, 悟性 = 6, 气运 = 7, 业力 = 8,
                    功德 = 9, 敬畏 = 10, 战力 = 11, 特性 = 12, 寿命加成 = 101, 突破加成 = 102, 修炼加成 = 103,
                    感悟加成 = 104, 战力加成 = 111, 抢夺概率 = 1001);
QUILLON_ENUMERATION(figure_char, 接受现实 = 201, 讲究公平 = 202, 追求力量 = 203, 不冒风险 = 204);
// The resources of the world.
QUILLON_ENUMERATION(prop_item, 本源 = 1, 劫力 = 2, 灵元 = 3, 灵魂 = 4, 混沌 = 5, 天道经验 = 6, 世界精髓 = 7,
                    天道品级 = 8, 世界等级 = 9, 世界战力 = 10);
QUILLON_ENUMERATION(Func_Item, 天演 = 101, 天眼 = 102, 天赐 = 103, 天罚 = 104, 天诛 = 105, 天劫 = 106, 天命 = 107,
                    天育 = 108, 业力系统 = 208, 势力创建 = 212, 空间探索 = 214);
QUILLON_ENUMERATION(Figure_lucky, 普通 = 0, 幸运之子 = 1);
// The ways to sainthood.
QUILLON_ENUMERATION(peakType, 无 = 0, 功德证道 = 1, 三尸证道 = 2, 以力证道 = 3);
// What a being is doing.
QUILLON_ENUMERATION(NpcStep, 死亡 = -1, 空闲 = 0, 游历 = 1, 抢夺 = 2, 证道 = 3, 指点生灵 = 4, 创建势力 = 5,
                    加入势力 = 6, 修建福地 = 7, 制造法宝 = 8, 修炼 = 100, 寻宝 = 101, 前往宝物地点 = 301,
                    前往宝物Npc地点 = 302);
QUILLON_ENUMERATION(MapAnimal, 打架 = 1, 天罚 = 2);
// The kinds of line in a life course and in the chronicle.
QUILLON_ENUMERATION(CourseType, 境界突破 = 1, 领悟神通 = 2, 创建势力 = 4, 加入势力 = 5, 后天NPC诞生 = 6, NPC事件 = 7,
                    创建混沌宝物 = 8, 赐予敬畏 = 9, 抢夺灵宝 = 10, 抢夺福地 = 11, 制作法宝 = 12, 点化生灵 = 13,
                    被天珠杀 = 14, 老死 = 15, 被生灵杀 = 16, 赐予法宝 = 17, 赐予福地 = 18, 发现法宝 = 19, 发现福地 = 20,
                    孕育完成 = 21, 创建福地 = 22, 使用灵物 = 23);
// What a marker on the map stands for.
QUILLON_ENUMERATION(objType, npc = 1, 福地洞天 = 2, 装备 = 3, 鸿蒙紫气 = 4, 灵物 = 5);
// Whom a teaching is meant for.
QUILLON_ENUMERATION(cductType, 同族 = 1, 同势 = 2, 他人 = 3);

#undef QUILLON_ENUMERATION

inline constexpr float npcSpeed = 1;    // map units that a being walks in a year
inline constexpr int moveMap = 80;      // a traveller whose roll below 100 is above this draws a new continent
inline constexpr int saveTime = 300;    // years between automatic saves
inline constexpr int creatID = 100;     // added to a counter to form a record's id
inline constexpr int version = 2;       // of the saves that this build writes
inline constexpr int zdCloseTime = 10;  // seconds until a form confirms itself
inline constexpr int figureIcon = 11;   // a being's saved figure number is drawn from 1 up to below this

inline constexpr int kNoElement = -1;  // suits every being

// The names that the player reads. A value that is no member is shown as its digits.
std::string ResourceName(int id);   // prop_item
std::string AttributeName(int id);  // figure_prop
std::string RoadName(int id);       // road_item
std::string PeakName(int kind);     // peakType

// One of the tip lines of a promptKind, drawn without touching the rules' chance.
std::string GetTSTips(int kind);

// Whether a being of `element` can use a thing of the element `other`.
bool IsProp(int element, int other);

}  // namespace quillon::C_Enume

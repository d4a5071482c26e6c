#include "ui/kit/image_manager.h"

#include <fmt/format.h>

#include <array>

#include "engine/render/sprite.h"
#include "world/being/d_npc.h"
#include "world/record/d_main.h"
#include "world/record/peoples.h"
#include "world/record/things.h"

namespace quillon {
namespace {

// What a record from before the types had pictures is shown as.
constexpr int kDefaultFood = 4;
constexpr int kDefaultCave = 1;

// Races whose names call up no creature take one of the last few crests, so as not to pass for one that does.
constexpr int kCreatureCrests = 8;
constexpr int kOtherCrests = 4;
constexpr int kForceCrests = 12;

const Sprite* Numbered(std::string_view prefix, int number) {
  return ImageManager::GetSprite(fmt::format("{}{}", prefix, number));
}

// 1 up to `count`, in turn for ids that follow each other.
int InTurn(int id, int count) { return ((id - C_Enume::creatID) % count + count) % count + 1; }

// The type whose name ends the thing's name, the longest where several do; else the thing's own type.
template <class Rows>
int NamedType(const std::string& name, int type, const Rows& rows) {
  size_t longest = 0;
  for (const auto& row : rows) {
    const size_t length = row.name.size();
    if (length > longest && std::string_view(name).ends_with(row.name)) {
      longest = length;
      type = row.type;
    }
  }
  return type;
}

struct Creature {
  std::string_view words;  // any of these, one to a space, in a race's name calls up the crest
  int crest;
};

// Dragon and serpent, phoenix and birds, tortoise, fox and wolf, fish, sun, moon and hare, horned beasts; then the
// peoples, the spirits of plants, and those of mountain, stone and thunder.
constexpr std::array kCreatures{
    Creature{"龙 蛇 螣 蛟", 1},
    Creature{"凤 鸾 鹏 羽 鹤 毕方 重明 雀", 2},
    Creature{"龟", 3},
    Creature{"狐 青丘 涂山 狼", 4},
    Creature{"鲛 鳐 鱼 蜃 鲲", 5},
    Creature{"乌 日 阳 厌火", 6},
    Creature{"兔 月 蟾", 7},
    Creature{"麟 鹿 泽 豸 貅 驺 牛 乘黄 当康", 8},
    Creature{"人 民 神 猿", 9},
    Creature{"花 木 草", 10},
    Creature{"山 石 雷 鬼", 11},
};

int CreatureIn(std::string_view name) {
  for (const Creature& creature : kCreatures) {
    for (std::string_view words = creature.words; !words.empty();) {
      const size_t space = words.find(' ');
      if (name.find(words.substr(0, space)) != std::string_view::npos) return creature.crest;
      words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
    }
  }
  return 0;
}

}  // namespace

const Sprite* ImageManager::GetSprite(std::string_view path) { return FindSprite(path); }

int ImageManager::FaceNumber(const D_Npc& npc) {
  const int id = npc.id > 0 ? npc.id : World().Get_c_id(C_Enume::id_Count::生灵) + 1 + C_Enume::creatID;
  const int figure = (npc.icon - 1) % kFigures + 1;
  return (figure > 0 ? figure : figure + kFigures) + (InTurn(id, kColourings) - 1) * kFigures;
}

const Sprite* ImageManager::GetFigure(const D_Npc& npc) {
  return Numbered(npc.sex != 0 ? "Figure/man_" : "Figure/woman_", FaceNumber(npc));
}

const Sprite* ImageManager::GetFood(int id) { return Numbered("foods/", id == 0 ? kDefaultFood : id); }
const Sprite* ImageManager::GetCave(int id) { return Numbered("cave/", id == 0 ? kDefaultCave : id); }
const Sprite* ImageManager::GetGoods(int type) { return Numbered("goods/", type); }

const Sprite* ImageManager::GetCave(const D_Cave& land) {
  return GetCave(NamedType(land.name, land.type, Tables().caveType));
}

const Sprite* ImageManager::GetGoods(const D_Goods& treasure) {
  return GetGoods(NamedType(treasure.name, treasure.type, Tables().equipType));
}

const Sprite* ImageManager::GetRace(const D_Race& race) {
  const int creature = CreatureIn(race.name);
  return Numbered("crest/race_", creature > 0 ? creature : kCreatureCrests + InTurn(race.id, kOtherCrests));
}

const Sprite* ImageManager::GetForce(const D_Force& force) {
  return Numbered("crest/force_", InTurn(force.id, kForceCrests));
}

const Sprite* ImageManager::GetResource(int id) { return Numbered("rs/", id); }
const Sprite* ImageManager::GetRoad(int id) { return Numbered("Road/", id); }

}  // namespace quillon

/*
 * Ties a being and its journey state to their saved keys, and restores after loading what is not
 * saved. The two Keys methods name the stored fields. Init lets WorldRecord take in the table
 * first, because the clean-up and the bonuses that follow work on the loaded foods.
 */
#include "world/being/d_npc.h"

#include <utility>

#include "foundation/codec/archive.h"
#include "foundation/toolkit/game_tool.h"

namespace quillon {

void D_AI::Keys(Archive& archive) {
  archive("step", step);
  archive("sTime", sTime);
  archive("eTime", eTime);
  archive("dfNumber", dfNumber);
  archive("target", target);
  archive("targetType", targetType);
  archive("mapID", mapID);
  archive("gzID", gzID);
  archive("over", over);
  archive("x", x);
  archive("y", y);
  archive("z", z);
}

D_Npc::D_Npc() : icon(GameTool::Random(1, C_Enume::figureIcon)) {}

void D_Npc::Keys(Archive& archive) {
  archive("id", id);
  archive("mID", mID);
  archive("pID", pID);
  archive("cTime", cTime);
  archive("exp", exp);
  archive("Level", Level);
  archive("dTime", dTime);
  archive("race", race);
  archive("gw", gw);
  archive("force", force);
  archive("skills", skills);
  archive("c_goods", c_goods);
  archive("name", name);
  archive("death", death);
  archive("skill_id", skill_id);
  archive("isGW", isGW);
  archive("caveID", caveID);
  archive("elem", elem);
  archive("kind", kind);
  archive("icon", icon);
  archive("hm", hm);
  archive("holyKind", holyKind);
  archive("prop", prop);
  archive("aiData", aiData);
  archive("goods", goods);
  archive("foods", foods);
  archive("mail", mail, [] { return D_Mail(); });
  archive("sex", sex);
}

void D_Npc::Init(const JsonObject& table) {
  WorldRecord::Init(table);
  ai = nullptr;
  // The loaded list is moved out first, so HasEaten sees only the foods kept so far: 4, 7, 4
  // becomes 4, 7.
  for (const int food : std::exchange(foods, {})) {
    if (!HasEaten(food)) foods.push_back(food);
  }
  // The world's foods have to be present by now, because GetFoodAdd skips an id that it cannot
  // find.
  GetFoodAdd();
}

}  // namespace quillon

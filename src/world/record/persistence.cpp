// How a world begins, what a save holds of it, and what is rebuilt after a load.
#include <algorithm>

#include "engine/core/arithmetic.h"
#include "engine/platform/preferences.h"
#include "foundation/codec/archive.h"
#include "world/record/d_main.h"
#include "world/record/repair.h"

namespace quillon {
namespace {

// The stored flag is the reverse of amSave: 1 means that auto-save is off.
constexpr std::string_view kAutoSaveOff = "amSave";

// Every world that exists, the one in play last. Never destroyed, since a world may be a static too.
std::vector<D_Main*>& Worlds() {
  static auto& worlds = *new std::vector<D_Main*>;
  return worlds;
}

void Enter(D_Main& world) {
  // Erasing first keeps each world listed once. With A and B listed, entering A again gives B, A,
  // and A is in play.
  std::erase(Worlds(), &world);
  world_in_play::current = Worlds().emplace_back(&world);
}

void Leave(D_Main& world) {
  std::erase(Worlds(), &world);
  // Play falls back to the world entered most recently among those left, or to none.
  world_in_play::current = Worlds().empty() ? nullptr : Worlds().back();
}

// Shows a table of records to the codec as a dictionary. A record takes its id from the key that it is filed under.
template <class T>
struct Keyed {
  using key_type = int;
  using mapped_type = T;

  void insert_or_assign(int id, T record) {
    // An entry whose key is outside 1 to kMaxRecordID is dropped and noted, and the load goes on.
    if (id <= 0 || id > kMaxRecordID) return DataTool::NoteMend();
    int& own = OwnID(record);
    // The key wins over the record's own id: a record with id 5 filed under 7 becomes 7, and this
    // is noted. An id of 0 is filled in without a note.
    if (own != 0 && own != id) DataTool::NoteMend();
    own = id;
    table.Put(id, std::move(record));
  }
  static int& OwnID(T& record) {
    // D_Prog has no id member and is filed by its type. The choice has to be made at compile time,
    // since record.id would not compile for it.
    if constexpr (std::is_same_v<T, D_Prog>) {
      return record.type;
    } else {
      return record.id;
    }
  }
  void clear() { table.clear(); }
  size_t size() const { return table.size(); }
  auto begin() const { return table.Entries().begin(); }
  auto end() const { return table.Entries().end(); }

  RecordTable<T>& table;
};

template <class T>
void ById(Archive& archive, std::string_view key, RecordTable<T>& table) {
  // The wrapper is local but refers to the table, so whatever is inserted through it lands in the
  // world's own table.
  Keyed<T> keyed{table};
  archive(key, keyed, [] { return T(); });
}

template <class List>
void InOrder(Archive& archive, std::string_view key, List& list) {
  archive(key, list, [] { return typename List::value_type(); });
}

template <class T>
std::unordered_set<std::string> NamesIn(const RecordTable<T>& table) {
  std::unordered_set<std::string> names(table.size());
  for (const T& record : table) names.insert(record.name);
  return names;
}

}  // namespace

void world_in_play::Missing() { Fail("There is no world"); }

D_Main::D_Main(ChiefData* nData) : WorldRecord(nData), map(*this), c_force_name(Tables().forceName) {
  Get_AM_Save();
  // Constructing a world is enough to put it in play.
  Enter(*this);
}

D_Main::~D_Main() { Leave(*this); }

void D_Main::InitData() {
  using Other = C_Enume::otherType;
  // The tables may not have been loaded when the record was made.
  RebuildNames();
  Set_AD_Time(true);
  upVersion = C_Enume::version;
  // SetAttribute adds to the stock, so the starting amounts come out right only on a record whose
  // stocks are still empty.
  for (int resource = Other::初始属性1; resource <= Other::初始属性5; ++resource) {
    SetAttribute(resource, ToInt(Tables().other[resource]));
  }
}

void D_Main::Get_AM_Save() { amSave = Preferences::GetInt(kAutoSaveOff) != 1; }

void D_Main::Set_AM_Save() {
  amSave = !amSave;
  Preferences::SetInt(kAutoSaveOff, amSave ? 0 : 1);
}

// The strings are the names in the save and need not match the member, as mFood for mapFood shows.
// Changing one would cut off the values already saved under it.
void D_Main::Keys(Archive& archive) {
  archive("galaxy", galaxy);
  archive("nTime", nTime);
  archive("attribute", attribute);
  archive("conquer", conquer);
  archive("rule", rule);
  archive("offline", offline);
  archive("wordExp", wordExp);
  archive("worldNumber", worldNumber);
  archive("bKind", bKind);
  archive("bP", bP);
  archive("robNumber", robNumber);
  archive("robTime", robTime);
  archive("unlockMap", unlockMap);
  archive("funTip", funTip);
  archive("adTime", adTime);
  archive("name", name);
  archive("guide", guide);
  archive("lastConquer", lastConquer);
  archive("LockID", LockID);
  archive("lockExp", lockExp);
  archive("lockAD", lockAD);
  archive("bAD", bAD);
  archive("speed", speed);
  archive("sTime", sTime);
  archive("upVersion", upVersion);
  archive("land", land);
  archive("tx", tx);
  archive("c_id", c_id);
  archive("pLevel", pLevel);
  archive("recv", recv);
  archive("fate", fate);
  archive("loock", loock);
  archive("cNumber", cNumber);
  ById(archive, "addProg", addProg);
  archive("LockingRoad", LockingRoad);
  ById(archive, "dCave", dCave);
  ById(archive, "npcList", npcList);
  ById(archive, "goods", goods);
  ById(archive, "food", food);
  InOrder(archive, "mail", mail);
  ById(archive, "race", race);
  ById(archive, "force", force);
  InOrder(archive, "ad_AddLayer", ad_AddLayer);
  InOrder(archive, "mFood", mapFood);
  InOrder(archive, "mapHM", mapHM);
  archive("tm", tm);
  archive("evolv", evolv);
  archive("isCleanMail", isCleanMail);
}

void D_Main::Init(const JsonObject& table) {
  // This world is put in play before anything is read, so that code which asks for World() during
  // the load gets this one.
  Enter(*this);
  ForgetCaches();
  // A record that the table lacks must not keep what the world before it had under way.
  land = {};
  tx = {};
  tm = {};
  evolv = {};
  WorldRecord::Init(table);
  if (galaxy == 0) galaxy = 1;
  // Kept apart because offline is stamped anew when the world is saved, while the hours away are
  // counted from the stamp that was loaded.
  offlineAtLoad_ = offline;

  // Repair comes before the rebuilding, since the name sets and the land index are derived from
  // the records as it leaves them.
  Repair(*this);
  RebuildNames();
  for (D_Npc& npc : npcList) {
    npc.GetFoodAdd();
    // Table order matters: if several beings name one land, the first becomes its holder, as
    // RecountHolders expects.
    IndexHolder(npc);
  }
  // A save marked below 3 is cleaned once; the mark then rises to 3, and later loads of it skip
  // this.
  if (isCleanMail < kMailCleaned) CleanNpc_Mail();
}

void D_Main::ForgetCaches() {
  // Both levels go back to -1, which stands for not yet known, so the next request works them out
  // for the loaded world.
  wordLevel = masterLevel = kUnknownLevel;
  jd_p_Time = jwValue = warningTime = 0;
  p_addLayer.clear();
  add_y_prop2.reset();
  // Beings waiting to be shown are not saved, and these would belong to the world before the load.
  newborns.clear();
  prop2Stale_ = updateAtt = adOffered = false;
  map.Set_UpCave();
  map.Set_UpFood();
  map.Set_UpHM();
  map.Set_UpGoods();
}

void D_Main::RebuildNames() {
  npcName = NamesIn(npcList);
  goodsName = NamesIn(goods);
  foodName = NamesIn(food);
  const auto taken = NamesIn(force);
  // Starting again from the full table gives back the names that forces of the previous world had
  // used up; those borne by loaded forces are then struck out.
  c_force_name = Tables().forceName;
  std::erase_if(c_force_name, [&](const std::string& forceName) { return taken.contains(forceName); });
}

void D_Main::CleanNpc_Mail() {
  for (D_Npc& npc : npcList) npc.CleanMail();
  isCleanMail = kMailCleaned;
}

}  // namespace quillon

// The keys of the small records, in the order in which a save holds them.
#include "foundation/codec/archive.h"
#include "world/record/peoples.h"
#include "world/record/progress.h"
#include "world/record/things.h"

namespace quillon {

// lastHolder_ has no key: it is a pointer, valid only while its world exists, and is set again
// from the caveID of the beings when a world is loaded.
void D_Cave::Keys(Archive& archive) {
  archive("id", id);
  archive("mID", mID);
  archive("pID", pID);
  archive("zt", zt);
  archive("cTime", cTime);
  archive("level", level);
  archive("charID", charID);
  archive("elem", elem);
  archive("type", type);
  archive("value", value);
  archive("name", name);
}

void D_Goods::Keys(Archive& archive) {
  archive("id", id);
  archive("mID", mID);
  archive("pID", pID);
  archive("zt", zt);
  archive("cTime", cTime);
  // The holding is saved twice, here and in the holder's own list of goods. Repair makes the two
  // agree after loading, and this side decides.
  archive("npcID", npcID);
  archive("cyID", cyID);
  archive("name", name);
  archive("elem", elem);
  archive("level", level);
  archive("type", type);
  archive("att", att);
}

// The keys are part of the save format and need not match the fields: `name` is stored under "n"
// and `charID` under "c". A field can be renamed freely, its key cannot.
void D_Food::Keys(Archive& archive) {
  archive("id", id);
  archive("n", name);
  archive("c", charID);
  archive("v", v);
  archive("num", num);
  archive("tp", tp);
  archive("mID", mID);
  archive("pID", pID);
}

// Violet qi has no id; its place is all that is saved.
void D_HM::Keys(Archive& archive) {
  archive("mID", mID);
  archive("pID", pID);
}

void D_Race::Keys(Archive& archive) {
  archive("id", id);
  archive("raceChar", raceChar);
  archive("n", name);
  // "c" is char_level here, while in a food it is charID.
  archive("c", char_level);
  archive("g", grow_speed);
  archive("d", dev_point);
  archive("s", std_point);
  archive("xh", xh);
  archive("time", time);
  archive("exp", exp);
  archive("npcCount", npcCount);
}

void D_Force::Keys(Archive& archive) {
  archive("id", id);
  archive("time", time);
  archive("name", name);
  // The id of a being, or 0 for none.
  archive("nID", nID);
  archive("level", level);
}

void D_Prog::Keys(Archive& archive) {
  archive("type", type);
  archive("exp", exp);
  archive("activation", activation);
}

void D_AD::Keys(Archive& archive) {
  archive("p", p);
  archive("c", c);
  archive("t", t);
  archive("b", b);
}

void D_Evolv::Keys(Archive& archive) {
  archive("kind", kind);
  archive("ad", ad);
  archive("exp", exp);
  archive("charID", charID);
}

void D_Land::Keys(Archive& archive) {
  archive("landID", landID);
  archive("landP", landP);
  archive("landAD", landAD);
}

void D_TM::Keys(Archive& archive) {
  archive("k", k);
  archive("t", t);
  // What this id names depends on `k`: a being, a race or a force.
  archive("winID", winID);
}

void D_TX::Keys(Archive& archive) {
  archive("t", t);
  archive("n", n);
  archive("k", k);
  archive("att", att);
  archive("ad", ad);
  archive("jl", jl);
}

}  // namespace quillon

// The base of every saved record. A record lists its keys once, in the order in which they are written:
//
//   void D_Npc::Keys(Archive& archive) {       // "foundation/codec/archive.h"
//     archive("id", id);
//     archive("mail", mail, [] { return D_Mail(); });
//   }
//
// One that has more to do after reading overrides Init and calls the base first.
#pragma once

#include "engine/core/json.h"

namespace quillon {

class Archive;

class SaveData {
 public:
  virtual ~SaveData() = default;

  virtual void Init(const JsonObject& table);
  // The whole tree is allocated from `storage`.
  virtual JsonObject Pack(const boost::json::storage_ptr& storage = {}) const;

 protected:
  SaveData() = default;
  SaveData(const SaveData&) = default;
  SaveData& operator=(const SaveData&) = default;

  // Changes the record only while the archive is reading.
  virtual void Keys(Archive& archive) = 0;
};

}  // namespace quillon

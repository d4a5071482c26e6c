#include "foundation/codec/save_data.h"

#include "foundation/codec/archive.h"

namespace quillon {

void SaveData::Init(const JsonObject& table) {
  Archive reader = Archive::Reader(table);
  Keys(reader);
}

JsonObject SaveData::Pack(const JsonStorage& storage) const {
  auto& self = const_cast<SaveData&>(*this);
  // Counting first is far cheaper than letting the object grow.
  Archive counter = Archive::Counter();
  self.Keys(counter);
  JsonObject table(counter.KeyCount(), storage);
  Archive writer = Archive::Writer(table);
  self.Keys(writer);
  return table;
}

}  // namespace quillon

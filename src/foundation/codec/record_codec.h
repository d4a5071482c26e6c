// Moves saved records, and lists, sets and dictionaries of them, to and from the JSON tree.
// A collection may hold its records by value or through any kind of pointer.
#pragma once

#include "foundation/codec/data_tool.h"
#include "foundation/codec/save_data.h"

namespace quillon {

template <class T>
concept Record = std::derived_from<T, SaveData>;

// Makes a fresh record, or a pointer to one. An empty pointer leaves the element out.
template <class T>
using GameInstnsEvent = std::function<T()>;

namespace GameTool {

template <class Element>
auto* RecordIn(Element& element) {
  if constexpr (Record<std::remove_const_t<Element>>) {
    return &element;
  } else {
    return element ? &*element : nullptr;
  }
}

// Without an object to read, the record stays as it is.
inline void Decode(JsonTable table, SaveData& info) {
  if (table) info.Init(*table);
}
inline void Decode(JsonTable table, std::string_view key, SaveData& info) {
  Decode(DataTool::FindObject(table, key), info);
}

template <Record T>
void Decode(JsonTable table, std::optional<T>& info) {
  info.reset();
  if (table) info.emplace().Init(*table);
}
template <Record T>
void Decode(JsonTable table, std::string_view key, std::optional<T>& info) {
  Decode(DataTool::FindObject(table, key), info);
}

// Empties `records` and fills it from the node. An element that is no object gives a record as `make` made it.
template <class Collection>
void DecodeRecords(const JsonValue* node, const std::invocable auto& make, Collection& records) {
  records.clear();
  const auto read = [](const JsonValue& value, auto& element) {
    SaveData* record = RecordIn(element);
    if (record && !value.is_object()) DataTool::NoteMend();
    if (record) Decode(value.if_object(), *record);
    return record != nullptr;
  };
  if (node && !node->is_null() && !node->is_object() && !node->is_array()) DataTool::NoteMend();
  if constexpr (Dictionary<Collection>) {
    if (!node || !node->is_object()) {
      if (node && node->is_array()) DataTool::NoteMend();
      return;
    }
    for (const auto& entry : node->get_object()) {
      const auto key = DataTool::FromText<typename Collection::key_type>(entry.key());
      if (!key) {
        DataTool::NoteMend();
        continue;
      }
      auto element = make();
      if (read(entry.value(), element)) records.insert_or_assign(*key, std::move(element));
    }
  } else {
    if (!node || !node->is_array()) {
      if (node && node->is_object()) DataTool::NoteMend();
      return;
    }
    if constexpr (requires { records.capacity(); }) records.reserve(node->get_array().size());
    for (const JsonValue& value : node->get_array()) {
      auto element = make();
      if (read(value, element)) records.insert(records.end(), std::move(element));
    }
  }
}

template <class Collection>
void Decode(JsonTable table, std::string_view key, const std::invocable auto& make, Collection& records) {
  DecodeRecords(table.Find(key), make, records);
}

// Writes a record, a collection of records, or either through a pointer; an empty pointer writes nothing.
template <class T>
void Encode(JsonObject& table, std::string_view key, const T& info) {
  const JsonStorage& storage = table.storage();
  if constexpr (Record<T>) {
    table.insert_or_assign(key, info.Pack(storage));
  } else if constexpr (requires { *info; }) {
    if (info) Encode(table, key, *info);
  } else if constexpr (Dictionary<T>) {
    JsonObject object(info.size(), storage);
    for (const auto& [id, element] : info) Encode(object, DataTool::ToText(id), element);
    table.insert_or_assign(key, std::move(object));
  } else {
    JsonArray array(storage);
    array.reserve(info.size());
    for (const auto& element : info) {
      if (const SaveData* record = RecordIn(element)) array.emplace_back(record->Pack(storage));
    }
    table.insert_or_assign(key, std::move(array));
  }
}

}  // namespace GameTool
}  // namespace quillon

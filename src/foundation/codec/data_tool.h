// Moves plain values, and collections of them, between typed fields and the JSON tree. Nothing here fails on bad
// data: a missing key gives the default and a value that does not parse gives 0, which keeps old saves readable.
// What had to be dropped or replaced so is counted, for the reader that must know whether it read all there was.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace quillon {

using JsonStorage = boost::json::storage_ptr;

// An object to read from, which may be missing.
class JsonTable {
 public:
  JsonTable(const JsonObject& object) : object_(&object) {}
  JsonTable(const JsonObject* object) : object_(object) {}

  explicit operator bool() const { return object_ != nullptr; }
  const JsonObject& operator*() const { return *object_; }
  const JsonValue* Find(std::string_view key) const { return object_ ? object_->if_contains(key) : nullptr; }

 private:
  const JsonObject* object_;
};

template <class T>
concept Scalar = std::same_as<T, int> || std::same_as<T, int64_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, bool> || std::same_as<T, std::string>;
template <class T>
concept Dictionary = requires {
  typename T::mapped_type;
};
template <class T>
concept ScalarDictionary = Dictionary<T> && Scalar<typename T::mapped_type>;
// A list or a set.
template <class T>
concept ScalarSequence = Scalar<typename T::value_type>;
template <class T>
concept ScalarCollection = ScalarDictionary<T> || ScalarSequence<T>;

template <class T>
using DataCheckEvent = std::function<bool(const T&)>;

namespace DataTool {

// On this thread, how many values, entries and records reading has dropped or replaced so far: one of another kind,
// one that does not parse, one filed under a key that does not. A null counts as missing, which loses nothing.
int Mends();
void NoteMend();

// Nothing when the text, or the node's text form, does not parse as a T.
template <Scalar T>
std::optional<T> FromText(std::string_view text);
template <Scalar T>
std::optional<T> FromNode(const JsonValue& node);

// Numbers take the shortest form that reads back the same.
template <Scalar T>
std::string ToText(const T& value);
double ShortestDouble(float value);

template <Scalar T>
JsonValue ToNode(const T& value, const JsonStorage& storage = {}) {
  if constexpr (std::same_as<T, float>) {
    return JsonValue(ShortestDouble(value), storage);
  } else if constexpr (std::same_as<T, std::string>) {
    return JsonValue(std::string_view(value), storage);
  } else {
    return JsonValue(value, storage);
  }
}

// The node itself; null when the key is missing or holds another kind.
const JsonObject* FindObject(JsonTable table, std::string_view key);
const JsonArray* FindArray(JsonTable table, std::string_view key);

// Leaves `value` alone for no node, a null, an object or an array.
template <Scalar T>
void Decode(const JsonValue* node, T& value) {
  if (!node || node->is_null()) return;
  std::optional<T> parsed = node->is_structured() ? std::nullopt : FromNode<T>(*node);
  if (!parsed) NoteMend();
  if (!node->is_structured()) value = std::move(parsed).value_or(T{});
}

// These two add to the collection, and skip what does not parse.
template <ScalarSequence Sequence>
void Decode(const JsonArray& array, Sequence& values) {
  if constexpr (requires { values.capacity(); }) values.reserve(values.size() + array.size());
  for (const JsonValue& node : array) {
    if (auto value = FromNode<typename Sequence::value_type>(node)) {
      values.insert(values.end(), std::move(*value));
    } else {
      NoteMend();
    }
  }
}

template <ScalarDictionary Map>
void Decode(const JsonObject& object, Map& values) {
  if constexpr (requires { values.reserve(0); }) values.reserve(values.size() + object.size());
  for (const auto& entry : object) {
    auto key = FromText<typename Map::key_type>(entry.key());
    auto value = FromNode<typename Map::mapped_type>(entry.value());
    if (key && value) {
      values.insert_or_assign(std::move(*key), std::move(*value));
    } else {
      NoteMend();
    }
  }
}

// Empties the collection, and fills it when the node is of its kind.
template <ScalarCollection Collection>
void Decode(const JsonValue* node, Collection& values) {
  values.clear();
  if (!node || node->is_null()) return;
  if constexpr (Dictionary<Collection>) {
    if (node->is_object()) return Decode(node->get_object(), values);
  } else {
    if (node->is_array()) return Decode(node->get_array(), values);
  }
  NoteMend();
}

// Into an existing field. A missing key keeps a scalar and empties a collection; a missing table keeps both.
template <class T>
void Parse(JsonTable table, std::string_view key, T& value) {
  if (table) Decode(table.Find(key), value);
}

template <Scalar T>
void Parse(JsonTable table, std::string_view key, T& value, std::type_identity_t<T> init) {
  value = std::move(init);
  Parse(table, key, value);
}

// A new scalar or collection: Get<int>(reply, "power").
template <class T>
T Get(JsonTable table, std::string_view key, T init = {}) {
  Parse(table, key, init);
  return init;
}

template <ScalarSequence Sequence>
JsonArray Encode(const Sequence& values, const JsonStorage& storage = {}) {
  JsonArray array(storage);
  array.reserve(values.size());
  for (const auto& value : values) array.push_back(ToNode(value, storage));
  return array;
}

// The values are written as texts, like the keys.
template <ScalarDictionary Map>
JsonObject Encode(const Map& values, const JsonStorage& storage = {}) {
  JsonObject object(values.size(), storage);
  for (const auto& [key, value] : values) object.emplace(ToText(key), std::string_view(ToText(value)));
  return object;
}

// Removes the elements that `handler` refuses, asking from the last to the first.
template <class T>
void Check(std::vector<T>& list, const std::type_identity_t<DataCheckEvent<T>>& handler) {
  if (!handler) return;
  const auto kept = std::remove_if(list.rbegin(), list.rend(), std::not_fn(handler));
  list.erase(list.begin(), kept.base());
}

}  // namespace DataTool
}  // namespace quillon

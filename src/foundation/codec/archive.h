// What a record's Keys talks to: each call either reads one field from a JSON object or writes it into one.
// Reading follows the rules of DataTool and of the record codec.
#pragma once

#include "foundation/codec/record_codec.h"

namespace quillon {

class Archive {
 public:
  static Archive Reader(const JsonObject& table) { return {&table, nullptr}; }
  static Archive Writer(JsonObject& table) { return {nullptr, &table}; }
  static Archive Counter() { return {nullptr, nullptr}; }

  bool IsReading() const { return source_ != nullptr; }
  size_t KeyCount() const { return position_; }

  // A missing key reads as `missing`, whatever the field held.
  template <Scalar T>
  void operator()(std::string_view key, T& value, std::type_identity_t<T> missing = {}) {
    if (source_) value = std::move(missing);
    Keep(key, value);
  }

  template <class Enumeration>
  requires std::is_enum_v<Enumeration>
  void operator()(std::string_view key, Enumeration& value) {
    auto number = static_cast<int>(value);
    (*this)(key, number);
    if (source_) value = static_cast<Enumeration>(number);
  }

  // A missing key leaves the field as it is.
  template <Scalar T>
  void Keep(std::string_view key, T& value) {
    DataTool::Decode(Next(key), value);
    if (target_) target_->emplace(key, DataTool::ToNode(value, target_->storage()));
  }

  // Any list, set or dictionary of plain values.
  template <ScalarCollection Collection>
  void operator()(std::string_view key, Collection& values) {
    const JsonValue* node = Next(key);
    if (source_) DataTool::Decode(node, values);
    if (target_) target_->emplace(key, DataTool::Encode(values, target_->storage()));
  }

  // A record that this one owns. A missing key leaves it as it is.
  void operator()(std::string_view key, SaveData& record) {
    if (const JsonValue* node = Next(key); node && !node->is_null()) {
      if (!node->is_object()) DataTool::NoteMend();
      GameTool::Decode(node->if_object(), record);
    }
    if (target_) GameTool::Encode(*target_, key, record);
  }

  // A part that is no record but packs itself, such as the event queue. Its Init is also told of a missing key.
  template <class Part>
  requires requires(Part& part) { part.Init(JsonTable(nullptr)); }
  void operator()(std::string_view key, Part& part) {
    const JsonValue* node = Next(key);
    if (source_ && node && !node->is_null() && !node->is_object()) DataTool::NoteMend();
    if (source_) part.Init(node ? node->if_object() : nullptr);
    if (target_) target_->emplace(key, part.Pack());
  }

  // Any list, set or dictionary of records. `make` gives a fresh element: a record, or a pointer to one.
  template <class Collection>
  void operator()(std::string_view key, Collection& records, const std::invocable auto& make) {
    const JsonValue* node = Next(key);
    if (source_) GameTool::DecodeRecords(node, make, records);
    if (target_) GameTool::Encode(*target_, key, records);
  }

 private:
  Archive(const JsonObject* source, JsonObject* target) : source_(source), target_(target) {}

  // A save of our own holds the keys in the order in which they are asked for, which spares the search.
  const JsonValue* Next(std::string_view key) {
    const size_t position = position_++;
    if (!source_) return nullptr;
    if (position < source_->size()) {
      const auto& entry = source_->begin()[position];
      if (std::string_view(entry.key()) == key) return &entry.value();
    }
    return source_->if_contains(key);
  }

  const JsonObject* source_;
  JsonObject* target_;
  size_t position_ = 0;
};

}  // namespace quillon

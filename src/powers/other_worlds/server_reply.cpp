/*
 * Turns a reply into a list and its rows into short texts, with an empty optional for whatever
 * does not have the expected shape.
 */
#include "powers/other_worlds/server_reply.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "foundation/codec/data_tool.h"

namespace quillon {

std::optional<JsonArray> ReadReplyList(std::string_view reply, std::string_view key) {
  const std::optional<JsonValue> document = ParseJson(reply);
  const JsonArray* list = document ? DataTool::FindArray(document->if_object(), key) : nullptr;
  if (!list) return std::nullopt;
  return *list;
}

std::optional<std::string> ReadReplyText(const JsonValue& row, std::string_view key) {
  constexpr int kLongestText = 64;
  const JsonValue* value = JsonTable(row.if_object()).Find(key);
  if (!value || !(value->is_string() || value->is_number())) return std::nullopt;
  std::string text = FirstCharacters(DataTool::FromNode<std::string>(*value).value_or(""), kLongestText);
  // The byte is compared as unsigned because the bytes of Chinese characters are above 127; as
  // negative values they would be erased along with the control characters.
  std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
  return text;
}

}  // namespace quillon

/*
 * Each builder makes its reply anew from ReadResource or the clock, and a missing resource ends
 * the call with an exception from Fail.
 */
#include "server/documents.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/crypto.h"
#include "engine/platform/resources.h"

namespace quillon {

std::string InfoDocument(std::string_view origin) {
  auto document = ParseJson(ReadResource("info.txt").value_or(""));
  if (!document) Fail("The resource info.txt is missing or is no JSON");
  for (auto& channel : document->as_object()) {
    for (auto& entry : channel.value().as_object()) {
      auto* text = entry.value().if_string();
      if (text && entry.key().ends_with("url") && text->starts_with('/')) text->insert(0, origin);
    }
  }
  return WriteJson(*document);
}

std::string TimeDocument() {
  const auto now = std::chrono::floor<std::chrono::milliseconds>(WallClockNow().time_since_epoch());
  // Zeros pad the count to 13 digits, so 5 gives "0=0000000000005".
  return fmt::format("0={:013}", now.count());
}

std::string WordsDocument() {
  std::string words = ServerFile("words.txt");
  std::ranges::replace(words, '\n', '|');
  // Base64 has no quotes or backslashes, so the JSON needs no escaping.
  return fmt::format(R"({{"data":"{}"}})", EncodeBase64(words));
}

std::string ServerFile(std::string_view name) {
  auto content = ReadResource(fmt::format("server/{}", name));
  if (!content) Fail("The resource server/{} is missing", name);
  return std::move(*content);
}

}  // namespace quillon

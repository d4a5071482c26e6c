#include "services/network/call_server.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/scene/stage.h"
#include "foundation/settings.h"
#include "services/json_text.h"
#include "services/network/network_tool.h"

namespace quillon {
namespace {

std::optional<int> ParseInteger(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

void ReadInteger(const JsonObject& object, std::string_view key, int& field) {
  const auto text = TextAt(object, key);
  if (!text) return;
  const auto value = ParseInteger(*text);
  if (!value) Fail("\"{}\" of the server information is no integer", key);
  field = *value;
}

void ReadText(const JsonObject& object, std::string_view key, std::string& field) {
  field = TextAt(object, key).value_or(field);
}

// The built-in document cannot know where the game's server is, so it gives bare paths.
void ReadAddress(const JsonObject& object, std::string_view key, std::string& field) {
  const auto address = TextAt(object, key);
  if (address) field = address->starts_with('/') ? Settings::Current().ServerUrl(*address) : *address;
}

std::optional<std::array<int, 3>> ParseVersion(std::string_view text) {
  std::array<int, 3> parts{};
  for (int& part : parts) {
    const std::string_view piece = text.substr(0, text.find('.'));
    const auto number = ParseInteger(piece);
    if (!number) return std::nullopt;
    part = *number;
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return parts;
}

}  // namespace

std::optional<RecomData> RecomData::Parse(const JsonObject* object) {
  if (!object) return std::nullopt;
  for (const std::string_view key : {"id", "name", "icon", "desc1", "desc2", "url"}) {
    if (!TextAt(*object, key)) return std::nullopt;
  }
  RecomData game;
  const bool whole = Guard([&] {
    ReadInteger(*object, "id", game._id);
    ReadText(*object, "name", game._name);
    ReadText(*object, "icon", game._icon);
    ReadText(*object, "desc1", game._desc1);
    ReadText(*object, "desc2", game._desc2);
    ReadText(*object, "url", game._url);
    ReadInteger(*object, "wij", game._wij);
  });
  return whole ? std::optional(game) : std::nullopt;
}

CallServer& CallServer::Instance() {
  static CallServer instance;
  return instance;
}

void CallServer::AsyncLoad(Behaviour& host, std::string url, int channel, std::function<void()> end) {
  _end_call = std::move(end);
  _chnl_id = channel;
  if (const auto builtIn = ReadResource("info.txt")) ParseData(*builtIn);
  NetworkTool::Send(host, {.url = std::move(url)}, [this](const HttpReply& reply) {
    if (!reply.error.empty()) {
      LogInfo("Server Data Load {}", reply.error);
    } else if (reply.status != HttpReply::kOk) {
      LogInfo("Server Data Load {}", reply.status);
    } else {
      ParseData(reply.body);
    }
    if (const auto call = std::exchange(_end_call, nullptr)) call();
  });
}

bool CallServer::ParseData(std::string_view text) {
  _rcm_list.clear();
  const auto document = ParseJson(text);
  if (!document || !document->is_object()) {
    LogError("The server information is no JSON object");
    return false;
  }
  const JsonObject* entry = ObjectAt(document->get_object(), std::to_string(_chnl_id));
  return entry && Guard([&] { ReadEntry(*entry); });
}

void CallServer::ReadEntry(const JsonObject& entry) {
  ReadInteger(entry, "payflag", _pay_flag);
  ReadInteger(entry, "adsflag", _ads_flag);
  ReadInteger(entry, "shrflag", _shr_flag);
  ReadText(entry, "minver", _ver_min);
  ReadText(entry, "maxver", _ver_max);
  ReadText(entry, "qqgroup", _qq_group);
  ReadText(entry, "wxpublic", _wx_public);
  ReadText(entry, "dynumber", _dy_number);
  ReadAddress(entry, "updurl", _upd_url);
  ReadAddress(entry, "frmurl", _frm_url);
  ReadAddress(entry, "saveurl", _save_url);
  ReadAddress(entry, "rankurl", _rank_url);

  const JsonValue* games = entry.if_contains("rcmlist");
  if (!games || !games->is_array()) return;
  for (const JsonValue& element : games->get_array()) {
    if (auto game = RecomData::Parse(element.if_object())) _rcm_list.push_back(std::move(*game));
  }
  std::ranges::stable_sort(_rcm_list, std::greater(), &RecomData::Wij);
}

bool CallServer::IsNewer(std::string_view version) const {
  const auto theirs = ParseVersion(version);
  const auto ours = ParseVersion(_ver_now);
  return theirs && ours && *theirs > *ours;
}

void CallServer::InitUI() {
  Stage& stage = Stage::Current();
  _root_obj = stage.Root().Find(fmt::format("#{}", _root_name));
  if (_root_obj) return;
  _root_obj = &stage.Instantiate(_root_name, stage.Root());
  _root_obj->SetName(std::string(_root_name));
}

void CallServer::Show(void (ServerPanels::*show)()) const {
  if (!_root_obj) return LogInfo("GameServer Not Init");
  (_root_obj->Get<ServerPanels>().*show)();
}

}  // namespace quillon

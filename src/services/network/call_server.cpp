/*
 * Reads one channel's entry from JSON into the flags, versions and addresses that the game
 * queries. AsyncLoad sets the channel, parses the built-in document and then the downloaded one,
 * both through ParseData. A key that is absent from the second keeps its value from the first,
 * except that each parse starts the list of games anew. The panels can be shown only once InitUI
 * has found or built their root.
 */
#include "services/network/call_server.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/scene/stage.h"
#include "foundation/codec/data_tool.h"
#include "foundation/settings.h"
#include "services/network/network_tool.h"

namespace quillon::inline ServerSDK {
namespace {

// Null, arrays and objects count as missing, so in the two readers below they leave the field as
// it was.
std::optional<std::string> TextAt(const JsonObject& object, std::string_view key) {
  const JsonValue* node = object.if_contains(key);
  return node && !node->is_null() && !node->is_structured() ? DataTool::FromNode<std::string>(*node) : std::nullopt;
}

void ReadInteger(const JsonObject& object, std::string_view key, int& field) {
  const auto text = TextAt(object, key);
  if (!text) return;
  const auto value = DataTool::FromText<int>(*text);
  // Throws, so the caller's Guard abandons the rest of the entry or game.
  if (!value) Fail("\"{}\" of the server information is no integer", key);
  field = *value;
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
    const auto number = DataTool::FromText<int>(piece);
    if (!number) return std::nullopt;
    part = *number;
    // Removes the piece and its dot. The last piece may have no dot: for "2" the sum is 2 but one
    // character is left, and removing more than there is would be undefined.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return parts;
}

}  // namespace

std::optional<RecomData> RecomData::Parse(const JsonObject* object) {
  if (!object) return std::nullopt;
  // "wij" is not required: a game without it keeps weight 0 and sorts behind those with a positive
  // weight.
  for (const std::string_view key : {"id", "name", "icon", "desc1", "desc2", "url"}) {
    if (!TextAt(*object, key)) return std::nullopt;
  }
  RecomData game;
  const bool whole = Guard([&] {
    ReadInteger(*object, "id", game._id);
    DataTool::Parse(*object, "name", game._name);
    DataTool::Parse(*object, "icon", game._icon);
    DataTool::Parse(*object, "desc1", game._desc1);
    DataTool::Parse(*object, "desc2", game._desc2);
    DataTool::Parse(*object, "url", game._url);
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
    // Taken out before it runs, so the callback may start another load and store a new one.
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
  // The top-level keys are channel numbers as text: channel 7 reads the entry "7".
  const JsonObject* entry = DataTool::FindObject(document->get_object(), std::to_string(_chnl_id));
  return entry && Guard([&] { ReadEntry(*entry); });
}

// The order matters when a number is malformed: a bad "adsflag" leaves the new "payflag" in place,
// and nothing from "shrflag" on is read.
void CallServer::ReadEntry(const JsonObject& entry) {
  ReadInteger(entry, "payflag", _pay_flag);
  ReadInteger(entry, "adsflag", _ads_flag);
  ReadInteger(entry, "shrflag", _shr_flag);
  DataTool::Parse(entry, "minver", _ver_min);
  DataTool::Parse(entry, "maxver", _ver_max);
  DataTool::Parse(entry, "qqgroup", _qq_group);
  DataTool::Parse(entry, "wxpublic", _wx_public);
  DataTool::Parse(entry, "dynumber", _dy_number);
  ReadAddress(entry, "updurl", _upd_url);
  ReadAddress(entry, "frmurl", _frm_url);
  ReadAddress(entry, "saveurl", _save_url);
  ReadAddress(entry, "rankurl", _rank_url);

  const JsonArray* games = DataTool::FindArray(entry, "rcmlist");
  if (!games) return;
  for (const JsonValue& element : *games) {
    if (auto game = RecomData::Parse(element.if_object())) _rcm_list.push_back(std::move(*game));
  }
  // Stable, so games of equal weight keep the document's order: weights 1, 5, 5 become 5, 5, 1
  // with the fives as they came.
  std::ranges::stable_sort(_rcm_list, std::greater(), &RecomData::Wij);
}

bool CallServer::IsNewer(std::string_view version) const {
  const auto theirs = ParseVersion(version);
  const auto ours = ParseVersion(_ver_now);
  // Compares part by part as numbers, so 1.10.0 is newer than 1.9.3, which a comparison of texts
  // would reverse. A version that cannot be read is never newer, so it asks for no update.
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

}  // namespace quillon::inline ServerSDK

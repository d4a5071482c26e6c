/*
 * Asks the server for the leaderboard of the player's world level and lists the worlds it names.
 * InitUI sends the request and ShowRanks turns the reply into rows, each filled by ShowRank from
 * the table of columns. Rows from an earlier opening stay up until a new list arrives, also when
 * the request fails.
 */
#include "powers/other_worlds/ph_panel.h"

#include <charconv>

#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "foundation/game_config.h"
#include "foundation/storage/secret_tool.h"
#include "foundation/toolkit/node_tools.h"
#include "foundation/toolkit/number_text.h"
#include "powers/other_worlds/server_reply.h"
#include "services/network/call_server.h"
#include "services/network/network_tool.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

constexpr int kMedals = 3;
// As many as the server sends; a longer reply would only stall the game.
constexpr int kMostRows = 100;

struct Column {
  std::string_view key;
  std::string_view child;
  std::string_view format;
};

// Each entry ties a key of the reply to a text of the row and its wording. IsWhole requires every
// key listed here, so a new column drops all rows from a server that does not send it.
constexpr Column kColumns[] = {{"time", "timeT", "{}年"},        {"name", "nameT", "{}"},
                               {"power", "attT", "攻击力:{}"},   {"figure", "slT", "生灵数:{}"},
                               {"force", "forceT", "势力数:{}"}, {"race", "raceT", "种族数:{}"}};

// A world's attack with 万 and 亿, as the top bar writes a power, and in 万亿 and 亿亿 past that, so that the largest
// attack a peer can send fits its row; what is no whole number stands as it came.
std::string PowerText(const std::string& sent) {
  int64_t power = 0;
  // The number must take up the whole text: "12a" stops at the letter and one too large for 64
  // bits reports an error, so both stay as sent.
  const auto [end, error] = std::from_chars(sent.data(), sent.data() + sent.size(), power);
  return error == std::errc{} && end == sent.data() + sent.size() ? LargeValueText(power) : sent;
}

bool IsWhole(const JsonValue& entry) {
  return std::ranges::all_of(kColumns, [&](const Column& column) { return !!ReadReplyText(entry, column.key); });
}

void ShowRank(const Node& row, int rank, const JsonValue& entry) {
  SetText(row, "levelT", std::to_string(rank));
  SetActive(row, "LevelImg", rank <= kMedals);
  if (rank <= kMedals) SetSprite(row, "LevelImg", ImageManager::GetSprite(fmt::format("ui/medal_{}", rank)));
  for (const Column& column : kColumns) {
    std::string value = Plain(ReadReplyText(entry, column.key).value_or(""));
    if (column.key == "power") value = PowerText(value);
    // The format comes from the table above and the sent text goes in as an argument, so braces in
    // a world's name are shown as they are.
    SetText(row, column.child, fmt::format(fmt::runtime(column.format), value));
  }
}

}  // namespace

void PHPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("nContent", nContent);
}

std::string PHPanel::GetRank() {
  return SignedUrl(CallServer::Instance().RankUrl(),
                   fmt::format("plat_id={}&level={}", GameConfig::PlatID, World().Get_Word_Level()));
}

void PHPanel::InitUI() {
  SetText(node(), "levelT", Tables().galaxyItem[World().Get_Word_Level()].name);
  ShowNote("正在读取排行...");
  NetworkTool::AsyncGet(*this, GetRank(), [this, request = ++request_](bool ok, const std::string& reply) {
    if (request != request_) return;
    const auto ranks = ok ? ReadReplyList(reply, "ranks") : std::nullopt;
    ranks ? ShowRanks(*ranks) : ShowNote("暂时无法读取排行");
  });
}

void PHPanel::ShowRanks(const JsonArray& ranks) {
  TransformEx::HideChilds(*nContent);
  int shown = 0;
  for (const JsonValue& entry : ranks) {
    // An entry that lacks a column takes no rank: if the second of three is dropped, the third is
    // shown as number 2.
    if (!IsWhole(entry)) continue;
    ShowRank(GameScript::GetParentItem(*nContent, shown), shown + 1, entry);
    if (++shown == kMostRows) break;
  }
  ShowNote("榜上尚无世界，存档即可上榜");
}

void PHPanel::ShowNote(std::string text) {
  SetText(node(), "tipT", std::move(text));
  // Judges by the first row, so `nContent` needs at least one child, and ShowRanks has to call
  // this after its rows are filled.
  SetActive(node(), "tipT", !nContent->ChildAt(0).IsActive());
}

}  // namespace quillon

/*
 * Keeps players' worlds in one table and answers with a short text or a JSON list. Each operation
 * checks the signature first, then reads its fields, then runs a single statement. A bad field
 * throws a Refusal while the statement's values are being gathered, so the database is not
 * touched.
 */
#include "server/leaderboard.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/utf8.h"
#include "engine/platform/crypto.h"
#include "foundation/game_config.h"

namespace quillon {
namespace {

constexpr int64_t kMostPower = std::numeric_limits<int64_t>::max();
// Counted in bytes, whereas the name's limit counts characters, which may take several bytes each.
constexpr size_t kLongestPlayerKey = 128;
constexpr int kLongestName = 64;

// The token goes first, so an unsigned request is refused as forbidden before any field is judged.
void RequireSigned(const ServerRequest& request) {
  request.RequireToken();
  request.RequireNumber("plat_id", GameConfig::PlatID);
}

// The key must be 1 to 128 visible ASCII characters, without spaces. Submit stores only the
// digest, and Opponent must derive it in the same way to leave out the player's own world.
std::string PlayerDigest(const ServerRequest& request) {
  const std::string_view key = request.Field("user_key");
  const auto isVisible = [](char byte) { return byte > ' ' && byte <= '~'; };
  if (key.empty() || key.size() > kLongestPlayerKey || !std::ranges::all_of(key, isVisible)) {
    throw Refusal(Status::BadRequest, "bad player key");
  }
  return Sha256Hex(key);
}

std::string_view WorldName(const ServerRequest& request) {
  const std::string_view name = request.Field("name");
  // Taken as unsigned, since bytes of multi-byte characters, 0x80 and up, would be negative in a
  // signed char and pass for control characters.
  const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
  if (!IsValidUtf8(name) || CountCharacters(name) > kLongestName || std::ranges::any_of(name, isControl)) {
    throw Refusal(Status::BadRequest, "bad name");
  }
  return name;
}

// Numbers go as texts, which no reader rounds.
std::string WriteList(std::string_view name, const std::vector<std::string_view>& keys,
                      const std::vector<Database::Row>& rows) {
  JsonArray list;
  for (const Database::Row& row : rows) {
    JsonObject& object = list.emplace_back(JsonObject()).get_object();
    // Columns pair with keys by position, so the keys must follow the order of the SELECT: in
    // Ranks, "time" takes year and "figure" takes beings.
    for (size_t column = 0; column < keys.size(); ++column) object[keys[column]] = row[column];
  }
  JsonObject reply;
  // Without rows the list is still there, as in {"ranks":[]}.
  reply[name] = std::move(list);
  return WriteJson(reply);
}

}  // namespace

std::string Leaderboard::Submit(const ServerRequest& request) {
  RequireSigned(request);
  // Replacing a row gives it a new rowid, so a world sent again goes behind others of equal power
  // in Ranks. The digest is a temporary that the bound value only views; it lives until Run has
  // returned.
  database_.Run(
      "INSERT OR REPLACE INTO worlds (player_digest, name, year, level, power, beings, forces, races) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      {PlayerDigest(request), WorldName(request), request.Number("time"), request.Number("level"),
       request.Number("power", kMostPower), request.Number("figure"), request.Number("force"), request.Number("race")});
  return "Success";
}

std::string Leaderboard::Ranks(const ServerRequest& request) {
  RequireSigned(request);
  return WriteList("ranks", {"time", "name", "power", "figure", "force", "race"},
                   database_.Run("SELECT year, name, power, beings, forces, races FROM worlds WHERE level = ? "
                                 "ORDER BY power DESC, rowid LIMIT 100",
                                 {request.Number("level")}));
}

std::string Leaderboard::Opponent(const ServerRequest& request) {
  RequireSigned(request);
  // The level must be given and valid, but it does not narrow the draw.
  request.Number("level");
  // The two powers may come in either order: 900 and 300 draw from 300 to 900, both included.
  return WriteList("datas", {"name", "power"},
                   database_.Run("SELECT name, power FROM worlds WHERE power BETWEEN min(?1, ?2) AND max(?1, ?2) "
                                 "AND player_digest <> ?3 ORDER BY random() LIMIT 1",
                                 {request.Number("power1", kMostPower), request.Number("power2", kMostPower),
                                  PlayerDigest(request)}));
}

}  // namespace quillon

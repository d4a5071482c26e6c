/*
 * Stores and returns saves under the SHA-256 digest of their code, so the code itself never
 * reaches the database. Both requests go through Holds, which looks the digest up and charges the
 * client for a miss; a first upload under a new code therefore costs one guess.
 */
#include "server/cloud_store.h"

#include <arpa/inet.h>

#include <algorithm>

#include "engine/platform/clock.h"
#include "engine/platform/crypto.h"
#include "foundation/game_config.h"

namespace quillon {
namespace {

constexpr size_t kCodeLength = 8;

// Wider than the alphabet from which the game draws its codes: lower case passes too, and counts
// as different, since the digest is taken of the exact characters.
bool IsCode(std::string_view code) {
  const auto isLetterOrDigit = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  };
  return code.size() == kCodeLength && std::ranges::all_of(code, isLetterOrDigit);
}

// An IPv6 client commands a whole network of addresses, so it is known by the first half of its own.
std::string ClientOf(std::string_view peer) {
  std::string client(peer);
  in6_addr address{};
  if (inet_pton(AF_INET6, client.c_str(), &address) != 1 || IN6_IS_ADDR_V4MAPPED(&address)) return client;
  // Keeps 8 of the 16 bytes, the /64 network. IPv4 addresses, also in their IPv6-mapped form, have
  // returned above in full.
  return ToHex({reinterpret_cast<const char*>(&address), sizeof address / 2});
}

}  // namespace

std::string CloudStore::Upload(const ServerRequest& request) {
  request.RequireNumber("game_id", GameConfig::GameID);
  const std::string_view code = request.Field("up_key");
  const std::string_view file = request.Field("file");
  if (!IsCode(code)) throw Refusal(Status::BadRequest, "a code has 8 letters or digits");
  if (file.empty()) throw Refusal(Status::BadRequest, "the file is empty");
  if (file.size() > kMostBytes) throw Refusal(Status::TooLarge, "the file is too large");

  const std::string digest = Sha256Hex(code);
  // An upload under a new code is a guess too: a lucky one would overwrite a stranger's save.
  Holds(digest, request.peer);
  database_.Run("INSERT OR REPLACE INTO saves (code_digest, content) VALUES (?, ?)", {digest, file});
  return "Success";
}

std::string CloudStore::Download(const ServerRequest& request) {
  request.RequireNumber("game_id", GameConfig::GameID);
  const std::string digest = Sha256Hex(request.Field("up_key"));
  if (!Holds(digest, request.peer)) throw Refusal(Status::Ok, "there is no save under that code");
  return std::move(database_.Run("SELECT content FROM saves WHERE code_digest = ?", {digest}).at(0).at(0));
}

bool CloudStore::Holds(const std::string& codeDigest, std::string_view peer) {
  // Held across the check, the query and the charge, so that parallel requests cannot all spend
  // the same last guess.
  const std::scoped_lock lock(mutex_);
  const auto now = MonotonicNow();
  // Dropping the entries that are due keeps the map small, and lets a returning client start from
  // now instead of from a time long past.
  std::erase_if(forgivenAt_, [now](const auto& entry) { return entry.second <= now; });
  auto& forgivenAt = forgivenAt_.try_emplace(ClientOf(peer), now).first->second;
  // Each miss adds 30 seconds and the limit is 9 × 30 = 270. After nine misses a tenth try still
  // passes; after ten the time lies 300 seconds ahead, and the client waits 30 seconds for its
  // next guess.
  if (forgivenAt - now > (kFreeGuesses - 1) * kTimePerGuess) {
    throw Refusal(Status::TooManyRequests, "too many unknown codes; try again later");
  }
  const bool holds = !database_.Run("SELECT 1 FROM saves WHERE code_digest = ?", {codeDigest}).empty();
  if (!holds) forgivenAt += kTimePerGuess;
  return holds;
}

}  // namespace quillon

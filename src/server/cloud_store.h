// Cloud saves: one enciphered file under each identification code. The code is all that guards a save, so a client
// may try only a few codes that hold nothing, and then one more each half minute.
#pragma once

#include <chrono>
#include <map>
#include <mutex>

#include "server/database.h"
#include "server/request.h"

namespace quillon {

class CloudStore {
 public:
  static constexpr size_t kMostBytes = size_t{64} << 20;
  static constexpr int kFreeGuesses = 10;
  static constexpr std::chrono::seconds kTimePerGuess{30};

  explicit CloudStore(Database& database) : database_(database) {}

  // "Success" once the file is on disk.
  std::string Upload(const ServerRequest& request);
  std::string Download(const ServerRequest& request);

 private:
  // Whether a save lies under the code. A miss counts as a guess; a client with none left is refused either way.
  bool Holds(const std::string& codeDigest, std::string_view peer);

  Database& database_;
  std::mutex mutex_;
  std::map<std::string, std::chrono::nanoseconds> forgivenAt_;  // when each client has all its guesses back
};

}  // namespace quillon

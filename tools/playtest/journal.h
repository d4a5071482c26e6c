// What a playtest has seen: when each milestone was reached, what happened for the first time, what the player used,
// and how the world grew. It only reads the world.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace quillon {

class Journal {
 public:
  // The years in which something new is due every few minutes.
  static constexpr int kFirstHours = 7'200;

  struct Dated {
    std::string what;
    int year = 0;
  };

  // Dates whatever is new in the world with the present year.
  void Observe();
  // The player has done this once more. A power goes by its name in the tables.
  void CountUse(const std::string& deed) { ++uses[deed]; }
  void CountUse(int power);

  // -1 until it is reached.
  int YearOf(std::string_view milestone) const;
  bool IsWon() const { return YearOf("last_galaxy") >= 0; }
  // The most years of the first hours in which nothing happened for the first time.
  int LongestLull() const;
  JsonObject Report() const;

  int year = 0;
  std::vector<Dated> milestones;
  std::vector<Dated> firsts;
  std::map<std::string, int> uses;
  std::map<int, int> saints;  // by peakType, the living and the dead
  // By resource, and only up to the last galaxy.
  std::map<int, int> peakStocks;
  std::map<int, int64_t> spent;

 private:
  void NoteMilestones();
  void NoteFirsts();
  void NoteStocks();
  void TakeCensus();

  std::map<int, int> lastStocks_;
  int nextCensus_ = 0;
  JsonArray censuses_;
};

}  // namespace quillon

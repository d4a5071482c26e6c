/*
 * Keeps one list of banned words for the whole program, filled from stored text first and from the
 * network when that text is unusable or old. The stored form is a day, a space and an enciphered
 * payload: ParseData writes it and ParseText reads it back. Both pass the deciphered payload to
 * AddWords, which expects Base64 of words joined by "|". AsyncLoad must set the members before
 * either runs, since they read the key, path and age from there.
 */
#include "services/words/word_manager.h"

#include <algorithm>
#include <boost/algorithm/string/replace.hpp>
#include <charconv>
#include <chrono>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/clock.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "foundation/storage/secret_tool.h"
#include "services/network/network_tool.h"

namespace quillon {
namespace {

using Day = std::chrono::sys_days;

// An empty piece is kept, so "a||b" gives "a", "" and "b", and an empty text gives one empty
// piece. The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start <= text.size(); start += pieces.back().size() + 1) {
    pieces.push_back(text.substr(start, text.find(separator, start) - start));
  }
  return pieces;
}

// The offset is added before rounding down, so the day changes at local midnight and not at
// midnight UTC.
Day Today() {
  const WallTime now = WallClockNow();
  return std::chrono::floor<std::chrono::days>(now + LocalOffset(now));
}

// Whatever the locale, a day is written as in "2024/1/5".
std::string FormatDay(std::chrono::year_month_day day) {
  return fmt::format("{}/{}/{}", int{day.year()}, unsigned{day.month()}, unsigned{day.day()});
}

std::optional<Day> ParseDay(std::string_view text) {
  std::vector<unsigned> numbers;
  for (const std::string_view piece : Split(text, '/')) {
    // A piece that is no number stays 0, which the checks below turn away.
    std::from_chars(piece.data(), piece.data() + piece.size(), numbers.emplace_back());
  }
  if (numbers.size() != 3) return std::nullopt;
  const auto day =
      std::chrono::year(static_cast<int>(numbers[0])) / std::chrono::month(numbers[1]) / std::chrono::day(numbers[2]);
  // Writing the day out again catches what the parsing let through: "2024/01/05" comes back as
  // "2024/1/5" and is refused, while "2024/2/30" already fails ok().
  return day.ok() && FormatDay(day) == text ? std::optional<Day>(day) : std::nullopt;
}

}  // namespace

WordManager& WordManager::Instance() {
  static WordManager instance;
  return instance;
}

void WordManager::AsyncLoad(Behaviour& host, std::string url, int days, std::string key, std::function<void()> end) {
  _upd_day = days;
  _upd_url = std::move(url);
  _save_key = std::move(key);
  _end_call = std::move(end);
  _file_path = DataFolder() / "Word.txt";

  std::optional<std::string> stored;
  // A read that fails leaves `stored` empty, which leads to the download.
  Guard([&] { stored = FileExists(_file_path) ? ReadFile(_file_path) : ReadResource("word.txt"); });
  if (stored && !ParseText(*stored)) return DoEndCall();
  NetworkTool::AsyncGet(host, _upd_url, [this](bool ok, const std::string& reply) { Callback(ok, reply); });
}

bool WordManager::CheckWord(std::string_view text, std::string& word) const {
  // The values are searched in the order they were added. A match inside a longer text counts, and
  // an exempt word is passed over so that a later one can still be found.
  const auto found = std::ranges::find_if(_word_set.values_container(), [&](const std::string& banned) {
    return text.find(banned) != std::string_view::npos && std::ranges::find(hf_KeyWord, banned) == hf_KeyWord.end();
  });
  word = found == _word_set.values_container().end() ? std::string() : *found;
  return !word.empty();
}

bool WordManager::ParseText(std::string_view text) {
  const auto pieces = Split(text, ' ');
  const auto day = pieces.size() == 2 ? ParseDay(pieces[0]) : std::nullopt;
  if (!day) return true;
  const bool added = Guard([&] {
    const auto payload = SecretTool::RijndaelDecrypt(pieces[1], _save_key);
    if (!payload) Fail("The stored banned words are damaged or were enciphered under another key");
    AddWords(*payload);
  });
  // An old list has been added by now, so its words serve even if the download fails. With
  // `_upd_day` 3, a list of 2024/1/5 is refreshed from 2024/1/8 on.
  return !added || (Today() - *day).count() >= _upd_day;
}

bool WordManager::ParseData(std::string_view reply) {
  constexpr std::string_view kOpening = R"(data":")";
  const size_t opening = reply.find(kOpening);
  const size_t closing = reply.find(R"("})");
  if (opening == std::string_view::npos || closing == std::string_view::npos) return false;
  const size_t start = opening + kOpening.size();
  if (closing < start) return false;

  std::string payload(reply.substr(start, closing - start));
  // JSON may write "/" as "\/", and "/" is a Base64 digit.
  boost::replace_all(payload, "\\/", "/");
  return Guard([&] {
    // This comes before the write, so a payload that is not Base64 fails here and leaves the cache
    // file as it was.
    AddWords(payload);
    ReplaceFile(_file_path, FormatDay(Today()) + " " + SecretTool::RijndaelEncrypt(payload, _save_key));
  });
}

void WordManager::Callback(bool ok, std::string_view reply) {
  if (ok) ParseData(reply);
  DoEndCall();
}

void WordManager::DoEndCall() {
  // The member is emptied before the call, so the callback runs once and may itself start another
  // load with a new callback.
  if (const auto call = std::exchange(_end_call, nullptr)) call();
}

void WordManager::AddWords(std::string_view payload) {
  const auto bytes = DecodeBase64(payload);
  if (!bytes) Fail("The banned words are not in Base64");
  const std::string words = RepairUtf8(*bytes);
  for (const std::string_view word : Split(words, '|')) {
    // An empty word would be found in every text, so it must not get into the set.
    if (!word.empty()) _word_set.emplace(word);
  }
}

}  // namespace quillon

/*
 * Turns moments into the texts of the save and back, and reads the time server's reply. A stamp is
 * written in universal time with a final Z. Both readers return nothing for a text that they
 * cannot take. ReadStamp gets six bare numbers from ReadNumbers and works out their order, the
 * half of the day and the zone itself.
 */
#include "world/time/stamp.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace quillon {
namespace {

namespace chrono = std::chrono;

// Any two moments of these years lie close enough for their difference to be counted in nanoseconds.
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2250;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kBlanks = " \t\r\n";

// The first six runs of digits, whatever stands between them.
std::optional<std::array<int, 6>> ReadNumbers(std::string_view text) {
  std::array<int, 6> numbers{};
  for (int& number : numbers) {
    // A dash is skipped like any other separator, never read as a sign: "2024-03-05" gives 2024, 3
    // and 5.
    const size_t start = text.find_first_of(kDigits);
    if (start == std::string_view::npos) return std::nullopt;
    const auto read = std::from_chars(text.data() + start, text.data() + text.size(), number);
    // A digit is certain to stand here, so this catches a run too large for an int.
    if (read.ec != std::errc{}) return std::nullopt;
    text.remove_prefix(read.ptr - text.data());
  }
  return numbers;
}

}  // namespace

std::string WriteStamp(WallTime time) {
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(chrono::floor<chrono::seconds>(time - midnight));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<WallTime> ReadStamp(const std::string& text) {
  const auto numbers = ReadNumbers(text);
  if (!numbers) return std::nullopt;
  auto [year, month, day, hour, minute, second] = *numbers;
  // Month first: "3/5/2024" arrives as year 3, month 5, day 2024. std::tuple copies all three
  // before std::tie assigns, so none is overwritten too early.
  if (day >= kFirstYear) std::tie(month, day, year) = std::tuple(year, month, day);
  // 12 AM becomes 0, 12 PM stays 12, and 4 PM becomes 16.
  if (text.ends_with("AM")) hour %= 12;
  if (text.ends_with("PM")) hour = hour % 12 + 12;
  if (year < kFirstYear || year > kLastYear || month > 12 || day > 31 || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // Rejects what the ranges above let through, such as month 0, day 0 or 30 February.
  if (!date.ok()) return std::nullopt;
  const WallTime time =
      chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
  // Without the Z the digits are local: 16:30 in a zone eight hours ahead is 08:30 in universal
  // time.
  return text.ends_with('Z') ? time : time - LocalOffset(time);
}

std::optional<WallTime> ReadTimeReply(std::string_view reply) {
  constexpr size_t kSecondDigits = 10;
  constexpr size_t kMillisecondDigits = 13;
  if (reply.find("0=") == std::string_view::npos) return std::nullopt;
  reply.remove_prefix(reply.find('=') + 1);
  reply = reply.substr(0, reply.find('='));
  // For a value of blanks alone, npos + 1 wraps to 0, and the empty rest fails the length check
  // below.
  reply = reply.substr(0, reply.find_last_not_of(kBlanks) + 1);
  reply.remove_prefix(std::min(reply.find_first_not_of(kBlanks), reply.size()));
  if (reply.size() != kSecondDigits && reply.size() != kMillisecondDigits) return std::nullopt;
  if (reply.find_first_not_of(kDigits) != std::string_view::npos || reply.front() == '0') return std::nullopt;

  int64_t count = 0;
  std::from_chars(reply.data(), reply.data() + reply.size(), count);
  // 1709627400 and 1709627400000 both mean 2024-03-05T08:30:00Z.
  const chrono::milliseconds since =
      reply.size() == kSecondDigits ? chrono::seconds(count) : chrono::milliseconds(count);
  if (since > chrono::sys_days(chrono::year(kLastYear) / 12 / 31).time_since_epoch()) return std::nullopt;
  return WallTime(since);
}

}  // namespace quillon

/*
 * Records how a playthrough goes and gives it out as one JSON report. Observe compares the world
 * with what the last look left behind, so that only changes in stocks, births, deaths and fights
 * are added. WatchTheTicker works beside it and sorts each newly shown line by the fixed words
 * around its names and numbers. Both book their counts through Count, into the span of years in
 * which they were seen. Report gives the year and the saints as the latest Observe found them.
 */
#include "playtest/journal.h"

#include "engine/core/arithmetic.h"
#include "engine/scene/stage.h"
#include "engine/widgets/text.h"
#include "playtest/habits/judgement.h"
#include "playtest/pace.h"
#include "powers/ticker/mail_panel.h"
#include "world/being/d_mail.h"

namespace quillon {
namespace {

constexpr int kEarlyCensusYears = 2'000;
constexpr int kLateCensusYears = 10'000;

// Keeps the first year only; noting the same thing again changes nothing. Entries are appended as
// they happen, and LongestLull depends on that order.
void Note(std::vector<Journal::Dated>& list, std::string what, bool hasHappened = true) {
  if (hasHappened && std::ranges::find(list, what, &Journal::Dated::what) == list.end()) {
    list.push_back({std::move(what), World().nTime});
  }
}

int HighestLevel() {
  int highest = 0;
  // The dead are included, so a realm counts as reached even if whoever reached it has died since.
  for (const D_Npc& npc : World().npcList) highest = std::max(highest, npc.Level);
  return highest;
}

JsonObject ToJson(const std::vector<Journal::Dated>& list) {
  JsonObject object;
  for (const auto& [what, year] : list) object[what] = year;
  return object;
}

JsonObject ToJson(const auto& counts, auto nameOf) {
  JsonObject object;
  // Two keys with the same name would share an entry, and the later count would replace the
  // earlier.
  for (const auto& [key, count] : counts) object[nameOf(key)] = count;
  return object;
}

// The kinds of the chronicle's lines, as the ticker words them; a random event is any line that none of these is.
struct TickerKind {
  C_Enume::CourseType type;
  std::string_view kind;
};
// Several types may share a kind. WatchTheTicker compares against the word "robbery", so the two
// places must change together.
constexpr TickerKind kTickerKinds[] = {{C_Enume::CourseType::抢夺灵宝, "robbery"},
                                       {C_Enume::CourseType::抢夺福地, "robbery"},
                                       {C_Enume::CourseType::创建势力, "force"},
                                       {C_Enume::CourseType::后天NPC诞生, "strong_birth"},
                                       {C_Enume::CourseType::赐予敬畏, "lost_awe"},
                                       {C_Enume::CourseType::制作法宝, "forged_treasure"},
                                       {C_Enume::CourseType::点化生灵, "teaching"},
                                       {C_Enume::CourseType::创建福地, "built_land"},
                                       {C_Enume::CourseType::创建混沌宝物, "chaos_treasure"}};
constexpr std::string_view kEvent = "event";

// The fixed words of a line of that type, between its names and numbers.
std::vector<std::string> WordsOf(C_Enume::CourseType type) {
  // Stands for any name or number. It contains no digits, so the replacing loop below comes to an
  // end.
  constexpr std::string_view kHole = "\x01";
  constexpr int kYearHole = 1'234'567;
  // Lets the chronicle word a line itself, with marks in place of the real names and year, so the
  // patterns follow GetCourse without a second copy of its wording.
  D_Mail probe(type, std::string(kHole), kYearHole, std::string(kHole));
  probe.data.emplace_back(kHole);
  std::string text = probe.GetCourse();
  // The year is a number and cannot carry the mark, so its digits are found in the finished text
  // and replaced.
  for (size_t at; (at = text.find(std::to_string(kYearHole))) != std::string::npos;) {
    text.replace(at, std::to_string(kYearHole).size(), kHole);
  }
  std::vector<std::string> words;
  // Cuts the text at each mark and keeps empty pieces: with # as the mark, "#ab#" gives "", "ab",
  // "". Fits needs them to know that a line may begin or end with a name. There is always at least
  // one piece.
  for (size_t from = 0;;) {
    const size_t hole = text.find(kHole, from);
    words.push_back(text.substr(from, hole - from));
    if (hole == std::string::npos) return words;
    from = hole + kHole.size();
  }
}

// Whether the line reads as those words with anything between them.
bool Fits(std::string_view text, const std::vector<std::string>& words) {
  if (!text.starts_with(words.front())) return false;
  // A line without marks must match exactly; the start is already checked, so equal length settles
  // it.
  if (words.size() == 1) return text.size() == words.front().size();
  size_t from = words.front().size();
  for (size_t i = 1; i + 1 < words.size(); ++i) {
    // Taking the earliest place for each piece leaves the most room for those that follow.
    from = text.find(words[i], from);
    if (from == std::string_view::npos) return false;
    from += words[i].size();
  }
  // The length test keeps the last piece from sharing letters with the ones before it: for "ab"
  // and "b", the line "ab" ends rightly but is too short, while "abb" fits.
  return text.size() >= from + words.back().size() && text.ends_with(words.back());
}

std::string_view KindOf(std::string_view line) {
  // Built at the first call and kept, so later lines are judged by the wording of that moment.
  static const std::vector<std::pair<std::vector<std::string>, std::string_view>> kinds = [] {
    std::vector<std::pair<std::vector<std::string>, std::string_view>> all;
    for (const auto& [type, kind] : kTickerKinds) all.emplace_back(WordsOf(type), kind);
    return all;
  }();
  // If a line fits several patterns, the earliest in the table decides.
  for (const auto& [words, kind] : kinds) {
    if (Fits(line, words)) return kind;
  }
  return kEvent;
}

JsonObject ToJson(const Journal::Life& life) {
  JsonObject told;
  for (const auto& [kind, count] : life.told) told[kind] = count;
  return {
      {"births", life.births},         {"deaths_of_age", life.deathsOfAge}, {"deaths_in_fights", life.deathsInFights},
      {"fights", life.fights},         {"robberies", life.robberies},       {"told", told},
      {"kinds_told", life.told.size()}};
}

}  // namespace

// Calls add twice while the first life lasts, so add may do nothing but change the Life it is
// given.
void Journal::Count(const std::function<void(Life&)>& add) {
  const int year = World().nTime;
  // A negative year is raised to 0 before the cast, which would otherwise make a huge index. If a
  // span were 1,000 years, year 2,500 would fall into span 2 and the list would grow to three.
  const size_t span = static_cast<size_t>(std::max(year, 0) / kSpanYears);
  if (spans.size() <= span) spans.resize(span + 1);
  add(spans[span]);
  if (year <= kFirstLifeYear) add(firstLife);
}

void Journal::WatchTheTicker() {
  if (!MailPanel::nInstace) return;
  const auto slots = MailPanel::nInstace->node().Child("Slots").Children();
  tickerLines_.resize(std::max(tickerLines_.size(), slots.size()));
  for (size_t i = 0; i < slots.size(); ++i) {
    const Node& slot = *slots[i];
    // A hidden slot counts as empty, so the same line is counted again if the slot was seen empty
    // in between.
    std::string shown = slot.IsActive() ? slot.Get<Text>("Line").GetText() : "";
    if (shown == tickerLines_[i]) continue;
    tickerLines_[i] = std::move(shown);
    // That a slot has emptied is remembered above but is not a line to count.
    if (tickerLines_[i].empty()) continue;
    const std::string kind(KindOf(tickerLines_[i]));
    Count([&](Life& life) {
      ++life.told[kind];
      if (kind == "robbery") ++life.robberies;
    });
  }
}

// Births and deaths are read from the beings, and fights from the world's count of them.
void Journal::NoteLife() {
  const D_Main& world = World();
  int births = 0;
  for (const D_Npc& npc : world.npcList) {
    // Counts the dead as well, so a death does not lower the number that the next look is compared
    // with.
    if (npc.race > 0) ++births;
    // The year of death is stored plus one, so that 0 can mean no death noted: a death in year 0
    // is kept as 1. A being that is reborn and dies in another year has a new value and is counted
    // again.
    if (npc.IsAlive() || deaths_[npc.id] == npc.dTime + 1) continue;
    deaths_[npc.id] = npc.dTime + 1;
    // The last entry in the being's own chronicle tells the cause. Any other cause is marked as
    // seen but adds to neither count.
    const int cause = npc.mail.empty() ? 0 : npc.mail.back().Type();
    Count([&](Life& life) {
      if (cause == C_Enume::CourseType::老死) ++life.deathsOfAge;
      if (cause == C_Enume::CourseType::被生灵杀) ++life.deathsInFights;
    });
  }
  // The exchange hands back the old count and stores the new one, which makes this look the base
  // for the next.
  const int newBirths = births - std::exchange(births_, births);
  const int newFights = world.fights - std::exchange(fights_, world.fights);
  Count([&](Life& life) {
    // Should a count ever fall, nothing is taken away and the lower number becomes the base.
    life.births += std::max(newBirths, 0);
    life.fights += std::max(newFights, 0);
  });
}

void Journal::Observe() {
  year = World().nTime;
  // Rebuilt at each look, and before the milestones and firsts, which both read it.
  saints.clear();
  for (const D_Npc& npc : World().npcList) {
    if (npc.holyKind > 0) ++saints[npc.holyKind];
  }
  // Stocks and spending are no longer followed once the game is won.
  if (!IsWon()) NoteStocks();
  NoteMilestones();
  NoteFirsts();
  NoteLife();
  if (year >= nextCensus_) TakeCensus();
}

// Powers are counted under their table name, in the same list as the uses that habits name in
// words.
void Journal::CountUse(int power) { CountUse(Tables().funcItem[power].name); }

void Journal::NoteMilestones() {
  const D_Main& world = World();
  const ConfTables& conf = Tables();
  const auto isOpen = [&](const C_Land_item& land) { return world.IsMapUnlock(land.id); };
  Note(milestones, "first_being", !world.npcList.empty());
  Note(milestones, "first_road", !world.LockingRoad.empty());
  Note(milestones, "first_race", !world.race.empty());
  // One open continent is not enough; the count has to pass 1.
  Note(milestones, "second_continent", std::count_if(conf.landItem.begin(), conf.landItem.end(), isOpen) > 1);
  Note(milestones, "first_conquest", !world.conquer.empty());
  Note(milestones, "first_force", !world.force.empty());
  Note(milestones, "all_powers", std::ranges::all_of(kPowers, HasPower));
  Note(milestones, "all_roads", world.LockingRoad.size() == conf.roadItem.size());
  Note(milestones, "first_saint", !saints.empty());
  Note(milestones, "last_galaxy", world.conquer.size() == conf.galaxyWorld.size());
}

void Journal::NoteFirsts() {
  D_Main& world = World();
  const ConfTables& conf = Tables();
  // Looks only at the newest entry; Note drops it if it is known already.
  if (!world.LockingRoad.empty()) Note(firsts, "road " + conf.roadItem[world.LockingRoad.back()].name);
  if (!world.unlockMap.empty()) Note(firsts, "continent " + conf.landItem[world.unlockMap.back()].name);
  // Level 0, which is also the answer without any beings, is not a realm worth noting.
  if (const int level = HighestLevel()) Note(firsts, "realm " + conf.figureLevel[level].name);
  Note(firsts, "grade " + world.MasterGrade().name);
  Note(firsts, "world " + conf.wordLevel[world.Get_Word_Level()].name);
  Note(firsts, "galaxy " + conf.galaxyItem[world.galaxy].name);
  Note(firsts, "race", !world.race.empty());
  Note(firsts, "force", !world.force.empty());
  Note(firsts, "food", !world.food.empty());
  Note(firsts, "treasure", !world.goods.empty());
  Note(firsts, "blessed land", !world.dCave.empty());
  for (const auto& [way, count] : saints) Note(firsts, "saint " + C_Enume::PeakName(way));
}

// Nothing but the player takes from a stock, and it is observed before and after each round of habits.
void Journal::NoteStocks() {
  for (const int resource : kResources) {
    const int stock = World().GetAttribute(resource);
    peakStocks[resource] = std::max(peakStocks[resource], stock);
    // Only a fall counts as spending: from 500 to 320 adds 180, and a rise to 400 afterwards adds
    // nothing. The old stock has to be swapped out here, or the same fall would be counted at the
    // next look.
    spent[resource] += std::max(std::exchange(lastStocks_[resource], stock) - stock, 0);
  }
}

void Journal::TakeCensus() {
  D_Main& world = World();
  const int interval = year < kLateCensusYears ? kEarlyCensusYears : kLateCensusYears;
  // Goes back to the last multiple before adding, so a late census does not shift those after it:
  // year 3,456 leads to 4,000, and year 12,345 to 20,000.
  nextCensus_ = Add(year - year % interval, interval);
  // Counts the living at this level, whereas the saints map goes by holyKind and includes the
  // dead.
  const auto isSaint = [](const D_Npc& npc) { return npc.IsAlive() && npc.Level == C_Enume::figure_level::圣人; };
  censuses_.push_back(JsonObject{{"year", year},
                                 {"living", std::ranges::count_if(world.npcList, &D_Npc::IsAlive)},
                                 {"born", world.npcList.size()},
                                 {"saints", std::ranges::count_if(world.npcList, isSaint)},
                                 {"races", world.race.size()},
                                 {"power", world.GetAtt()},
                                 {"conquered", world.conquer.size()},
                                 {"master_exp", world.GetMaster_Exp()}});
}

// Gives -1 for a milestone not reached, which keeps it apart from one reached in year 0.
int Journal::YearOf(std::string_view milestone) const {
  const auto found = std::ranges::find(milestones, milestone, &Dated::what);
  return found == milestones.end() ? -1 : found->year;
}

int Journal::LongestLull() const {
  int longest = 0;
  int last = 0;
  for (const Dated& first : firsts) {
    // The list is in order of years, so nothing after this entry can fall within the limit.
    if (first.year > kFirstHours) break;
    longest = std::max(longest, first.year - last);
    last = first.year;
  }
  // The stretch after the last first counts too, up to the present year or the limit. With a limit
  // of 1,000, firsts in 100, 400 and 1,200 and the year at 1,500, the gaps are 100, 300 and 600,
  // so the answer is 600.
  return std::max(longest, std::min(year, kFirstHours) - last);
}

JsonObject Journal::Report() const {
  return {{"milestones", ToJson(milestones)},
          {"year", year},
          {"longest_lull", LongestLull()},
          {"firsts", ToJson(firsts)},
          {"uses", ToJson(uses, std::identity())},
          {"saints", ToJson(saints, C_Enume::PeakName)},
          {"peak_stocks", ToJson(peakStocks, C_Enume::ResourceName)},
          {"spent", ToJson(spent, C_Enume::ResourceName)},
          {"population", censuses_},
          {"first_life", ToJson(firstLife)},
          {"spans", [&] {
             JsonArray all;
             for (size_t i = 0; i < spans.size(); ++i) {
               JsonObject span = ToJson(spans[i]);
               // Gives the span's first year. Spans in which nothing was counted stay in the list
               // with zeros, so position and year keep in step.
               span["from"] = i * kSpanYears;
               all.push_back(std::move(span));
             }
             return all;
           }()}};
}

}  // namespace quillon

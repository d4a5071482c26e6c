/*
 * Registers each setting as a text option whose callback checks a value and stores it. While the
 * options are registered, the environment variables found for them are queued as arguments; the
 * command line is queued behind them, and the last value of an option wins. CLI11 takes from the
 * settings file just the options that have no value yet. ReadSettings parses into a copy and hands
 * it over on success, after which ApplySettings puts the values into force for the process.
 */
#include "app/settings.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <random>

#include "engine/core/chance.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "foundation/storage/game_files.h"

namespace quillon {
namespace {

constexpr int kBadUsage = 2;
constexpr int kShortestSide = 180;
constexpr int kLongestSide = 8192;

// The whole text must be the number: "12x" stops at the x and gives nothing, as do an empty text,
// a value too large for T and, for an unsigned T, a minus sign.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

bool IsServerAddress(const std::string& text) { return IsWebUrl(text) && text.find_first_of("?#") == text.npos; }

bool IsCipherKey(const std::string& text) {
  return text.size() == 32 && std::ranges::all_of(text, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

// Accepts '!' to '~', so a blank, a control character or any byte of a non-ASCII letter is
// refused.
bool IsToken(const std::string& text) {
  return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter > ' ' && letter <= '~'; });
}

// One kind of value: its name in the help, and what a bad one is told.
struct Kind {
  const char* name;
  const char* expected;
};

// The callbacks keep references into the settings given to the constructor, so those must outlive
// the reader. A reader serves a single Parse, which uses up the queued arguments.
class Reader {
 public:
  explicit Reader(Settings& settings) {
    app_.set_version_flag("--version", AppVersion());
    app_.set_config("--config", "", "A settings file with lines such as: size = \"720x1280\"")->type_name("FILE");
    // With QUILLON_CONFIG set and --config given as well, the option receives two values, and the
    // flag's file is the one to be read.
    app_.get_config_ptr()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    Inherit(*app_.get_config_ptr());
    app_.allow_config_extras(CLI::config_extras_mode::error);
    // Unknown arguments are collected instead of raising the library's own error, so that Parse
    // can word the complaint without quoting a value.
    app_.allow_extras();
    app_.footer("A flag outranks its variable, and a variable the file.");
    AddGame(settings);
    AddServers(settings);
    AddKeys(settings);
  }

  // Throws the library's errors, requests for help included.
  void Parse(int argc, const char* const* argv) {
    // Skips the program's name; with an argc of 0 the range is empty. Appending keeps the
    // variables in front, where a later flag overrides them.
    arguments_.insert(arguments_.end(), argv + std::min(argc, 1), argv + argc);
    // The library takes a vector of arguments from its back, so the first one must stand last.
    std::ranges::reverse(arguments_);
    app_.parse(arguments_);
    if (app_.remaining().empty()) return;
    // What follows a misspelt flag may be a key.
    const std::string extra = app_.remaining().front();
    // From "--sede=5" only "--sede" is shown. Without an equals sign the search finds nothing and
    // the whole flag is kept.
    throw CLI::ValidationError(extra.starts_with('-') ? extra.substr(0, extra.find('=')) : "a value without a flag",
                               "unknown; see --help");
  }

  const CLI::App& App() const { return app_; }

 private:
  void AddGame(Settings& settings) {
    Add("data-dir", {"DIR", "a folder"}, "Where saves and preferences lie (default: ~/.local/share/quillon)",
        [&settings](const std::string& text) { return !(settings.dataDir = text).empty(); });
    Add("seed", {"N", "a whole number from 0"}, "The seed of chance (default: a new one each run)",
        [&settings](const std::string& text) { return (settings.seed = ParseNumber<uint64_t>(text)).has_value(); });
    Add("size", {"WxH", "WxH with sides from 180 to 8192"},
        fmt::format("The window's size (default: {}x{})", settings.windowWidth, settings.windowHeight),
        [&settings](std::string_view text) {
          const size_t cross = text.find('x');
          if (cross == text.npos) return false;
          // A side that is no number becomes 0 and then fails the test of the shortest side.
          // "720x12x80" splits at the first x, "12x80" does not parse, and the size is refused.
          settings.windowWidth = ParseNumber<int>(text.substr(0, cross)).value_or(0);
          settings.windowHeight = ParseNumber<int>(text.substr(cross + 1)).value_or(0);
          return std::min(settings.windowWidth, settings.windowHeight) >= kShortestSide &&
                 std::max(settings.windowWidth, settings.windowHeight) <= kLongestSide;
        });
    Add("log-level", {"LEVEL", "debug, info, error or off"}, "debug, info, error or off (default: info)",
        [&settings](const std::string& text) {
          const std::map<std::string, LogLevel> levels{
              {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"error", LogLevel::Error}, {"off", LogLevel::Off}};
          if (levels.contains(text)) settings.logLevel = levels.at(text);
          return levels.contains(text);
        });
  }

  void AddServers(Settings& settings) {
    // A group applies to the options added after it, so AddGame must run before this and AddKeys
    // must set its own.
    app_.option_defaults()->group("Servers");
    const auto add = [this](const char* name, std::string& field, const char* help) {
      AddText(name, {"URL", "an http or https URL without a query"}, help, field, IsServerAddress);
    };
    add("server", settings.server, "The game's server (default: one inside the game, on loopback)");
    add("time-server", settings.timeServer, "Tells the time (default: the game's server)");
    add("word-server", settings.wordServer, "Serves the banned words (default: the game's server)");
    add("upload-server", settings.uploadServer, "Takes cloud saves (default: the game's server)");
    add("download-server", settings.downloadServer, "Returns cloud saves (default: the game's server)");
    add("help-server", settings.helpServer, "Serves the agreement's pages (default: the game's server)");
    add("store-server", settings.storeServerUrl, "The store SDK's server");
  }

  void AddKeys(Settings& settings) {
    app_.option_defaults()->group("Keys (better given by variable or file, since other users can see flags)");
    constexpr Kind kCipherKey{"KEY", "32 lower-case letters"};
    AddText("save-key", kCipherKey, "Enciphers the saves: 32 lower-case letters", settings.saveKey, IsCipherKey);
    AddText("word-key", kCipherKey, "Enciphers the word list: 32 lower-case letters", settings.wordKey, IsCipherKey);
    const auto add = [this](const char* name, std::string& field, const char* help) {
      AddText(name, {"KEY", "visible ASCII characters without blanks"}, help, field, IsToken);
    };
    add("group-key", settings.groupKey, "Joins the players' chat group");
    add("advert-key", settings.advertKey, "The application's id at the advertising SDK");
    add("store-client-id", settings.storeClientId, "The game's id at the store SDK");
    add("store-client-token", settings.storeClientToken, "The store SDK's client token");
    add("statistics-key", settings.statisticsKey, "The application's key at the statistics SDK");
    add("game-box-id", settings.gameBoxId, "The game's id at the game-box SDK");
  }

  // The value is stored before it is tested, so a bad one does reach the field. That is why the
  // reader works on a copy that ReadSettings drops on failure.
  void AddText(const char* name, Kind kind, const char* help, std::string& field, bool (*isValid)(const std::string&)) {
    Add(name, kind, help, [&field, isValid](const std::string& text) { return isValid(field = text); });
  }

  // `take` stores a value and says whether it was good. A complaint never repeats the value.
  void Add(const char* name, Kind kind, const std::string& help, std::function<bool(const std::string&)> take) {
    const std::string flag = fmt::format("--{}", name);
    // The flag and the kind are captured by value, because the callback runs during the parse,
    // long after Add has returned.
    const auto check = [flag, kind, take = std::move(take)](const std::string& text) {
      if (!take(text)) throw CLI::ValidationError(flag, fmt::format("expected {}", kind.expected));
    };
    // Only the last value reaches the check. A variable QUILLON_SIZE=1x1 therefore raises no
    // complaint when --size 720x1280 is given too.
    Inherit(*app_.add_option_function<std::string>(flag, check, help)->type_name(kind.name)->take_last());
  }

  // The library would rank the file above a variable, so a variable goes in as a flag before the real ones.
  void Inherit(CLI::Option& option) {
    // "data-dir" becomes QUILLON_DATA_DIR.
    std::string variable = "QUILLON_";
    for (const char letter : option.get_single_name()) {
      variable += letter == '-' ? '_' : static_cast<char>(std::toupper(letter));
    }
    option.envname(variable);
    const char* value = std::getenv(variable.c_str());
    // An empty variable counts as unset. Name and value travel as one argument, so a value that
    // begins with a dash is not taken for another flag.
    if (value && *value) arguments_.push_back(fmt::format("{}={}", option.get_name(), value));
  }

  CLI::App app_{"Quillon: govern a world of cultivators.", "quillon"};
  std::vector<std::string> arguments_;
};

}  // namespace

std::optional<int> ReadSettings(int argc, const char* const* argv, Settings& settings, std::ostream& out,
                                std::ostream& errors) {
  // The caller's values serve as defaults, and they stay untouched unless the parse succeeds.
  Settings read = settings;
  Reader reader(read);
  try {
    reader.Parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Requests for help or the version derive from the library's general error, as ConfigError
    // does, so both must be caught before it.
    return reader.App().exit(request, out, errors);
  } catch (const CLI::ConfigError&) {
    // The library's own message quotes the line, which may hold a key.
    errors << "quillon: the settings file has a line that sets nothing; see --help for the names\n";
    return kBadUsage;
  } catch (const CLI::Error& error) {
    errors << "quillon: " << error.what() << '\n';
    return kBadUsage;
  }
  settings = std::move(read);
  return std::nullopt;
}

void ApplySettings(const Settings& settings) {
  Settings::Current() = settings;
  SetLogLevel(settings.logLevel);
  SetDataFolder(settings.dataDir.empty() ? StorageTool::PlatformFolder() : settings.dataDir);
  std::random_device entropy;
  // A missing seed is drawn from the full 64-bit range. The draw is made even when a seed was
  // given, and is then discarded.
  const uint64_t seed = settings.seed.value_or(std::uniform_int_distribution<uint64_t>()(entropy));
  RulesChance().Seed(seed);
  // The complement differs from the seed in every bit, so the two generators never start alike,
  // yet one number reproduces both.
  DecorChance().Seed(~seed);
}

}  // namespace quillon

/*
 * Feeds made-up command lines, environment variables and a settings file to ReadSettings() and
 * checks its result, its two streams and the settings it fills in. No value means that the program
 * may go on, 0 that it has given its help, and 2 that an argument was refused.
 */
#include "app/settings.h"

#include <gmock/gmock.h>

#include "driver/temp_data_folder.h"
#include "support/scoped_variable.h"

namespace quillon {
namespace {

using testing::HasSubstr;
using testing::Not;

class CommandLine : public testing::Test {
 protected:
  // Puts the program's name in front, as in a real argv, and empties both streams, so each call is
  // judged by its own output. The settings are not reset between calls.
  std::optional<int> Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "quillon");
    out.str("");
    errors.str("");
    return ReadSettings(static_cast<int>(arguments.size()), arguments.data(), settings, out, errors);
  }

  TempDataFolder folder;
  // Built from folder, which must therefore be declared before it.
  std::string file = folder.Path() / "settings.toml";
  Settings settings;
  std::ostringstream out;
  std::ostringstream errors;
};

// The seed is given in all three places, the size in two and the server only in the file, so each
// source wins once. The seed on the command line is the largest that 64 bits hold.
TEST_F(CommandLine, AFlagOutranksAVariableAndAVariableTheFile) {
  ReplaceFile(file, "seed = 1\nsize = \"200x300\"\nserver = \"http://file.invalid\"\n");
  const ScopedVariable config("QUILLON_CONFIG", file);
  const ScopedVariable seed("QUILLON_SEED", "2");
  const ScopedVariable size("QUILLON_SIZE", "400x500");
  ASSERT_EQ(Read({"--seed", "18446744073709551615", "--data-dir", "a b"}), std::nullopt) << errors.str();
  EXPECT_EQ(settings.seed, std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(std::pair(settings.windowWidth, settings.windowHeight), std::pair(400, 500));
  EXPECT_EQ(settings.TimeUrl(), "http://file.invalid/time.php");
  EXPECT_EQ(settings.dataDir, "a b");
}

// The word hunter2 stands for a secret and turns up as a value, in a misspelt flag, as a stray
// argument and inside the file. No message may repeat it.
TEST_F(CommandLine, ABadValueGetsOneLineThatShowsNoKey) {
  ReplaceFile(file, "hunter2\n");
  const std::vector<const char*> cases[] = {{"--size", "540"},
                                            {"--size", "0x960"},
                                            {"--size", "540x99999999999"},
                                            {"--seed", "-1"},
                                            {"--seed"},
                                            {"--server", "file:///x"},
                                            {"--log-level", "loud"},
                                            {"--save-key", "hunter2"},
                                            {"--save-kye", "hunter2"},
                                            {"--save-kye=hunter2"},
                                            {"hunter2"},
                                            {"--config", "/no/such/file"},
                                            {"--config", file.c_str()}};
  for (const auto& arguments : cases) {
    EXPECT_EQ(Read(arguments), 2) << arguments[0];
    // MatchesRegex must match the whole text, so a second line would fail as well.
    EXPECT_THAT(errors.str(), testing::MatchesRegex("quillon: [^\n]+\n"));
    EXPECT_THAT(errors.str(), Not(HasSubstr("hunter2")));
  }
}

TEST_F(CommandLine, TheHelpNamesTheKeysWithoutShowingThem) {
  EXPECT_EQ(Read({"--help"}), 0);
  EXPECT_THAT(out.str(), HasSubstr("QUILLON_SAVE_KEY"));
  // The keys are taken from the settings themselves, so the test holds no copy of them.
  for (const std::string& key : {settings.saveKey, settings.wordKey, settings.groupKey}) {
    EXPECT_THAT(out.str(), Not(HasSubstr(key)));
  }
}

}  // namespace
}  // namespace quillon

/*
 * Checks the platform layer against actual files, environment variables and child programs. Tests
 * that store anything first make a TempDataFolder, which is also where preferences and the device
 * identifier live while it is in scope. A FileFault makes chosen file steps fail, likewise until
 * its scope ends, and errors that are logged rather than thrown are announced with ExpectError.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "driver/temp_data_folder.h"
#include "engine/platform/clock.h"
#include "engine/platform/crypto.h"
#include "engine/platform/desktop.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "support/logged_errors.h"
#include "support/scoped_variable.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;

// The steps of one replacement in order. The rename comes last, so a fault at any of them strikes
// while the old file still has its name.
constexpr FileStep kReplaceSteps[] = {FileStep::Create, FileStep::Write, FileStep::Sync, FileStep::Close,
                                      FileStep::Rename};

// The empty braces become a default directory_iterator, which is the end position. Leftover
// temporary files count too, so 1 means that only the saved file is there.
auto CountFiles(const TempDataFolder& folder) {
  return std::distance(std::filesystem::directory_iterator(folder.Path()), {});
}

TEST(Files, AFailedStepKeepsTheOldFileAndLeavesNothingBehind) {
  const TempDataFolder folder;
  const auto path = folder.Path() / "save";
  ReplaceFile(path, "old");
  for (const FileStep failing : kReplaceSteps) {
    const FileFault fault([failing](FileStep step, const auto&) { return step == failing; });
    EXPECT_THROW(ReplaceFile(path, "new"), Error);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(CountFiles(folder), 1);
  }
}

TEST(FilesDeathTest, AKilledWriterKeepsTheOldFileAndTheNextOneTidiesUp) {
  const TempDataFolder folder;
  const auto path = folder.Path() / "save";
  ReplaceFile(path, "old");
  for (const FileStep fatal : kReplaceSteps) {
    // The && lets raise run only at the fatal step. EXPECT_EXIT runs the statement in a child
    // process, so the kill spares the test, which then reads what the child left on disk.
    const FileFault fault([fatal](FileStep step, const auto&) { return step == fatal && raise(SIGKILL) == 0; });
    EXPECT_EXIT(ReplaceFile(path, "new"), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadFile(path), "old");
  }
  // A killed writer cannot clean up after itself, so the files are counted only after this next
  // replacement, which has to clear the leftovers.
  ReplaceFile(path, "new");
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(CountFiles(folder), 1);
}

TEST(Files, AnUnreadableFileIsNotAMissingOne) {
  const TempDataFolder folder;
  EXPECT_EQ(ReadFile(folder.Path() / "none"), std::nullopt);
  EXPECT_NO_THROW(RemoveFile(folder.Path() / "none"));
  // The folder exists but cannot be read as a file. This must throw, since nullopt would tell the
  // caller that nothing was saved.
  EXPECT_THROW(ReadFile(folder.Path()), Error);
}

TEST(Preferences, BelongToTheirFolderAndOutliveTheRun) {
  const TempDataFolder folder;
  Preferences::SetInt("count", -3);
  Preferences::SetFloat("time", 0.1f);
  Preferences::SetFloat("whole", 2);
  Preferences::SetString("name", "青云\n\"");
  const std::string identifier = DeviceIdentifier();
  {
    // This folder takes over until the block ends, after which the first folder's values must be
    // found again.
    const TempDataFolder other;
    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_NE(DeviceIdentifier(), identifier);
  }
  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_EQ(Preferences::GetFloat("time"), 0.1f);
  EXPECT_EQ(Preferences::GetFloat("whole"), 2);
  EXPECT_EQ(Preferences::GetString("name"), "青云\n\"");
  // A value of another type counts as absent, so the default 7 comes back.
  EXPECT_EQ(Preferences::GetInt("name", 7), 7);
  EXPECT_EQ(DeviceIdentifier(), identifier);
}

TEST(Preferences, SurviveADamagedFileAndAFullDisk) {
  const TempDataFolder folder;
  for (const char* damaged : {"", "{\"Sound\": 1", "[1]", "\xff\xfe"}) {
    ReplaceFile(folder.Path() / "preferences.json", damaged);
    Preferences::Reload();
    // An empty file counts as having no preferences and logs nothing. In the unclosed object the 1
    // runs up to the end of the file, where digits could be missing, so it is not read.
    if (*damaged) ExpectError("preferences were damaged");
    EXPECT_EQ(Preferences::GetInt("Sound", 5), 5);
  }
  const FileFault fault([](FileStep step, const auto&) { return step == FileStep::Write; });
  ExpectError("Cannot write");
  // A failed write must not lose the value for this run: the 0 is still returned, not the default
  // 5.
  Preferences::SetInt("Sound", 0);
  EXPECT_EQ(Preferences::GetInt("Sound", 5), 0);
}

TEST(Preferences, ADamagedFileIsKeptAsideAndWhatStandsWholeIsRead) {
  const std::string sound = R"({"code":"ab3","Agreement":1,"id":"9f\"e","Sound":0.5})";
  struct Case {
    std::string damaged;
    // Keys in the order of the loop below, because the vectors are compared element by element.
    std::vector<std::string> read;
  };
  // Text after a whole object costs nothing. In the third case Agreement is dropped because no
  // comma follows its 1, while the doubled comma does no harm. In the fourth a raw control
  // character spoils Agreement, and Sound is cut off after "0.".
  const Case cases[] = {
      {sound + "x", {"code", "Agreement", "id", "Sound"}},
      {sound + sound, {"code", "Agreement", "id", "Sound"}},
      {R"({"code":"ab3",,"Agreement":1 "id":"9f\"e","Sound":0.5})", {"code", "id", "Sound"}},
      {"{\"code\":\"ab3\",\"Agreement\":\"\x01\",\"id\":\"9f\\\"e\",\"Sound\":0.", {"code", "id"}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.damaged);
    const TempDataFolder folder;
    // Number 1 is already taken, so the damaged file must be kept as number 2 and this one left
    // alone.
    ReplaceFile(folder.Path() / "preferences.unreadable-1.json", "older");
    ReplaceFile(folder.Path() / "preferences.json", one.damaged);
    ExpectError("preferences were damaged");
    Preferences::Reload();
    std::vector<std::string> read;
    for (const char* key : {"code", "Agreement", "id", "Sound"}) {
      if (Preferences::HasKey(key)) read.emplace_back(key);
    }
    EXPECT_EQ(read, one.read);
    EXPECT_EQ(Preferences::GetString("id", "9f\"e"), "9f\"e");
    EXPECT_EQ(ReadFile(folder.Path() / "preferences.unreadable-2.json"), one.damaged);
    EXPECT_EQ(ReadFile(folder.Path() / "preferences.unreadable-1.json"), "older");
    // The next start reads the same values, and keeps nothing more aside.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("code"), "ab3");
    // The preferences file and the two kept copies; setting the file aside again would make four.
    EXPECT_EQ(CountFiles(folder), 3);
  }
}

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  std::string key;
  std::string block;
  for (int i = 0; i < 32; ++i) key += static_cast<char>(i);
  for (int i = 0; i < 16; ++i) block += static_cast<char>(i * 0x11);
  const std::string cipher = AesEncrypt(block, key);
  EXPECT_THAT(ToHex(cipher), testing::StartsWith("8ea2b7ca516745bfeafc49904b496089"));
  // One full 16-byte block grows to 32 bytes because padding adds a block, so the vector above is
  // compared with the first half only.
  EXPECT_EQ(cipher.size(), 32u);
  EXPECT_EQ(AesDecrypt(cipher, key), block);
  EXPECT_EQ(AesDecrypt(cipher, std::string(32, 'k')), std::nullopt);
  // The 31 bytes left are not a whole number of blocks. Bad cipher text gives nullopt, whereas a
  // key of the wrong length throws.
  EXPECT_EQ(AesDecrypt(cipher.substr(1), key), std::nullopt);
  EXPECT_EQ(AesDecrypt("", key), std::nullopt);
  EXPECT_THROW(AesEncrypt(block, "short"), Error);
}

TEST(Crypto, Base64IsStrictButForWhiteSpace) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  EXPECT_EQ(DecodeBase64("Zm9v\r\nYg==\n"), "foob");
  EXPECT_EQ(DecodeBase64("    Zm9v"), "foo");
  // Several of these have a length divisible by four, such as "<html>OK" with 8, so only a check
  // of the characters themselves rejects them.
  for (const char* bad : {"Zg=", "Z===", "====", "Zg==Zg==", "Zm9*", "Zm9v----", "<html>OK", "云云云云"}) {
    EXPECT_EQ(DecodeBase64(bad), std::nullopt) << bad;
  }
}

TEST(Crypto, RandomTextUsesItsWholeAlphabetAndNothingElse) {
  const std::string text = SecureRandomText(3000, "abc");
  EXPECT_EQ(text.size(), 3000u);
  EXPECT_THAT(std::set(text.begin(), text.end()), testing::ElementsAre('a', 'b', 'c'));
}

TEST(Device, TheRegionComesFromTheLocale) {
  // The region stands between the underscore and the next dot or at sign. In "C.UTF_8" the
  // underscore belongs to the encoding, so there is no region.
  for (const auto& [locale, region] : {std::pair{"zh_CN.UTF-8", "CN"}, {"de_AT@euro", "AT"}, {"C.UTF_8", ""}}) {
    const ScopedVariable variable("LC_ALL", locale);
    EXPECT_EQ(DeviceRegion(), region);
  }
}

// The opener is any program that takes the address; these are the shell's own.
TEST(Desktop, AnOpenerThatCannotStartOrThatFailsIsReported) {
  struct Case {
    const char* program;
    bool handed, failed;
  };
  for (const auto [program, handed, failed] :
       {Case{"true", true, false}, Case{"false", true, true}, Case{"quillon-no-such-opener", false, true}}) {
    OpenerDesktop desktop(program);
    int failures = 0;
    EXPECT_EQ(desktop.OpenUrl("https://example.org/terms", [&] { ++failures; }), handed) << program;
    // Polls for about a second at most, 200 times 5 ms, and stops at the first failure. The "true"
    // case waits the full time to show that no failure arrives late.
    for (int poll = 0; poll < 200 && failures == 0; ++poll) {
      desktop.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(failures, failed ? 1 : 0) << program;
  }
}

TEST(Clock, SettingTheCalendarDoesNotMoveTheMonotonicClock) {
  ManualClock clock(WallTime(1000s));
  const auto start = MonotonicNow();
  clock.SetWallClock(WallTime(50s));
  clock.Advance(7s);
  // 50 s plus the 7 s advance. Had the monotonic clock followed the calendar, the difference below
  // would be 7 - 950 = -943 s.
  EXPECT_EQ(WallClockNow(), WallTime(57s));
  EXPECT_EQ(MonotonicNow() - start, 7s);
}

}  // namespace
}  // namespace quillon

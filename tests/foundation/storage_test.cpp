/*
 * Trades encrypted files with the openssl command line in both directions, then checks damaged
 * files, picture writes and URL tokens. Each test that touches the disk keeps a TempDataFolder
 * alive, and the storage paths resolve inside it. The shell helper changes into that same folder,
 * so it must run while the folder exists.
 */
#include <gmock/gmock.h>

#include "driver/temp_data_folder.h"
#include "engine/render/picture.h"
#include "foundation/storage/game_files.h"
#include "foundation/storage/picture_files.h"
#include "foundation/storage/secret_tool.h"
#include "support/logged_errors.h"

namespace quillon {
namespace {

constexpr std::string_view kKey = "abcdefghijklmnopqrstuvwxyzabcdef";

bool RunOpenSsl(std::string_view arguments) {
  // openssl takes the raw key as hex, so the 32 characters are printed as 64 digits.
  const std::string command =
      fmt::format("cd '{}' && openssl enc -aes-256-ecb -K {:02x} {}", StorageTool::DefaultPath(),
                  fmt::join(kKey.begin(), kKey.end(), ""), arguments);
  return std::system(command.c_str()) == 0;
}

TEST(GameFiles, AreReadAndWrittenByOpenSsl) {
  const TempDataFolder folder;
  // Whole blocks, so that the padding takes one of its own.
  std::string text;
  // 160 times 6 bytes is 960, or 60 blocks of 16; the padding adds a 61st.
  for (int i = 0; i < 160; ++i) text += "天道";

  GameTool::SaveFile("ours", kKey, text);
  ASSERT_TRUE(RunOpenSsl("-d -a -A -in ours.txt -out plain"));
  EXPECT_EQ(ReadFile(folder.Path() / "plain"), text);

  // Without -A openssl breaks the Base64 into lines, which LoadFile has to accept. With -A the
  // result must equal our file byte for byte, since ECB has no random start value.
  ASSERT_TRUE(RunOpenSsl("-a -in plain -out wrapped.txt"));
  EXPECT_EQ(GameTool::LoadFile("wrapped", kKey), text);
  ASSERT_TRUE(RunOpenSsl("-a -A -in plain -out theirs.txt"));
  EXPECT_EQ(ReadFile(GameTool::FilePath("theirs")), ReadFile(GameTool::FilePath("ours")));
}

TEST(GameFiles, AnUnreadableFileIsNotTakenForAMissingOne) {
  const TempDataFolder folder;
  const std::string sound = SecretTool::RijndaelEncrypt("a text of more than one block", kKey);
  // 24 Base64 characters decode to 18 bytes, one block and two stray bytes. The last case is well
  // formed but sealed under another key.
  for (const std::string& stored : {std::string(), std::string("not Base64!"), sound.substr(0, 24),
                                    SecretTool::RijndaelEncrypt("text", std::string(32, 'z'))}) {
    ReplaceFile(GameTool::FilePath("file"), stored);
    EXPECT_THROW(GameTool::LoadFile("file", kKey), Error) << stored;
  }
  GameTool::DelFile("file");
  EXPECT_EQ(GameTool::LoadFile("file", kKey), std::nullopt);
}

TEST(PictureFiles, HoldThePictureOrSayThatTheyFailed) {
  const TempDataFolder folder;
  const Picture clear(3, 2);
  ASSERT_TRUE(StorageTool::SavePngDirt(folder.Path() / "a.png", &clear));
  ASSERT_TRUE(StorageTool::SavePngCopy(folder.Path() / "b.png", &clear));
  EXPECT_FALSE(Picture::Decode(ReadFile(folder.Path() / "a.png").value()).IsOpaque());
  EXPECT_TRUE(Picture::Decode(ReadFile(folder.Path() / "b.png").value()).IsOpaque());
  EXPECT_FALSE(StorageTool::SavePngDirt(folder.Path() / "c.png", nullptr));
  ExpectError("nowhere");
  EXPECT_FALSE(StorageTool::SaveJpgDirt(folder.Path() / "nowhere/d.jpg", &clear));
}

TEST(RequestToken, ReversesCharactersNotBytes) {
  // "cba" reversed is "abc", and the token is the MD5 digest of that.
  EXPECT_EQ(SignedUrl("http://host/a", "cba"), "http://host/a?cba&token=900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(RequestToken("a=1&n=天道"), SecretTool::Md5Encrypt("道天=n&1=a"));
}

}  // namespace
}  // namespace quillon

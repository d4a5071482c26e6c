/*
 * Moves save slot 0 to and from the cloud as an HTTP form that carries the game id and a code. An
 * upload sends the stored text under `rCode`, while a download asks for whatever code was typed,
 * so a save can be fetched on another device. Both go through Post, which covers the screen with
 * waitPanel and keeps the routine in `request_` until the answer arrives or the screen is hidden.
 */
#include "powers/services/cloud_panel.h"

#include "engine/platform/crypto.h"
#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/widgets/input_field.h"
#include "foundation/game_config.h"
#include "services/network/network_tool.h"
#include "ui/messages/tips_control.h"
#include "ui/messages/tips_panel.h"
#include "world/record/d_main.h"
#include "world/save/data_manager.h"

namespace quillon {
namespace {

constexpr std::string_view kCodeKey = "CloudPanel.Code";
// Must equal the length that the server's IsCode demands, or every upload is refused.
constexpr size_t kCodeLength = 8;
// A code is copied by eye, so of characters that look alike (0 O Q, 1 I L, 2 Z, 5 S, 8 B, U V) at most one is used.
constexpr std::string_view kCodeAlphabet = "23456789ACDEFGHJKMNPRTVWXY";

// The stored code is reused only if it still has 8 characters, all from the alphabet; otherwise a
// new one replaces it. Changing the length or removing letters therefore gives existing players a
// new code, and their earlier upload is found only by typing the old one. The 26 letters and
// digits give 26^8, about 209 billion codes.
std::string IdentificationCode() {
  std::string code = Preferences::GetString(kCodeKey);
  if (code.size() == kCodeLength && code.find_first_not_of(kCodeAlphabet) == std::string::npos) return code;
  code = SecureRandomText(kCodeLength, kCodeAlphabet);
  Preferences::SetString(kCodeKey, code);
  return code;
}

HttpForm FormFor(const std::string& code) {
  return {.fields = {{"game_id", std::to_string(GameConfig::GameID)}, {"up_key", code}}};
}

void OnUploaded(bool ok, const std::string& reply) {
  if (!ok) return Toast("上传失败A！");
  Toast(reply.find("Success") != std::string::npos ? "上传成功:请按(标识码)下载!" : "上传失败B！！！");
}

void OnDownloaded(bool ok, const std::string& reply) {
  if (!ok) return Toast("下载失败，检查网络，或云标识码！");
  // No word in the reply can be the judge: a good save may hold any word by chance, and a bad reply none.
  if (!DataManager::IsLoadable(reply)) return Toast("下载失败，检查网络，或云标识码！(或联系开发者)");
  AskToConfirm("提示", "云存档下载成功,是否覆盖当前文档，覆盖后数据将无法恢复\n（覆盖后游戏将重启载入下载文档）",
               [reply] {
                 // A failed write skips the reload, so the running game goes on.
                 if (!DataManager::Instance().ReplaceSlot(0, reply)) return Toast("存档写入失败，当前存档未改动");
                 Stage::Current().LoadScene(0);
               });
}

}  // namespace

void CloudPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("jhPanel", jhPanel);
  fields.Reference("waitPanel", waitPanel);
  fields.Reference("sjmCode", sjmCode);
  fields.Reference("upT", upT);
  fields.Reference("cloudInput", cloudInput);
  fields.Action("Btn_UpClick", [this] { Btn_UpClick(); });
  fields.Action("Btn_DowmClick", [this] { Btn_DowmClick(); });
  fields.Action("sl_Name_Click", sl_Name_Click);
}

void CloudPanel::InitUI() {
  Show();
  waitPanel->SetActive(false);
  rCode = IdentificationCode();
  sjmCode->SetText("标识码:" + rCode);
  upT->SetText("云标识码:" + rCode);
  jhPanel->SetActive(true);
}

void CloudPanel::Btn_UpClick() {
  std::optional<std::string> stored = DataManager::Instance().StoredText(0);
  if (!stored) return Toast("还没有存档，请先保存游戏");
  HttpForm form = FormFor(rCode);
  form.files.push_back({.name = "file", .bytes = std::move(*stored), .fileName = "uptemp.txt", .type = "text/plain"});
  Post(GameConfig::UpUrl(), std::move(form), false, OnUploaded);
}

void CloudPanel::Btn_DowmClick() {
  const std::string& code = cloudInput->GetText();
  if (code.empty()) return ShowNotice("失败", "请输入云：标识码");
  Post(GameConfig::DownUrl(), FormFor(code), true, OnDownloaded);
}

void CloudPanel::sl_Name_Click() { World().CorrectName(); }

void CloudPanel::OnHide() {
  // The id is zeroed as it is handed over, so a second hide cannot stop the same routine twice.
  StopRoutine(std::exchange(request_, 0));
  waitPanel->SetActive(false);
}

void CloudPanel::Post(std::string url, HttpForm form, bool isDown, Answer answer) {
  waitPanel->SetActive(true);
  const auto answered = [this, answer](bool ok, const std::string& reply) {
    // The request is marked as finished and the cover removed before the answer runs, since the
    // answer may put up a dialog of its own.
    request_ = 0;
    waitPanel->SetActive(false);
    answer(ok, reply);
  };
  request_ = NetworkTool::AsyncPost(*this, std::move(url), std::move(form), answered,
                                    &waitPanel->Get<Text>("Scrim/p_T"), isDown);
}

}  // namespace quillon

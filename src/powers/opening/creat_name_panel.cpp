/*
 * Types a text by raising the number of drawn characters at a fixed interval, then runs the
 * completion listeners. InitUI hides the naming form, types the opening text and brings the form
 * up at the end, before it calls its own caller back.
 */
#include "powers/opening/creat_name_panel.h"

#include "engine/core/utf8.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "ui/kit/sound_control.h"

namespace quillon {
namespace {

constexpr std::string_view kOpeningText =
    "天地浑沌如鸡子，在其中，万八千岁，天地开辟，阳清为天，阴浊为地，一日九变，神于天，圣于地。"
    "数起于一，立于三，成于五，盛于七，处于九，故天去地九万里。";

}  // namespace

void CreatNamePanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("nTxt", nTxt);
  fields.Reference("mzPanel", mzPanel);
  fields.Value("typingTime", typingTime);
}

void CreatNamePanel::InitUI(BackEvents callback) {
  Show();
  mzPanel->SetActive(false);
  TypingAnima(kOpeningText, [this, callback = std::move(callback)] {
    mzPanel->SetActive(true);
    if (callback) callback();
  });
}

void CreatNamePanel::TypingAnima(std::string_view text, BackEvents completion) {
  SoundControl::nInstace->PlaySoundEffect("keyboard");
  // A stroke still pending from an earlier text would otherwise run beside the new chain and
  // advance the same index.
  StopRoutine(nextStroke_);
  backEvents.Clear();
  if (completion) backEvents.Add(std::move(completion));
  // Decoded because the index counts characters, and one Chinese character takes several bytes in
  // UTF-8.
  dicTxt = DecodeUtf8(text);
  showIndex = 0;
  // Laid out whole from the start, so that no line breaks anew as it grows.
  nTxt->SetText(std::string(text));
  nTxt->drawnCharacters = 0;
  StarTyping();
}

void CreatNamePanel::StarTyping() {
  if (showIndex < dicTxt.size()) {
    // Each call books the next one, so the end comes one interval after the last character: three
    // characters at 0.1 seconds appear at 0, 0.1 and 0.2, and the listeners run at 0.3.
    nextStroke_ = CallAfter(typingTime, [this] { StarTyping(); });
    nTxt->drawnCharacters = ++showIndex;
  } else {
    nTxt->drawnCharacters.reset();
    backEvents();
  }
}

}  // namespace quillon

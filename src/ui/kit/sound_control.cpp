/*
 * Plays effects and one music track through two shared audio sources, and keeps both switches and
 * the track number in Preferences. A switch action saves its setting, then applies it to the
 * buttons and the volume by the same path that OnCreate takes with the saved values. Turning off
 * sets the volume to 0 and does not stop the track.
 */
#include "ui/kit/sound_control.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "engine/platform/audio.h"
#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"

namespace quillon {
namespace {

constexpr std::string_view kSoundKey = "Sound";
constexpr std::string_view kMusicKey = "Music";
constexpr std::string_view kTrackKey = "BG_Index";

void ShowSwitch(const Handle<Node>& turnOn, const Handle<Node>& turnOff, bool on) {
  if (turnOn) turnOn->SetActive(!on);
  if (turnOff) turnOff->SetActive(on);
}

}  // namespace

void SoundControl::Describe(Fields& fields) {
  fields.Reference("PlayerMusicBtnObj", PlayerMusicBtnObj);
  fields.Reference("CleanMusicBtnObj", CleanMusicBtnObj);
  fields.Reference("PlayerSoundBtnObj", PlayerSoundBtnObj);
  fields.Reference("CleanSoundBtnObj", CleanSoundBtnObj);
  fields.Value("sounds", sounds);
  fields.Value("bg_cound", bg_cound);
}

void SoundControl::OnCreate() {
  const auto wire = [this](const Handle<Node>& button, void (SoundControl::*action)() const) {
    if (button) button->Get<Button>().onClick.Add([this, action] { (this->*action)(); });
  };
  // Tested before nInstace is set below, so the buttons are wired only by an instance that finds
  // none registered.
  if (!nInstace) {
    wire(PlayerMusicBtnObj, &SoundControl::PlayerMusicBtn);
    wire(CleanMusicBtnObj, &SoundControl::CleanMusicBtn);
    wire(PlayerSoundBtnObj, &SoundControl::PlayerSoundBtn);
    wire(CleanSoundBtnObj, &SoundControl::CleanSoundBtn);
  }
  nInstace = this;
  ShowSound(Preferences::GetInt(kSoundKey, 1) == 1);
  // Comes after ShowSound because, without PlayerSoundBtnObj, SetPlayMusic sets the effects volume
  // too: with Sound saved as 1 and Music as 0, effects end at 0.
  ShowMusic(Preferences::GetInt(kMusicKey, 1) == 1);
  PlayTrack();
}

void SoundControl::PlaySoundEffect(std::string_view name) const {
  PlaySound(AudioSource::Effects(), GetAudioClip(name));
}

void SoundControl::PlaySound(AudioSource& source, std::string_view clip) { source.Play(clip); }

// The result points into sounds, so it is valid only while that list is unchanged.
std::string_view SoundControl::GetAudioClip(std::string_view name) const {
  const auto clip = std::ranges::find(sounds, name);
  if (clip != sounds.end()) return *clip;
  LogError("输入名字有错，请检查:{}", name);
  return {};
}

int SoundControl::GetBG_Index() { return Preferences::GetInt(kTrackKey); }

// Tracks count from 0, and a number past the last wraps: with bg_cound 3, SetSound goes from 2 to
// 0.
void SoundControl::SaveBG_Index(int n) const { Preferences::SetInt(kTrackKey, n < bg_cound ? n : 0); }

void SoundControl::SetSound() const {
  SaveBG_Index(Add(GetBG_Index(), 1));
  PlayTrack();
}

void SoundControl::PlayTrack() const {
  // The track number becomes a clip name, so sounds needs "bg0", "bg1" and so on, one for each
  // track.
  PlaySound(AudioSource::Music(), GetAudioClip(fmt::format("bg{}", GetBG_Index())));
}

void SoundControl::SetPlaySound(bool on) { AudioSource::Effects().SetVolume(on ? 1 : 0); }

void SoundControl::SetPlayMusic(bool on) const {
  if (!PlayerSoundBtnObj) SetPlaySound(on);
  AudioSource::Music().SetVolume(on ? 1 : 0);
}

void SoundControl::ShowSound(bool on) const {
  ShowSwitch(PlayerSoundBtnObj, CleanSoundBtnObj, on);
  SetPlaySound(on);
}

void SoundControl::ShowMusic(bool on) const {
  ShowSwitch(PlayerMusicBtnObj, CleanMusicBtnObj, on);
  SetPlayMusic(on);
}

void SoundControl::PlayerSoundBtn() const {
  Preferences::SetInt(kSoundKey, 1);
  ShowSound(true);
}

void SoundControl::CleanSoundBtn() const {
  Preferences::SetInt(kSoundKey, 0);
  ShowSound(false);
}

void SoundControl::PlayerMusicBtn() const {
  Preferences::SetInt(kMusicKey, 1);
  ShowMusic(true);
}

void SoundControl::CleanMusicBtn() const {
  Preferences::SetInt(kMusicKey, 0);
  ShowMusic(false);
}

void PlayClick() {
  // Silent until a SoundControl has registered itself, so a button can be clicked without one.
  if (SoundControl::nInstace) SoundControl::nInstace->PlaySoundEffect("click");
}

}  // namespace quillon

// Sound effects by clip name, the background music, and the switches for both.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace quillon {

class AudioSource;

class SoundControl : public Behaviour {
 public:
  static inline Handle<SoundControl> nInstace;

  // A new effect cuts off the one that is playing.
  void PlaySoundEffect(std::string_view name) const;
  void PlaySound(std::string_view name) const { PlaySoundEffect(name); }
  static void PlaySound(AudioSource& source, std::string_view clip);
  // Empty, and an error in the log, for a name that is not among the clips.
  std::string_view GetAudioClip(std::string_view name) const;

  static int GetBG_Index();
  void SaveBG_Index(int n) const;
  // The next background track.
  void SetSound() const;

  static void SetPlaySound(bool on);
  void SetPlayMusic(bool on) const;
  void PlayerSoundBtn() const;
  void CleanSoundBtn() const;
  void PlayerMusicBtn() const;
  void CleanMusicBtn() const;

  void Describe(Fields& fields) override;

  int bg_cound = 1;  // background tracks

 protected:
  void OnCreate() override;

 private:
  void PlayTrack() const;
  void ShowSound(bool on) const;
  void ShowMusic(bool on) const;

  // Of each pair the first turns on and is shown while off, and the second the reverse.
  Handle<Node> PlayerMusicBtnObj;
  Handle<Node> CleanMusicBtnObj;
  Handle<Node> PlayerSoundBtnObj;  // without this pair the music switch serves for effects too
  Handle<Node> CleanSoundBtnObj;
  std::vector<std::string> sounds;
};

void PlayClick();

}  // namespace quillon

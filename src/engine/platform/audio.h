// The two sources of sound: one for effects, where a new clip cuts off the last, and one that loops music.
// The clip "click" is the resource "sound/click.ogg". The sources keep their state with or without a device.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

bool HasClip(std::string_view name);

class AudioSource {
 public:
  static AudioSource& Effects();
  static AudioSource& Music();

  // A clip that does not exist plays as silence.
  void Play(std::string_view clip);
  void Stop() { Play({}); }
  // The name last given to Play.
  const std::string& Clip() const { return clip_; }

  // From 0 to 1.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

 private:
  AudioSource() = default;

  std::string clip_;
  float volume_ = 1;
};

// The sources are heard while this lives, if the machine has a sound device.
class AudioDevice {
 public:
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();
};

}  // namespace quillon

/*
 * Plays effects and looping music through SDL_mixer. An AudioSource always records its clip and
 * volume, but passes them on only while a Mixer exists, which is as long as an AudioDevice holds
 * an open device. Opening one applies the recorded volumes and starts the recorded music.
 */
#include "engine/platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/arithmetic.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace quillon {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannel = 0;
constexpr int kForever = -1;
constexpr int kMusicFadeMilliseconds = 600;

std::filesystem::path ClipPath(std::string_view name) { return ResourcePath(fmt::format("sound/{}.ogg", name)); }

// Effects are decoded once and kept; music is streamed.
class Mixer {
 public:
  void PlayEffect(const std::string& clip) {
    // Halting comes before the check, so a name without a clip still cuts off the last effect.
    Mix_HaltChannel(kEffectChannel);
    if (!HasClip(clip)) return;
    // A known clip keeps its entry. One that failed to load leaves an empty entry, so the next
    // play tries the file again.
    auto& chunk = effects_.try_emplace(clip, nullptr, Mix_FreeChunk).first->second;
    if (!chunk) chunk.reset(Mix_LoadWAV(ClipPath(clip).c_str()));
    if (!chunk || Mix_PlayChannel(kEffectChannel, chunk.get(), 0) < 0) Report(clip);
  }

  void PlayMusic(const std::string& clip) {
    // The old music has to stop before reset frees it below. Asking for the clip that is already
    // playing starts it afresh.
    Mix_HaltMusic();
    if (!HasClip(clip)) return;
    music_.reset(Mix_LoadMUS(ClipPath(clip).c_str()));
    if (!music_ || Mix_FadeInMusic(music_.get(), kForever, kMusicFadeMilliseconds) < 0) Report(clip);
  }

  static void FollowVolumes() {
    // SDL_mixer counts volume up to 128, so 0.5 becomes 64.
    Mix_Volume(kEffectChannel, ToInt(AudioSource::Effects().Volume() * MIX_MAX_VOLUME));
    Mix_VolumeMusic(ToInt(AudioSource::Music().Volume() * MIX_MAX_VOLUME));
  }

 private:
  static void Report(const std::string& clip) { LogError("cannot play the clip \"{}\": {}", clip, Mix_GetError()); }

  std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects_;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
};

std::unique_ptr<Mixer> mixer;  // while a device is open

}  // namespace

bool HasClip(std::string_view name) {
  std::error_code error;
  // With the error code, a path that cannot be examined counts as no clip instead of throwing.
  return std::filesystem::is_regular_file(ClipPath(name), error);
}

AudioSource& AudioSource::Effects() {
  static AudioSource source;
  return source;
}

AudioSource& AudioSource::Music() {
  static AudioSource source;
  return source;
}

void AudioSource::Play(std::string_view clip) {
  clip_ = clip;
  if (mixer) this == &Music() ? mixer->PlayMusic(clip_) : mixer->PlayEffect(clip_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (mixer) Mixer::FollowVolumes();
}

AudioDevice::AudioDevice() {
  // Either failure leaves the mixer null, and the sources then only record what they are told.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    LogInfo("no sound device, so the game is silent: {}", SDL_GetError());
    return;
  }
  mixer = std::make_unique<Mixer>();
  Mixer::FollowVolumes();
  mixer->PlayMusic(AudioSource::Music().Clip());
}

AudioDevice::~AudioDevice() {
  if (mixer) {
    Mix_HaltMusic();
    // Frees the clips while SDL_mixer is still open, so this must come before Mix_CloseAudio.
    mixer.reset();
    Mix_CloseAudio();
    Mix_Quit();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace quillon

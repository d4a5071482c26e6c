// Animates its node from a scene file, so that a layered effect needs no code:
//
//   <Image name="Halo" sprite="fx/halo">
//     <Keyframes opacity="0:0 0.4:1 4:1 5:0" scale="0:0.5 1:1" offset="0:0,200 2:0,0" rotation="0:0 5:90"/>
//   </Image>
//
// A track is a list of "seconds:value" in rising order, and holds its first and last value beyond its ends. `offset`
// ("x,y") and `rotation` add to what the node was given; `scale` (one number or "x,y") and `opacity` multiply it.
// What has no track is left alone. The clock starts again each time the node is shown. A loop that moves slowly goes in
// the stage's steps of slow motion.
//
//   ease="sine"   between two keys: linear, in, out, sine (the default) or back
//   delay="0.5"   seconds before the clock starts; a negative delay starts part of the way in
//   loop="true"   starts again after the last key of the longest track
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/tween.h"

namespace quillon {

class Keyframes : public Behaviour {
 public:
  // Starts every clock at or beneath `root` again.
  static void RewindAll(Node& root);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnActivate() override { Rewind(); }
  void OnFrame(float seconds) override;

 private:
  struct Key {
    float time = 0;
    Vec2 value{0};
  };
  using Track = std::vector<Key>;

  Track ParseTrack(std::string_view text);
  Vec2 Sample(const Track& track) const;
  void Rewind();
  void Apply() const;

  Track offset_;
  Track scale_;
  Track rotation_;
  Track opacity_;
  Ease ease_ = Ease::InOutSine;
  float delay_ = 0;
  bool loops_ = false;
  bool slow_ = false;  // an endless loop that moves slowly, in the stage's steps of slow motion
  float speed_ = 0;    // at most, in the node's parent's units a second
  float owed_ = 0;     // seconds of steps that passed within a stride
  float length_ = 0;
  float time_ = 0;

  Vec3 restPosition_{0};
  Vec3 restScale_{1};
  float restRotation_ = 0;
  float restOpacity_ = 1;
};

}  // namespace quillon

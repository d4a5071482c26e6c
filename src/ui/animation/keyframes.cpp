/*
 * Plays tracks of timed values on a node. Describe must have parsed the tracks before OnCreate,
 * which notes the node's own values and works out how fast the tracks change. After that OnFrame
 * advances the clock and Apply writes the sampled values on top of the noted ones, so nothing
 * builds up from frame to frame.
 */
#include "ui/animation/keyframes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace quillon {

void Keyframes::RewindAll(Node& root) {
  // What is hidden rewinds when it is shown.
  if (!root.IsShown()) return;
  for (const auto& behaviour : root.Behaviours()) {
    if (auto* keyframes = dynamic_cast<Keyframes*>(behaviour.get())) keyframes->Rewind();
  }
  for (Node* child : root.Children()) RewindAll(*child);
}

void Keyframes::Describe(Fields& fields) {
  const auto track = [&](std::string_view name, Track& keys) {
    fields.Custom(name, [&](std::string_view text) { keys = ParseTrack(text); });
  };
  track("offset", offset_);
  track("scale", scale_);
  track("rotation", rotation_);
  track("opacity", opacity_);
  fields.Choice("ease", ease_,
                {{"linear", Ease::Linear},
                 {"in", Ease::InQuad},
                 {"out", Ease::OutQuad},
                 {"sine", Ease::InOutSine},
                 {"back", Ease::OutBack}});
  fields.Value("delay", delay_);
  fields.Value("loop", loops_);
}

Keyframes::Track Keyframes::ParseTrack(std::string_view text) {
  Track track;
  for (const std::string_view word : SplitWords(text)) {
    const size_t colon = word.find(':');
    if (colon == std::string_view::npos) Fail("\"{}\" is not seconds:value", word);
    Key key;
    ParseValue(word.substr(0, colon), key.time);
    std::string value(word.substr(colon + 1));
    // "0:0,200" thus becomes time 0 and the two numbers 0 and 200.
    std::ranges::replace(value, ',', ' ');
    ParseValue(value, key.value);
    // Two keys may share a time, which makes the value jump there.
    if (!track.empty() && key.time < track.back().time) Fail("\"{}\" is earlier than the key before it", word);
    // The length is shared by the tracks: with one ending at 1 s and another at 5 s, a loop starts
    // again at 5 s and the shorter track holds its last value until then.
    length_ = std::max(length_, key.time);
    track.push_back(key);
  }
  return track;
}

void Keyframes::OnCreate() {
  // Taken before Apply first changes the node, because Apply works from these values.
  restPosition_ = node().position;
  restScale_ = node().scale;
  restRotation_ = node().rotation.z;
  restOpacity_ = node().tint.a;
  // How fast a track changes at most, where an ease that is not linear goes up to twice as fast as its keys. A move
  // goes as far as its offset; a scale grows the node as much as its larger part does; a turn and a fade read one
  // number of their keys.
  const auto fastest = [this](const Track& track, float (*change)(Vec2)) {
    float most = 0;
    for (size_t key = 1; key < track.size(); ++key) {
      const float span = track[key].time - track[key - 1].time;
      const float changed = change(track[key].value - track[key - 1].value);
      // A jump between keys of equal time counts as infinitely fast. An offset that goes 200 units
      // in 2 s gives 100 a second, which the line below doubles to 200 for the default ease.
      if (changed > 0) most = std::max(most, span > 0 ? changed / span : std::numeric_limits<float>::infinity());
    }
    return most * (ease_ == Ease::Linear ? 1 : 2);
  };
  const auto distance = [](Vec2 change) { return glm::length(change); };
  const auto larger = [](Vec2 change) { return std::max(std::abs(change.x), std::abs(change.y)); };
  const auto first = [](Vec2 change) { return std::abs(change.x); };
  const Vec2 size = node().Size();
  const float extent = std::max(size.x, size.y);
  const float move = fastest(offset_, distance);
  const float grow = fastest(scale_, larger) * extent;
  const float turn = fastest(rotation_, first);
  const float fade = fastest(opacity_, first);
  slow_ = loops_ && Stage::IsSlowMove(move) && Stage::IsSlowMove(grow) && Stage::IsSlowTurn(turn) &&
          Stage::IsSlowFade(fade);
  // A fade goes at every step; a move in strides that reach about a pixel.
  speed_ = fade > 0 ? std::numeric_limits<float>::infinity() : std::max({move, grow, glm::radians(turn) * extent / 2});
}

void Keyframes::OnFrame(float seconds) {
  time_ += slow_ ? Stage::Current().SlowMotionSecondsFor(node(), speed_, owed_) : seconds;
  // With a length of 5, a time of 5.2 wraps to 0.2 in a loop and otherwise stays at 5. The test
  // for a length above 0 keeps fmod from dividing by zero.
  if (time_ > length_) time_ = loops_ && length_ > 0 ? std::fmod(time_, length_) : length_;
  Apply();
}

void Keyframes::Rewind() {
  // A delay of 0.5 starts the clock at -0.5, where tracks hold their first value. A loop wraps to
  // 0 or later, so the delay is not repeated.
  time_ = -delay_;
  Apply();
}

Vec2 Keyframes::Sample(const Track& track) const {
  // Finds the first key later than now, so `next->time - last.time` is above zero even where keys
  // share a time. The track must not be empty, which Apply sees to.
  const auto next = std::ranges::upper_bound(track, time_, {}, &Key::time);
  if (next == track.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == track.end()) return last.value;
  return glm::mix(last.value, next->value, Eased(ease_, (time_ - last.time) / (next->time - last.time)));
}

void Keyframes::Apply() const {
  if (!offset_.empty()) node().position = restPosition_ + Vec3(Sample(offset_), 0);
  if (!scale_.empty()) node().scale = restScale_ * Vec3(Sample(scale_), 1);
  if (!rotation_.empty()) node().rotation.z = restRotation_ + Sample(rotation_).x;
  // The "back" ease overshoots its keys, so the sample is held within 0 and 1 before it scales the
  // node's own opacity.
  if (!opacity_.empty()) node().tint.a = restOpacity_ * std::clamp(Sample(opacity_).x, 0.f, 1.f);
}

}  // namespace quillon

// Scatters clouds over an area as a height map allows, and lets the field drift along -z.
// The field has no end: a cloud that leaves it at one side comes in again at the other.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/behaviour.h"

namespace quillon {

class CloudsGenerator : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  float Density = 2;                  // the mean spacing of the rows
  std::vector<Handle<Node>> Prefabs;  // the clouds to copy
  Vec3 StartPos{0};                   // the area's corners; x and z count
  Vec3 EndPos{100, 0, 100};
  Picture HeightMap;  // green says where a cloud may stand, and blue how large it is

 protected:
  void OnCreate() override;
  void OnFrame(float seconds) override;

 private:
  void Scatter();
  void TryCloud(float x, float z);

  std::vector<Handle<Node>> clouds_;
  float drift_ = 0;  // how far the node is from where it began
  float owed_ = 0;   // the seconds of slow motion that it has not yet moved by
};

}  // namespace quillon

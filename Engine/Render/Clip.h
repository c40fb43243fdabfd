#pragma once
// Clip: a short animation in designer data, Data/Clips/<name>.json:
//
//   { "length": 1.0, "loop": false,
//     "frames": { "target": "Icon", "fps": 12, "sprites": ["Effect/Heart/heart_0.svg", ...] },
//     "tracks": [ { "target": "Holder/Text", "property": "position.y", "keys": [[0, 0], [1, 0.6]] },
//                 { "target": "", "property": "color", "keys": [[0, 1, 1, 1, 1], [1, 1, 1, 1, 0]] } ],
//     "events": [ { "time": 1.0, "name": "ReturnToPool" } ] }
//
// A clip may also step sprite-library labels instead of naming sprites:
//   "labels": { "fps": 8, "frames": ["Walk_0", "Walk_1", "Walk_2", "Walk_3"] }
// Every SpriteResolver under the playing object then shows that label of its own library, so one
// clip animates all the layers of a figure whatever look each layer wears.
//
// Targets are child paths from the object that plays the clip ("" is that object). Properties:
// position.x, position.y (local; the anchored position of an interface object), scale (x and y),
// scale.x, scale.y, rotation (degrees), alpha and color (of the target's sprite or text renderer,
// or of an interface object's canvas group or image or text), active (on when the value is above 0.5).
// Keys are [time, value] or [time, r, g, b, a], sorted by time, blended linearly (or "interpolation":
// "Step"). The length defaults to the last key, frame or event.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"

namespace zeve {

enum class ClipProperty { PositionX, PositionY, Scale, ScaleX, ScaleY, Rotation, Alpha, Color, Active };

struct ClipKey {
  float time = 0;
  float value[4] = {0, 0, 0, 0};
};

struct ClipTrack {
  std::string target;
  ClipProperty property = ClipProperty::PositionY;
  bool step = false;
  std::vector<ClipKey> keys;
  // The value at a time (channels 0..3; one channel for everything but colour).
  void Sample(float time, float out[4]) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

class Clip {
 public:
  std::string name;
  float length = 0;
  bool loop = false;
  std::string framesTarget;
  float fps = 12;
  std::vector<const Sprite*> frames;
  float labelFps = 12;
  std::vector<std::string> labels;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;  // sorted by time

  // Data/Clips/<name>.json, read once; null (logged once) when missing or malformed.
  static const Clip* Load(const std::string& name);
  // Parses a clip; false with a message naming the bad part.
  static bool Parse(const nlohmann::json& j, Clip& out, std::string* error);
  // Adds or replaces a clip made in code (tests, generated effects).
  static const Clip* Add(std::unique_ptr<Clip> clip);
  static void ClearAll();

  // Index of the frame showing at a time, or -1 without frames.
  int FrameAt(float time) const;
  // The label showing at a time, or null without labels.
  const std::string* LabelAt(float time) const;

 private:
  static bool ParseChecked(const nlohmann::json& j, Clip& out, std::string* error);
};

// Designer fields name clips by their file name under Data/Clips/ ("" or null for none).
void from_json(const nlohmann::json& j, const Clip*& clip);

}  // namespace zeve

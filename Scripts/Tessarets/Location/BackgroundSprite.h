#pragma once
// BackgroundSprite: the pictures of the backdrop's two layers for one season and time of day.
// In data: {"frontSprite": "Background/.../front.svg", "rearSprite": "Background/.../rear.svg"}.
#include <nlohmann/json_fwd.hpp>

#include "Engine/Render/Sprite.h"

struct BackgroundSprite {
  const zeve::Sprite* frontSprite = nullptr;
  const zeve::Sprite* rearSprite = nullptr;
  bool operator==(const BackgroundSprite&) const = default;
};

void from_json(const nlohmann::json& j, BackgroundSprite& s);

#pragma once
// Name tags over characters never cover each other: each frame a tag that would touch one
// standing lower (or level with it and to its left) rises just clear above it. The tags'
// transforms stay where their owners put them; only where they are drawn moves.
#include <vector>

#include "Engine/Core/Math.h"

namespace NameTagLayout {

struct Box {
  zeve::Vector2 centre;  // world units, where the owner placed it
  zeve::Vector2 size;
};

constexpr float kGap = 0.03f;  // world units kept clear between two tags

// How far each box rises (world units, 0 or more), in the order of `boxes`. `order` and `placed`
// are scratch kept by the caller so a steady frame allocates nothing.
void Lifts(const std::vector<Box>& boxes, float gap, std::vector<float>& lifts, std::vector<int>& order,
           std::vector<Box>& placed);

// Lays out the name tags drawn last frame (text renderers on objects named "NameTag").
void Arrange();

}  // namespace NameTagLayout

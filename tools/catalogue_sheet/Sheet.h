#pragma once
// One picture of the contact sheet with its caption, and a titled run of them.
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"

namespace sheet {

struct Tile {
  const zeve::Sprite* sprite = nullptr;
  std::string label;
  std::string note;  // small second line (station level of a look, a colour, a stage)
};

struct Section {
  std::string title;
  std::vector<Tile> tiles;
};

// Furniture kinds by category with every colour variant, plants with every stage, animals with
// every frame of their library.
std::vector<Section> CollectFurniture();
// A section's heading in the current language ("Sheet/<section>").
std::string Title(const std::string& section);

}  // namespace sheet

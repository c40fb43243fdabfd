/*
 * Sets the members of an existing furniture asset from one row of cells: the shared numbers first,
 * then the members of the concrete kind found by dynamic_cast, then pictures and palettes, and
 * OnValidate last. A cell that makes no sense adds a line to the result's problems and the reading
 * goes on.
 */
#include "Scripts/Tessarets/GoogleSheetData/FurnitureSheetRow.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Scripts/Tessarets/FurnitureData/CarpetFurnitureSO.h"
#include "Scripts/Tessarets/FurnitureData/ChairSO.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/WallDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/WindowSO.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

namespace sheet {
namespace {

using namespace Tessarets::FurnitureData;

// The sprite must not be null: Find skips null entries before calling this.
std::string Stem(const zeve::Sprite* s) { return std::filesystem::path(s->path()).stem().string(); }

// The picture named `name`, or `name` followed by "_#rrggbb..." colour codes.
const zeve::Sprite* Find(const std::vector<const zeve::Sprite*>& sprites, const std::string& name) {
  for (const zeve::Sprite* s : sprites) {
    if (!s) continue;
    const std::string stem = Stem(s);
    // With the name P_1 this takes "P_1" and "P_1_#aabbcc", but not "P_10" or "P_1_Armrest". The
    // size test makes sure the stem is long enough to hold "_#".
    if (stem == name || (stem.size() > name.size() + 1 && stem.compare(0, name.size() + 2, name + "_#") == 0)) return s;
  }
  return nullptr;
}

}  // namespace

FurnitureRowResult ReadFurnitureRow(FurnitureBaseSO& kind, const SheetRow& row,
                                    const std::vector<const zeve::Sprite*>& sprites, SubFurnitureType subType) {
  FurnitureRowResult out;
  const auto& cells = row.second;
  auto number = [&](const char* column, int& member) {
    if (Text(cells, column).empty()) return;
    // Int leaves the member alone when it fails, so a bad cell is reported and the old number
    // stays.
    if (!Int(cells, column, member)) out.problems.push_back(std::string(column) + " \"" + Text(cells, column) + "\" is not a number");
  };
  number("Price", kind.price);
  number("StarPrice", kind.starPrice);
  number("StylePoint", kind.stylePoint);
  if (const std::string kitchen = Text(cells, "Kitchen"); !kitchen.empty()) {
    // Any text but "1" turns the flag off; an empty cell leaves it as it was.
    kind.isKitchen = kitchen == "1";
  }

  auto size = [&](const char* column, FurnitureSize& member) {
    const std::string text = Text(cells, column);
    if (text.empty()) return;
    member = FurnitureBaseSO::GetFurnitureSize(text);
    // X1Y1 in return for some other text is read as a failed lookup. The member already holds X1Y1
    // by then, unlike a bad number, which changes nothing.
    if (member == FurnitureSize::X1Y1 && text != "X1Y1")
      out.problems.push_back(std::string(column) + " \"" + text + "\" names no footprint; X1Y1 taken");
  };
  if (auto* carpet = dynamic_cast<CarpetFurnitureSO*>(&kind)) size("Size", carpet->furnitureSize);
  if (auto* wall = dynamic_cast<WallDecorationSO*>(&kind)) {
    size("Size", wall->furnitureSize);
    if (const std::string anim = Text(cells, "IsAnimation"); !anim.empty()) {
      wall->isAnimation = anim == "1";
    }
  }
  if (auto* window = dynamic_cast<WindowSO*>(&kind)) size("Size", window->furnitureSize);
  if (auto* floor = dynamic_cast<FloorDecorationSO*>(&kind)) {
    size("Size", floor->furnitureSize);
    size("RealSize", floor->realFurnitureSize);
    floor->subFurnitureType = subType;
    if (const std::string type = Text(cells, "DecorationType"); !type.empty()) {
      FloorDecorationType parsed{};
      nlohmann::json cell = type;
      from_json(cell, parsed);
      // The parsed value is turned back into text and must equal the cell. A name that comes back
      // as something else is reported and the old group stays.
      if (nlohmann::json(parsed).get<std::string>() == type) {
        floor->floorDecorationType = parsed;
      } else {
        out.problems.push_back("DecorationType \"" + type + "\" is not a decoration group");
      }
    }
  }

  // Colour variants: P_0, P_1, ... while they exist.
  std::string base = Text(cells, "Sprite");
  if (base.empty()) base = row.first;
  std::vector<const zeve::Sprite*> variants;
  // The list's size is the next number to look for, so the first gap ends the search: with P_0,
  // P_1 and P_3 the list holds two pictures.
  for (const zeve::Sprite* s; (s = Find(sprites, base + "_" + std::to_string(variants.size())));) variants.push_back(s);
  if (variants.empty()) {
    out.problems.push_back("no picture " + base + "_0; its pictures stay as they are");
  } else {
    kind.furnitureSpriteList = variants;
    std::vector<ColorPalette> palettes;
    bool anyCode = false;
    for (const zeve::Sprite* s : variants) {
      palettes.push_back({FurnitureBaseSO::GetColorListFromFileName(Stem(s))});
      anyCode = anyCode || !palettes.back().colors.empty();
    }
    // One code among the variants is enough to replace the palettes. The new list has an entry for
    // each variant, empty where the file name has no code, so both lists share their indexes.
    if (anyCode) {
      kind.colorPaletteList = palettes;
    }
    if (auto* chair = dynamic_cast<ChairSO*>(&kind)) {
      std::vector<const zeve::Sprite*> arms;
      for (size_t i = 0; i < variants.size(); ++i)
        if (const zeve::Sprite* arm = Find(sprites, base + "_" + std::to_string(i) + "_Armrest")) arms.push_back(arm);
      // A missing armrest leaves no gap in arms, so a shorter list would pair later armrests with
      // the wrong colours. It is stored only when complete.
      if (arms.size() == variants.size()) {
        chair->armrestSpriteList = arms;
      } else if (!arms.empty()) {
        out.problems.push_back("armrests for " + std::to_string(arms.size()) + " of " +
                               std::to_string(variants.size()) + " colours; they stay as they are");
      }
    }
  }

  kind.OnValidate();
  return out;
}

}  // namespace sheet

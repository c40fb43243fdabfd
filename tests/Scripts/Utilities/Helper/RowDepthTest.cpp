// The café's depth by rows, drawn for real: the shipped layer order, the layer names by row and
// the orders characters and pieces use within a layer. A piece on a nearer row covers a
// character; a piece on the character's row or behind it is covered; a chair's armrest covers
// the one seated in it.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"
#include "support/RenderFrame.h"
#include "support/TestWorld.h"

namespace {

using Utilities::SortingOrderByGird;
using namespace zeve;

const Sprite* Square(const char* name, const char* fill) {
  return Sprite::FromSvgText(name, std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                                               "<rect width=\"100\" height=\"100\" fill=\"") +
                                       fill + "\"/></svg>");
}

struct DepthWorld : test::TestWorld {
  DepthWorld() {
    Screen(40, 40, GraphicsMode::Offscreen);
    world.Create("Camera").AddComponent<Camera>().orthographicSize = 2;
    character = &Add<SpriteRenderer>("Character");
    character->sprite = Square("character", "#ff0000");
    piece = &Add<SpriteRenderer>("Piece");
    piece->sprite = Square("piece", "#0000ff");
  }
  // Whether the piece shows where the two overlap.
  bool PieceOnTop() {
    Bitmap bmp = test::StepAndRead(world);
    return bmp.At(20, 20).b > 200;
  }
  SpriteRenderer* character = nullptr;
  SpriteRenderer* piece = nullptr;
};

// Within-layer orders: a customer (-100 minus its pool index), an employee's body and its held
// dish (100 x index + 110, + 140), a seated customer's chair marker.
const int kCharacterOrders[] = {-100 - 5, 100 * 5 + 110, 100 * 5 + 140, SortingOrderByGird::effectOnCharacter - 1};
const int kPieceOrders[] = {SortingOrderByGird::furnitureShadow, SortingOrderByGird::furniture, SortingOrderByGird::table,
                            SortingOrderByGird::foodOnFurniture, SortingOrderByGird::effectOnFurniture};

TEST(RowDepthTest, PiecesOnNearerRowsCoverCharactersAndTheRestAreCovered) {
  DepthWorld w;
  for (int row = 0; row <= 3; ++row)
    for (int pieceRow = row - 1; pieceRow <= row + 1; ++pieceRow) {
      if (pieceRow < 0) continue;  // nothing stands nearer than row 0
      const bool nearer = pieceRow < row;
      for (int characterOrder : kCharacterOrders)
        for (int pieceOrder : kPieceOrders) {
          SCOPED_TRACE("character on row " + std::to_string(row) + " (order " + std::to_string(characterOrder) +
                       "), piece on row " + std::to_string(pieceRow) + " (order " + std::to_string(pieceOrder) + ")");
          w.character->SetSortingLayerName(SortingOrderByGird::GetSortingLayerNameCharacter({0, row}));
          w.character->sortingOrder = characterOrder;
          w.piece->SetSortingLayerName(SortingOrderByGird::GetSortingLayerNameFurniture({0, pieceRow}));
          w.piece->sortingOrder = pieceOrder;
          EXPECT_EQ(w.PieceOnTop(), nearer);
        }
    }
}

TEST(RowDepthTest, AnArmrestCoversItsOwnRowsCharactersOnly) {
  DepthWorld w;
  for (int row = 0; row <= 3; ++row)
    for (int armRow = row - 1; armRow <= row + 1 && armRow <= 3; ++armRow) {
      if (armRow < 0) continue;
      SCOPED_TRACE("character on row " + std::to_string(row) + ", armrest on row " + std::to_string(armRow));
      w.character->SetSortingLayerName(SortingOrderByGird::GetSortingLayerNameCharacter({0, row}));
      w.character->sortingOrder = 100 * 5 + 140;
      w.piece->SetSortingLayerName(SortingOrderByGird::GetSortingLayerNameFrontFurniture({0, armRow}));
      w.piece->sortingOrder = SortingOrderByGird::furniture;
      EXPECT_EQ(w.PieceOnTop(), armRow <= row);
    }
}

}  // namespace

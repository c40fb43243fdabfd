#pragma once
// A developer's way into building mode before the building apps exist: with the debug switch
// on, F8 (or enterOnStart, once the café is built) opens building mode with the kind named by
// `kind`, on the tool its category uses (kitchen pieces, farm rectangles, single pieces). With
// pointerCell set, a scripted pointer stands over that cell, so a headless screenshot shows the
// preview's verdict there. placeOnStart sets up pieces ("kind@x,y") as soon as the café is built,
// for runs that need a café able to open. With `tile` set (a style's asset name, in colour
// variant tileColor) the painting tool opens instead, with tileCopy the eyedropper; dragCells
// ([x0, y0, x1, y1]) drags the scripted pointer from one cell to the other and holds it there (a
// preview to look at) or, with releaseDrag, lets go (the rectangle is bought). A `mode` other than
// Create (a BuildingMode name, such as "Move") opens that tool instead of building `kind`; with
// pressCell set the scripted pointer first presses there (a move tool picks up the piece) and then
// goes on to pointerCell.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"

namespace Grid {
class GridSystem;
}

namespace System {

class BuildingDebug : public zeve::Behaviour {
 public:
  std::string kind = "101_Table_Round";  // furniture asset name
  bool enterOnStart = false;
  std::vector<int> pointerCell;  // [x, y]; empty: the real pointer
  std::vector<std::string> placeOnStart;  // "101_Table_Round@4,1"
  std::string tile;                       // tile style asset name; empty: build `kind`
  int tileColor = 0;
  bool tileCopy = false;
  std::vector<int> dragCells;  // [x0, y0, x1, y1]; empty: no drag
  bool releaseDrag = false;
  std::string mode = "Create";  // the BuildingMode to open
  std::vector<int> pressCell;   // [x, y]; empty: no press
  // Right after placeOnStart: the door on useDoorCell is used once (it opens), the piece on
  // removeCell is removed without refund (its remove effect plays), so a screenshot a few frames
  // later shows them in motion.
  std::vector<int> useDoorCell, removeCell;
  // Closes an open café before entering, as the building apps ask the player to: the tools place
  // nothing while it is open.
  bool closeCafe = false;
  ZEVE_FIELDS(kind, enterOnStart, pointerCell, placeOnStart, tile, tileColor, tileCopy, dragCells, releaseDrag, mode, pressCell,
              useDoorCell, removeCell, closeCafe)

  void Update() override;
  // Opens building mode with `kind`; false (logged) when the kind or its template is unknown.
  bool Enter();
  // Sets one piece up on a cell and registers it; false (logged) for an unknown kind or cell.
  static bool Place(const std::string& kindName, int x, int y);

 private:
  void ActOnPlacedPieces(Grid::GridSystem& grid);
  bool EnterTile();
  // One step of the scripted drag per frame, so each event reaches the tool before the next.
  void StepDrag();
  int dragStep_ = 0;
  bool entered_ = false;
  bool tried_ = false;  // enterOnStart tries once
  bool placed_ = false;
  bool keyWasDown_ = false;
  int pressStep_ = 0;  // 0: pointer to pressCell, 1: press there, 2: on to pointerCell
};

}  // namespace System

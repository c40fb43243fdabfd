#pragma once
// What the three move tools share: hover to highlight a placed piece, press on it to pick it up
// (a ghost copy follows the pointer, the piece itself is dimmed), release to drop it where the
// ghost is green or give up where it is red. Moving costs nothing. A tool stays active across
// any number of moves; disabling it while carrying leaves the piece where it stood.
#include "Engine/Core/Object.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Building/System/BuildingModule/BuildingModuleBase.h"
#include "Scripts/Building/System/BuildingModule/PlacementRule.h"

namespace System::BuildingModule {

class MoveToolBase : public BuildingModuleBase {
 public:
  // How the move tools differ in manner; each tool sets its own when it is made.
  struct Manner {
    bool locksCameraWhileOpen = true;  // the camera stops panning while the tool is enabled (not only while carrying)
    bool deniesEmptyRelease = false;   // a release with nothing carried is refused with the deny sound
    bool keepsColour = true;           // the ghost shows the piece's colour variant (farm items have one look)
    bool pressNeedsHighlight = false;  // a press with nothing highlighted is ignored altogether
  };
  const Manner manner;

  Grid::GridPosition oldGridPosition{-1, -1};  // the cell last hovered
  zeve::Ref<Furniture::BaseClass::FurnitureBase> oldFurniture;  // the highlighted piece
  bool isOpen = false;
  bool isClick = false;  // a press began while the tool was active

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LeftClickMouseOnPerformed(const zeve::InputActionContext& context) override;

  // The piece being carried, or null.
  Furniture::BaseClass::FurnitureBase* Carried() const;

 protected:
  explicit MoveToolBase(Manner manner_) : manner(manner_) {}

  // --- what differs per tool ---
  // The zone whose cells the tool hovers and picks from.
  virtual bool IsToolCell(const Grid::GridCellData& cell) const = 0;
  // The piece the tool would pick up at a cell (null: none).
  virtual Furniture::BaseClass::FurnitureBase* PieceAt(const Grid::GridCellData& cell) const;
  // False for cells the tool never picks from (the highlight goes off).
  virtual bool CanHover(const Grid::GridCellData& /*cell*/) const { return true; }
  virtual void Highlight(Furniture::BaseClass::FurnitureBase& piece);
  virtual void Unhighlight(Furniture::BaseClass::FurnitureBase& piece) { piece.CloseSelect(); }
  // Picks the highlighted piece at the cell up; the plain carry unless a tool says otherwise.
  virtual void PickUp(Furniture::BaseClass::FurnitureBase& piece, Grid::GridCellData& cell);
  // The drop evaluation while carrying.
  virtual void EvaluateDrop() = 0;
  // A green release: the piece goes to the cell.
  virtual void Drop(Grid::GridCellData& cell);
  // A red release: "Can't build", the deny sound, the highlight off and the piece put back.
  virtual void RefuseDrop();
  // A red release, or the tool closing: the carried piece stays where it stood.
  virtual void PutBack();
  // Forgets the highlighted piece (its outline goes off).
  virtual void ClearHighlight();

  // --- shared steps ---
  void Hover();
  // The plain pick-up: the ghost, coloured as the piece unless told otherwise, the piece dimmed.
  Furniture::BaseClass::FurnitureBase* Carry(Furniture::BaseClass::FurnitureBase& piece, bool withColour);
  // After any pick-up: the camera stays put, and the first hover after the drop highlights anew.
  void AfterPickUp();
  // The plain drop: the piece leaves its cells for the new ones.
  void Settle(Furniture::BaseClass::FurnitureBase& piece, Grid::GridCellData& cell, bool deleteSelect);
  // The piece's place sound and the interface's.
  static void PlayPlaceSound(const Furniture::BaseClass::FurnitureBase& piece);
  void DestroyGhost();
  // The cell under the pointer, into BuildingSystem::currentGridCellData; null off the grid.
  Grid::GridCellData* PointerCell();
  // The cell the last drop verdict is about.
  Grid::GridCellData* VerdictCell();
  static void SetCanMoveCam(bool value);
};

}  // namespace System::BuildingModule

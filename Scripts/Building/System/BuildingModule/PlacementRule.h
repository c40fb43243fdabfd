#pragma once
// The rule that decides, each time the pointer enters another cell, whether the preview may
// stand there: the row test by the piece's grid type, the piece's own anchor test, the zone test
// and every footprint cell's test. The verdict goes to BuildingSystem::canPlaceBuilding and the
// preview's frame (green or red); every refusal's reason goes to DebugBuilding.
//
// The move tools run it with isCheckBuilding false and the pieces they carry in `moving`: a
// footprint cell held by one of those counts as free, any other building refuses.
#include <string>
#include <vector>

class BuildingSystem;
namespace Grid {
class GridCellData;
}
namespace Furniture::BaseClass {
class FurnitureBase;
}

namespace System::BuildingModule {

// The kitchen's first and last column, from the zone presets; false without them.
bool KitchenEdges(int& first, int& last);

// Farm: no row test; the piece stands on farm floor cells.
enum class PlacementTool { Normal, Kitchen, Farm };

// Built with named fields: PlacementRule{.tool = PlacementTool::Kitchen, .isCheckBuilding = false}.
struct PlacementRule {
  PlacementTool tool = PlacementTool::Normal;
  bool isCheckBuilding = true;  // new pieces: a cell holding a building refuses
  bool raisePreview = false;    // the normal tool draws its preview in front
  // A piece being moved, and the pieces it carries along (a table's chairs): their cells are free.
  std::vector<const Furniture::BaseClass::FurnitureBase*> moving{};
  bool skipAnchorTest = false;  // doors are dropped without the anchor test

  // Runs the rule for the cell under the pointer; does nothing while the pointer stays in the
  // cell last evaluated.
  void Evaluate(BuildingSystem& building) const;

  // The steps of Evaluate, for tools that judge more in between.
  // The cell under the pointer when it is another than the last evaluated, with the preview moved
  // onto it and shown (verdict reset to refused); null when there is nothing new to judge.
  Grid::GridCellData* Enter(BuildingSystem& building) const;
  // The row, anchor and zone tests; false (red) at the first refusal.
  bool Judge(BuildingSystem& building, Grid::GridCellData& cell) const;
  // Every footprint cell; false (red) at the first refusal.
  bool JudgeFootprint(BuildingSystem& building, Grid::GridCellData& cell) const;
  // "Can Place Building": the verdict and the preview turn green.
  static void Accept(BuildingSystem& building);
  // The preview turns red with the reason logged (when there is one).
  static void Refuse(BuildingSystem& building, const std::string& why);
  bool IsMoving(const Furniture::BaseClass::FurnitureBase* piece) const;
};

}  // namespace System::BuildingModule

#pragma once
// The rule that decides, each time the pointer enters another cell, whether the preview may
// stand there: the row test by the piece's grid type, the piece's own anchor test, the zone test
// and every footprint cell's test. The verdict goes to BuildingSystem::canPlaceBuilding and the
// preview's frame (green or red); every refusal's reason goes to DebugBuilding.
class BuildingSystem;

namespace System::BuildingModule {

enum class PlacementTool { Normal, Kitchen };

struct PlacementRule {
  PlacementTool tool = PlacementTool::Normal;
  bool isCheckBuilding = true;  // new pieces: a cell holding a building refuses
  bool raisePreview = false;    // the normal tool draws its preview in front

  // Runs the rule for the cell under the pointer; does nothing while the pointer stays in the
  // cell last evaluated.
  void Evaluate(BuildingSystem& building) const;
};

}  // namespace System::BuildingModule

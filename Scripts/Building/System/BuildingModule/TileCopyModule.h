#pragma once
// The eyedropper of the zone app: a marker follows the hovered cell, and a press hands that cell
// to the zone app, which picks the cell's style with the cell's colour and opens the painting
// tool with it. Farm cells keep the marker where it was.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Building/System/BuildingModule/BuildingModuleBase.h"

namespace System::BuildingModule {

class TileCopyModule : public BuildingModuleBase {
 public:
  zeve::SceneRef<zeve::SpriteRenderer> gridPreviewTransform;  // designer: the marker square
  ZEVE_FIELDS(gridPreviewTransform)

  Grid::GridPosition oldGridPosition{-1, -1};  // the hovered cell

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LeftClickMouseOnPerformed(const zeve::InputActionContext& context) override;

 private:
  void SetMarker(bool shown);
};

}  // namespace System::BuildingModule

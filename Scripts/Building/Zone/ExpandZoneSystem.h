#pragma once
// ExpandZoneSystem: widens a zone by whole columns (the grid is rebuilt, the camera and the
// characters follow) and lays the scenery around the café's width: the land at its left edge,
// the fence and the stretched backgrounds.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Building/Zone/ShopZone.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Grid {
class GridSystem;
}
namespace Zone::Data {
class ZoneSystem;
}

namespace Zone {

class ExpandZoneSystem : public Singleton<ExpandZoneSystem> {
 public:
  static constexpr float DistanceBetweenBlankAndEdge = 0.24f;  // half a cell

  zeve::SceneRef<Grid::GridSystem> gridSystem;
  zeve::SceneRef<Zone::Data::ZoneSystem> zoneSystem;
  zeve::SceneRef<zeve::SpriteRenderer> landLeft;
  zeve::SceneRef<zeve::SpriteRenderer> fence;
  zeve::SceneRef<zeve::SpriteRenderer> landRight;
  zeve::SceneRef<zeve::SpriteRenderer> weatherFilter;
  zeve::SceneRef<zeve::SpriteRenderer> frontBackground;
  zeve::SceneRef<zeve::SpriteRenderer> frontTransitionBackground;
  zeve::SceneRef<zeve::SpriteRenderer> rearBackground;
  zeve::SceneRef<zeve::SpriteRenderer> rearTransitionBackground;
  int currentX = 0;  // columns after the last change
  ZEVE_FIELDS(gridSystem, zoneSystem, landLeft, fence, landRight, weatherFilter, frontBackground,
              frontTransitionBackground, rearBackground, rearTransitionBackground)

  void Start() override;

  // Widens the zone of that kind by amountOfExpand columns (payment is the caller's); nothing
  // while the café is open.
  void ExpandZone(ShopZone shopZone, int amountOfExpand);
  // After a layout is loaded: tiles, paths, scenery and camera range follow the loaded café.
  void UpdateZoneFromSave();
  // Lays the land, the fence and the backgrounds around the grid's current width.
  void UpdateBlankAndBackGround();

 private:
  // Employees and customers follow the columns their cells moved by.
  static void MoveCharacters(int columns);
};

}  // namespace Zone

#pragma once
// AIMove: the path follower of customers and employees. On top of the engine's walking it keeps
// the grid told which cell the character stands in (each follower is registered in one cell),
// leaves the old-grid marker on each cell it leaves, re-sorts the character's layers when it
// changes row and, for an employee, turns the walk-in-water look on over water-animal stables.
// With movement off it stands still and none of that runs: registration, marker and layers stay
// as they were, whatever else moves the character. A character put away (disabled) leaves its
// cell's registry, so a pooled character is never counted on a cell it no longer stands on.
#include <climits>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Path/PathAgent.h"
#include "Scripts/Building/Grid/GridPosition.h"

class CharacterAnimation;
class CharacterWorkBehavior;

class AIMove : public zeve::Path::PathAgent {
 public:
  bool isEndOfPath = false;  // reached the target; cleared when another destination is set
  zeve::SceneRef<CharacterAnimation> characterAnimation;
  zeve::SceneRef<zeve::GameObject> oldGridTransform;
  ZEVE_FIELDS_WITH_BASE(zeve::Path::PathAgent, characterAnimation, oldGridTransform)

  bool hasGridPosition = false;             // false: the blank record, on no cell of the grid
  Grid::GridPosition currentGridPosition;   // the cell the follower is registered in
  int gridSorting = INT_MIN;                // the row whose layers the character carries
  zeve::Ref<CharacterWorkBehavior> characterWorkBehavior;  // set for employees

  void Update() override;
  void OnDisable() override;

  // The cell under the follower holds more than one registered follower; false off the grid.
  bool CheckIsHaveTwoAiInGrid() const;
  void SetShadowSpriteRenderer(bool shown);
  // Ends an employee's walk-in-water look; nothing for a customer.
  void CloseWaterEffect();

 protected:
  void OnTargetReached() override { isEndOfPath = true; }
  void OnDestinationChanged() override { isEndOfPath = false; }

 private:
  void LeaveCell();
};

#pragma once
// The ingredient card opened over an ingredient slot: the stock of the raw ingredient (amount
// and, for a farm product, its growing time, or the endless mark) and, for a processed
// ingredient, what it is and the station that makes it, tinted for whether that station stands
// in the kitchen. The backdrop takes one layout per kind.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Tessarets/FoodData/IngredientManageSO.h"

namespace zeve {
class Image;
class RectTransform;
class Text;
}  // namespace zeve
class BaseIngredientData;
class IngredientData;

class HoldIngredientInDescription : public zeve::Behaviour {
 public:
  zeve::DataAssetRef<IngredientManageSO> ingredientManage;
  zeve::SceneRef<zeve::RectTransform> holdIngredientPanel, background;
  zeve::Vector2 storagePosition, storageSize, processPosition, processSize;
  zeve::Vector2 storageIngredientXPosition;  // x of the stock icon: raw, processed
  zeve::SceneRef<zeve::Image> storageIngredientImage;
  zeve::LocalizedString storage;
  zeve::SceneRef<zeve::Text> storageText, storageAmountText, storageIngredientNameText, storageGrowTimeText;
  zeve::SceneRef<zeve::GameObject> infiniteIngredientImage;
  zeve::SceneRef<zeve::GameObject> processedPanel;
  zeve::SceneRef<zeve::Text> processedStationNameText;
  zeve::SceneRef<zeve::Image> processedStationImage, processedIngredientImage;
  zeve::SceneRef<zeve::Text> processedIngredientNameText;
  zeve::Color activeColor{1, 1, 1, 1};
  zeve::Color inactiveColor{155.0f / 255, 155.0f / 255, 155.0f / 255, 1};
  ZEVE_FIELDS(ingredientManage, holdIngredientPanel, background, storagePosition, storageSize, processPosition, processSize,
              storageIngredientXPosition, storageIngredientImage, storage, storageText, storageAmountText,
              storageIngredientNameText, storageGrowTimeText, infiniteIngredientImage, processedPanel,
              processedStationNameText, processedStationImage, processedIngredientImage, processedIngredientNameText,
              activeColor, inactiveColor)

  // Fills the card for the ingredient and shows it with its pivot at `position` (canvas space).
  void SetHoldIngredient(BaseIngredientData* ingredient, zeve::Vector2 position);
  void CloseHoldIngredient();
  bool IsShown();
  // The growing time as the card writes it: "{0}hr:{1}m", "{0}m:{1}s", "{0}s".
  static std::string GetDurationText(float seconds);

 private:
  void SetStorage(IngredientData* raw, float iconX);
};

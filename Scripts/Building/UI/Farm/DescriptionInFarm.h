#pragma once
// The farm app's description panel: the crop or animal under the pointer or being placed, with its
// name, price and size, its picture on a plot, in a stable or in a pond, its product (or, for an
// animal drawn at random, each possible product) with the amount in stock or the player's stars
// for a star reward, and its grow time. While shown, the amounts follow every stock change.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Building/UI/ProductImageAndAmount.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace zeve {
class Image;
class Text;
}  // namespace zeve

namespace UI::Farm {

class DescriptionInFarm : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> plotImage;
  const zeve::Sprite* plantPlotSprite = nullptr;
  const zeve::Sprite* animalStableSprite = nullptr;
  zeve::SceneRef<zeve::GameObject> waterPond;
  zeve::SceneRef<zeve::Image> frontImage, backImage;
  zeve::SceneRef<zeve::Text> furnitureNameText, costText, sizeText;
  zeve::SceneRef<zeve::GameObject> oneProductPanel;
  ProductImageAndAmount productImage;
  zeve::SceneRef<zeve::GameObject> manyProductPanel;
  std::vector<ProductImageAndAmount> productImageList;
  const zeve::Sprite* starSprite = nullptr;
  zeve::SceneRef<zeve::Text> growDurationText;
  ZEVE_FIELDS(plotImage, plantPlotSprite, animalStableSprite, waterPond, frontImage, backImage, furnitureNameText,
              costText, sizeText, oneProductPanel, productImage, manyProductPanel, productImageList, starSprite,
              growDurationText)

  zeve::Ref<Furniture::BaseClass::FurnitureBase> furnitureBase;                 // the template described
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO> furnitureBaseSo;  // the kind described

  void OnEnable() override;
  void OnDisable() override;

  void SetDescription(Furniture::BaseClass::FurnitureBase* furniture, Tessarets::FurnitureData::FurnitureBaseSO* furnitureSo);
  // Rewrites only the amounts (stock, stars) of the kind described.
  void SetIngredientAmount();
  void Show(bool shown);

  // The picture `index` of the kind; null, logged once per kind and index, when it has none.
  const zeve::Sprite* SpriteAt(const Tessarets::FurnitureData::FurnitureBaseSO& kind, int index);

 private:
  void SetProduct(ProductImageAndAmount& slot, const zeve::Sprite* picture, int amount);
  zeve::Subscription stock_, stars_;
  std::set<std::pair<std::string, int>> reported_;
};

}  // namespace UI::Farm

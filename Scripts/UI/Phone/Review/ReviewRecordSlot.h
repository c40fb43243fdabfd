#pragma once
// One row of the review app: the dish on its plate, the reviewer's figure on a backdrop, name,
// date, words and stars, and for a viewer's review a button that removes it from the list.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

class CustomButton;
class CharacterDataSO;

class ReviewRecordSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> bigFoodImage, bigFoodBackgroundImage;
  zeve::SceneRef<zeve::Text> customerNameText, dateText, reviewText;
  zeve::SceneRef<zeve::Image> customerImage, customerBackgroundImage, backgroundImage;
  std::vector<zeve::SceneRef<zeve::Image>> starImageList;
  zeve::SceneRef<CustomButton> removeButton;
  ZEVE_FIELDS(bigFoodImage, bigFoodBackgroundImage, customerNameText, dateText, reviewText, customerImage,
              customerBackgroundImage, backgroundImage, starImageList, removeButton)

  CharacterDataSO* characterData = nullptr;  // whose figure the row shows
};

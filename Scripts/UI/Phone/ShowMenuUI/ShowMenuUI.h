#pragma once
// The dishes overview: the dishes of one collection as a fixed grid of pictures beside their
// names, each with its level in stars, a counter of those on sale, and a button over to the
// menu app. It lists locked dishes too, so the phone's grid does not offer it.
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/UI/Base/UIBase.h"

namespace zeve {
class Text;
}
class CustomButton;
class MenuData;
class ShowMenuButton;

class ShowMenuUI : public UI::UIApp {
 public:
  std::string panelTemplate;  // Data/Templates/<name>.json; empty: the panel is in the scene
  std::vector<zeve::SceneRef<ShowMenuButton>> buttonList;
  zeve::DataAssetRef<MenuCollection> menuForSell;  // empty: the menu manager's catalogue
  std::vector<zeve::SceneRef<zeve::Text>> menuTextList;
  zeve::SceneRef<zeve::Text> limitText;
  zeve::Color availableLimitColor{0.36f, 0.23f, 0.16f, 1}, redLimitText{0.85f, 0.2f, 0.2f, 1};
  zeve::SceneRef<CustomButton> manageMenuButton;
  ZEVE_FIELDS_WITH_BASE(UI::UIApp, panelTemplate, buttonList, menuForSell, menuTextList, limitText, availableLimitColor, redLimitText,
                        manageMenuButton)

  std::vector<MenuData*> menuDataList;

  void Awake() override;
  void Start() override;
  void OpenUI() override;
  void CloseUI() override { CloseApp(); }
  void SetButtonFromFood();
  // "on sale / shown" of the dishes listed, red while none is on sale.
  void SetLimitText();
  void OpenManageMenuUI();

 private:
  bool bound_ = false;
};

#pragma once
// IndexUI: the collection book, the phone app that shows everything the café can collect, tab by
// tab (dishes, crops and animals, stations, furniture, tile styles, outfit parts), each tab's
// entries page by page with the unlocked count above them, and a detail panel beside the list.
// It only reads game data, except that a colour picked on the panel becomes the kind's colour.
//
// Opening loads every outfit part's pictures for the book; closing, also while that load runs,
// gives each back once.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/UI/Base/UIBase.h"

namespace zeve {
class Text;
}  // namespace zeve
namespace Tessarets::EmployeeData {
class EmployeeAnimationPartData;
}
class CustomButton;

namespace UI::Index {

class IndexTypePageButton;
class DescriptionInIndex;

class IndexUI : public UIApp {
 public:
  std::vector<zeve::SceneRef<IndexTypePageButton>> indexTypePageList;  // the tabs in order
  zeve::SceneRef<DescriptionInIndex> description;
  zeve::SceneRef<zeve::Text> titleText, limitText, pageAmountText;
  zeve::SceneRef<CustomButton> previousPageButton, nextPageButton, previousMaxPageButton, nextMaxPageButton;
  zeve::Color lockButtonColor{0.35f, 0.35f, 0.35f, 1};
  zeve::Vector2 hoverOffset{0, 40};
  ZEVE_FIELDS_WITH_BASE(UIApp, indexTypePageList, description, titleText, limitText, pageAmountText,
                        previousPageButton, nextPageButton, previousMaxPageButton, nextMaxPageButton,
                        lockButtonColor, hoverOffset)

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OpenUI() override;
  void CloseUI() override;
  void CloseAllPage();
  void HoldTypeButton(const std::string& text, CustomButton* holdTarget);
  void ExitHoldTypeButton();
  void LoadAssets(std::function<void(bool)> onLoadComplete) override;
  void UnloadAssets() override;

  IndexTypePageButton* Tab(size_t i);
  // The open tab; null while the book is closed.
  IndexTypePageButton* OpenTab();
  DescriptionInIndex* Description();
  // The tabs that started (a tab without entry buttons is refused at start).
  bool IsTabUsable(const IndexTypePageButton* tab) const;

 private:
  void StartTabs();
  bool started_ = false;
  int pendingLoads_ = 0;
  std::vector<Tessarets::EmployeeData::EmployeeAnimationPartData*> heldParts_;  // loaded for the book
};

}  // namespace UI::Index

#pragma once
// The on-stream command overlay: a free panel the streamer shows on stream so that viewers can
// read the words to type: the characters to join as, the dishes to order (in English, as the
// chat matches them), how to write a review, the emotes and the café's quests. Five tabs; those
// marked as looping take turns on a timer, each staying for its own wait (the lists: each page
// once). A looping tab with nothing to show is passed over. The streamer drags it by its header
// and scales it in steps.
#include <array>
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/FieldsWide.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/UI/Base/UIBase.h"

namespace zeve {
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace zeve
class CustomButton;
class StreamCommandLoopingList;
class JoinStreamCommandLoopingScrollRect;
class MenuStreamCommandLoopingScrollRect;
class EmoteStreamCommandLoopingScrollRect;

enum class StreamCommandPage { Join = 0, Menu = 1, Review = 2, Emote = 3, Quest = 4 };

struct TypeButtonAndTab {
  zeve::SceneRef<CustomButton> typeButton;
  zeve::SceneRef<zeve::Image> typeButtonImage;
  zeve::SceneRef<zeve::GameObject> tabObject;
  zeve::SceneRef<zeve::Toggle> toggle;
  bool isLoop = true;
  float waitDuration = 0;  // computed for the lists, designer data for Review and Quest
  zeve::SceneRef<zeve::RectTransform> tabRectTransform;
};
template <class BasicJsonType>
void from_json(const BasicJsonType& j, TypeButtonAndTab& t) {
  auto path = [&](const char* key, auto& ref) {
    if (auto it = j.find(key); it != j.end()) from_json(*it, ref);
  };
  path("typeButton", t.typeButton);
  path("typeButtonImage", t.typeButtonImage);
  path("tabObject", t.tabObject);
  path("toggle", t.toggle);
  path("tabRectTransform", t.tabRectTransform);
  t.isLoop = j.value("isLoop", t.isLoop);
  t.waitDuration = j.value("waitDuration", t.waitDuration);
}

class StreamCommandUI : public UI::UIApp {
 public:
  std::string panelTemplate;  // interface template of the panel; empty: it is in the scene
  zeve::SceneRef<zeve::RectTransform> panelRect;
  zeve::SceneRef<JoinStreamCommandLoopingScrollRect> joinStreamCommand;
  zeve::SceneRef<MenuStreamCommandLoopingScrollRect> menuStreamCommand;
  zeve::SceneRef<EmoteStreamCommandLoopingScrollRect> emoteStreamCommand;
  TypeButtonAndTab joinTab, menuTab, reviewTab, emoteTab, questTab;
  zeve::SceneRef<zeve::RectTransform> filledImageRectTransform;
  zeve::SceneRef<zeve::Image> filledImage;
  const zeve::Sprite* loopTabSprite = nullptr;
  const zeve::Sprite* nonLoopTabSprite = nullptr;
  float afterClickDuration = 5;
  zeve::Vector2 startAnchoredPosition{0, 0};
  float sizeRatio = 0.25f;
  zeve::Vector2 sizeLimit{0.5f, 2};  // smallest and largest scale
  zeve::SceneRef<CustomButton> increaseButton, decreaseButton;
  // The review page: its line with "{0}" for the review command as the chat takes it.
  zeve::SceneRef<zeve::Text> reviewText;
  zeve::LocalizedString reviewLine;
  ZEVE_FIELDS_2((panelTemplate, panelRect, joinStreamCommand, menuStreamCommand, emoteStreamCommand, joinTab, menuTab, reviewTab,
                 emoteTab, questTab, filledImageRectTransform, filledImage, loopTabSprite, nonLoopTabSprite),
                (afterClickDuration, startAnchoredPosition, sizeRatio, sizeLimit, increaseButton, decreaseButton,
                 reviewText, reviewLine, uiName, uiSprite, canvasGroup, panel))

  StreamCommandPage currentPage = StreamCommandPage::Join;
  bool isCanMove = false;
  float waitDuration = 0, waitTimer = 0;
  bool isWaitTiming = false;
  float afterClickTimer = 0;
  bool isAfterClickTiming = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OpenUI() override;
  void CloseUI() override;

  void ClickOpenJoinTab() { OpenTab(StreamCommandPage::Join); }
  void ClickOpenMenuTab() { OpenTab(StreamCommandPage::Menu); }
  void ClickOpenReviewTab() { OpenTab(StreamCommandPage::Review); }
  void ClickOpenEmoteTab() { OpenTab(StreamCommandPage::Emote); }
  void ClickOpenQuestTab() { OpenTab(StreamCommandPage::Quest); }
  void OpenTab(StreamCommandPage page);
  void OnToggleValueChanged(bool value, TypeButtonAndTab& tab);
  void SetDelayAfterClick();
  void IncreasePanelSize();
  void DecreasePanelSize();

  TypeButtonAndTab& Tab(StreamCommandPage page);
  // Whether a tab has anything to show: a list with an item, a page with a wait.
  bool HasContent(StreamCommandPage page);
  bool CheckIsCanMove();
  // The next looping tab with content after the current one, cyclically; the current one when none.
  StreamCommandPage NextLoopingPage();
  float Fill() const { return waitDuration > 0 ? waitTimer / waitDuration : 0; }
  // The review command as viewers type it: the prefix and the name the command table binds to
  // SetReview; empty without one.
  static std::string ReviewCommand();
  void ShowReviewLine();

 private:
  StreamCommandLoopingList* ListOf(StreamCommandPage page);
  void SetUp();
  void NextPageTimer(float dt);
  void ShowTabBar(bool shown);
  bool setUp_ = false;
  zeve::Subscription languageChanged_;
};

#pragma once
// The HUD's tip jar: its picture follows how full it is (stages 0 to 3 by the inventory's tip
// thresholds), each stage with its sound and the audio state of group "qlry_tip"; at stage 3
// the animated jar plays. Clicking a jar with tips in it collects them.
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"

class CustomButton;

class TipJarUI : public zeve::Behaviour {
 public:
  static constexpr const char* kStateGroup = "qlry_tip";

  zeve::SceneRef<CustomButton> button;
  zeve::SceneRef<zeve::Image> firstStageImage;        // stages 0 to 2
  zeve::SceneRef<zeve::ClipPlayer> lastStageImage;    // the animated jar of stage 3
  std::vector<const zeve::Sprite*> stageSpriteList;  // pictures of stages 0, 1, 2
  const zeve::Clip* lastStageAnimation = nullptr;
  ZEVE_FIELDS(button, firstStageImage, lastStageImage, stageSpriteList, lastStageAnimation)

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetButton(bool withSound);
  void OnClick();
  // Stage-0 picture, not clickable, still image shown; the audio state is left alone.
  void ResetTipJar();
  int stage() const { return stage_; }

 private:
  void ShowStill(int stage);
  zeve::Ref<zeve::Behaviour> manager_;
  zeve::Action<bool>::Token tipToken_ = 0;
  bool bound_ = false;
  int stage_ = 0;
};

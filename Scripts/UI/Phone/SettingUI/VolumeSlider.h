#pragma once
// The two row types of the settings app. VolumeSlider: a slider and its mute icon bound to one
// volume channel (a bus or an ambience layer). LanguageButton: one row of the language page.
#include <functional>
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/JsonMacros.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Audio/AmbientSound.h"
#include "Scripts/Audio/SoundType.h"

namespace zeve {
class Image;
class Slider;
class Text;
}  // namespace zeve
class CustomButton;

namespace UI::Setting {

// A plain designer record; its paths are resolved from the object that holds it.
class VolumeSlider {
 public:
  zeve::SceneRef<zeve::Slider> slider;  // 0 to 100
  zeve::SceneRef<CustomButton> button;  // the mute icon
  zeve::SceneRef<zeve::Image> buttonImage;
  const zeve::Sprite* volumeOnSprite = nullptr;
  const zeve::Sprite* volumeOffSprite = nullptr;

  // The slider takes the channel's stored volume without a sound or a write, then its changes
  // and the icon's clicks go to the volume manager. Once per record.
  void SettingVolume(const zeve::Component& owner, SoundType soundType);
  void SettingVolume(const zeve::Component& owner, AmbientSound ambientSound);
  // The stored volume again, quietly (the volume manager may have started after the binding).
  void Refresh();
  // The icon follows the slider: off at 0, on above.
  void UpdateIcon();

  bool bound() const { return owner_ != nullptr; }

 private:
  void Bind(const zeve::Component& owner, std::function<float()> stored, std::function<void(float)> set,
            std::function<void(const std::function<void(float)>&)> mute);
  const zeve::Component* owner_ = nullptr;
  std::function<float()> stored_;
  zeve::Subscription changed_, clicked_;
};

ZEVE_JSON_TYPE_WITH_DEFAULT(VolumeSlider, slider, button, buttonImage, volumeOnSprite, volumeOffSprite)

struct LanguageGroup {
  std::string languageName;  // shown on the row, in its own script
  std::string languageCode;  // a code of the localisation table
};
ZEVE_JSON_TYPE_WITH_DEFAULT(LanguageGroup, languageName, languageCode)

class LanguageButton : public zeve::Behaviour {
 public:
  LanguageGroup languageGroup;
  zeve::SceneRef<zeve::Text> languageNameText;
  zeve::SceneRef<CustomButton> button;  // the row's click
  ZEVE_FIELDS(languageGroup, languageNameText, button)

  std::function<void()> onLanguageChanged;

  void Awake() override;
  void SetLanguage(const std::string& languageName, const std::string& languageCode, std::function<void()> onClick);
  // The language changes first, then the owner refreshes its rows.
  void ChangeLanguage();
  void SetInteractable(bool value);
  bool IsInteractable();

 private:
  void BindClick();
  zeve::Subscription click_;
};

}  // namespace UI::Setting

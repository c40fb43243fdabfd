/*
 * Connects a volume slider and its mute icon to one channel of the volume manager, and gives a
 * language row its click. Both SettingVolume overloads wrap their channel in three callbacks
 * (read, write, mute) and hand them to Bind, so the rest of the record needs no knowledge of the
 * channel's type. Slider changes then flow to the manager and on to the icon, while Refresh brings
 * the stored level back the other way. A language row switches the localisation first and then
 * calls its owner back.
 */
#include "Scripts/UI/Phone/SettingUI/VolumeSlider.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Scripts/Audio/SonavoVolume.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

namespace UI::Setting {

ZEVE_REGISTER_COMPONENT(LanguageButton);

void VolumeSlider::SettingVolume(const zeve::Component& owner, SoundType soundType) {
  // The manager is looked up on each call and not captured, so binding before it exists is
  // allowed: the level reads as 0 until Refresh is called with a manager present.
  Bind(
      owner, [soundType] { return SonavoVolume::Instance ? SonavoVolume::Instance->GetVolume(soundType) : 0.0f; },
      [soundType](float v) {
        if (SonavoVolume* volume = SonavoVolume::Instance) volume->SetVolume(soundType, v);
      },
      [soundType](const std::function<void(float)>& move) {
        if (SonavoVolume* volume = SonavoVolume::Instance) volume->SetMute(soundType, move);
      });
}

void VolumeSlider::SettingVolume(const zeve::Component& owner, AmbientSound ambientSound) {
  Bind(
      owner, [ambientSound] { return SonavoVolume::Instance ? SonavoVolume::Instance->GetVolume(ambientSound) : 0.0f; },
      [ambientSound](float v) {
        if (SonavoVolume* volume = SonavoVolume::Instance) volume->SetVolume(ambientSound, v);
      },
      [ambientSound](const std::function<void(float)>& move) {
        if (SonavoVolume* volume = SonavoVolume::Instance) volume->SetMute(ambientSound, move);
      });
}

void VolumeSlider::Bind(const zeve::Component& owner, std::function<float()> stored, std::function<void(float)> set,
                        std::function<void(const std::function<void(float)>&)> mute) {
  // The first binding wins: a later call returns before it can replace the channel or subscribe
  // twice. The handlers below capture this, so a bound record has to stay at the same address, and
  // its owner has to outlive it.
  if (owner_) return;
  owner_ = &owner;
  stored_ = std::move(stored);
  zeve::Slider* s = slider.empty() ? nullptr : slider.Get(owner);
  // Before any handler: showing the stored level is not a change.
  Refresh();
  if (s)
    changed_ = s->onValueChanged.Subscribe([this, set = std::move(set)](float v) {
      set(v);
      UpdateIcon();
    });
  if (CustomButton* b = button.empty() ? nullptr : button.Get(owner))
    clicked_ = b->onClick.Subscribe([this, mute = std::move(mute)] {
      zeve::Slider* target = slider.get();
      // SetValue is used here, not the quiet setter, so a level moved by muting takes the same
      // onValueChanged path as a drag.
      mute([target](float v) {
        if (target) target->SetValue(v);
      });
      UpdateIcon();
    });
}

void VolumeSlider::Refresh() {
  if (!owner_) return;
  if (zeve::Slider* s = slider.empty() ? nullptr : slider.Get(*owner_); s && stored_) s->SetValueWithoutNotify(stored_());
  UpdateIcon();
}

void VolumeSlider::UpdateIcon() {
  if (!owner_) return;
  zeve::Slider* s = slider.empty() ? nullptr : slider.Get(*owner_);
  zeve::Image* icon = buttonImage.empty() ? nullptr : buttonImage.Get(*owner_);
  if (!icon) return;
  // A slider that can't be found counts as silent. A value of 0 gives the off sprite, 0.5 the on
  // sprite.
  const bool silent = !s || s->value() <= 0;
  icon->SetSprite(silent ? volumeOffSprite : volumeOnSprite);
}

void LanguageButton::Awake() { BindClick(); }

// A row made under a hidden page wakes only when the page first shows: its owner binds it first.
void LanguageButton::BindClick() {
  // The subscription itself is the guard: if no button was found it stays empty, and the next call
  // tries again.
  if (click_) return;
  if (CustomButton* b = button.empty() ? nullptr : button.Get(*this))
    click_ = b->onClick.Subscribe([this] { ChangeLanguage(); });
}

void LanguageButton::SetLanguage(const std::string& languageName, const std::string& languageCode,
                                 std::function<void()> onClick) {
  languageGroup.languageName = languageName;
  languageGroup.languageCode = languageCode;
  if (zeve::Text* t = languageNameText.empty() ? nullptr : languageNameText.Get(*this)) t->SetText(languageName);
  onLanguageChanged = std::move(onClick);
  BindClick();
}

void LanguageButton::ChangeLanguage() {
  if (!zeve::Localization::SetLanguage(languageGroup.languageCode))
    zeve::Log::Error("[SettingUI]No texts in " + languageGroup.languageCode);
  else
    zeve::Log::Info("[SettingUI]Language " + languageGroup.languageCode);
  // The callback runs after a failed switch too, so the owner's rows are refreshed in either case.
  if (onLanguageChanged) onLanguageChanged();
}

void LanguageButton::SetInteractable(bool value) {
  if (CustomButton* b = button.empty() ? nullptr : button.Get(*this)) b->SetInteractable(value);
}

bool LanguageButton::IsInteractable() {
  CustomButton* b = button.empty() ? nullptr : button.Get(*this);
  return b && b->IsInteractable();
}

}  // namespace UI::Setting

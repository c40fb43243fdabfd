#pragma once
// The zone expansion window: one button per zone with its level, and the upgrade button with the
// price of the chosen zone's next step (the power rule of the inventory asset). A step is bought
// only while the café is really closed: otherwise the window asks to close it and buys nothing.
// The world's expansion signs open it through the phone.
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Building/Zone/ShopZone.h"
#include "Scripts/UI/Base/UIBase.h"

namespace zeve {
class Text;
}
namespace Zone {
class ExpandZoneSystem;
}
class ConfirmWindowUI;
class CustomButton;
class ExpandZoneUI;

// "{0} ({1} / {2})" with the three parts.
std::string ExpandZoneLabel(const std::string& format, const std::string& name, int level, int maxLevel);

class ExpandZoneButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> customButton;
  zeve::SceneRef<ExpandZoneUI> expandZoneUI;
  zeve::SceneRef<zeve::Text> zoneNameText;
  zeve::LocalizedString zoneNameTerm;
  Zone::ShopZone shopZone = Zone::ShopZone::Diner;
  ZEVE_FIELDS(customButton, expandZoneUI, zoneNameText, zoneNameTerm, shopZone)

  void Start() override;
  void SetButton();
  void ClickZoneToExpand();
  CustomButton* Button();
  // Its window; the one it sits in unless set.
  ExpandZoneUI* Window();

 private:
  bool bound_ = false;
};

class ExpandZoneUI : public UI::UIApp {
 public:
  zeve::SceneRef<ConfirmWindowUI> confirmWindow;  // empty: the phone's
  std::vector<zeve::SceneRef<ExpandZoneButton>> allExpandZoneButtons;
  zeve::SceneRef<CustomButton> upgradeButton;
  zeve::SceneRef<zeve::Text> upgradeText, upgradeCostText;
  zeve::SceneRef<zeve::GameObject> costGroup;
  zeve::SceneRef<Zone::ExpandZoneSystem> expandZoneSystem;  // empty: the scene's
  float pricePowMult = 3.0f;
  zeve::LocalizedString expandString, maxString;  // the upgrade button's labels
  zeve::LocalizedString zoneLabelFormat;          // empty: "{0} ({1} / {2})"
  ZEVE_FIELDS_WITH_BASE(UI::UIApp, confirmWindow, allExpandZoneButtons, upgradeButton, upgradeText, upgradeCostText,
                        costGroup, expandZoneSystem, pricePowMult, expandString, maxString, zoneLabelFormat)

  Zone::ShopZone currentShopZone = Zone::ShopZone::Diner;

  void Start() override;
  void OpenUI() override;
  void CloseUI() override;
  void SetZoneButton();
  void ResetButton();
  void SetUpgradeButton();
  void SetCurrentSelectZone(Zone::ShopZone zone);
  // The upgrade button.
  void ExpandZone();
  void UpdateZoneButton();
  void OpenConfirmWindowToCloseRestaurant();
  // A zone button was pressed (ignored in the tutorial and on a visit).
  void ChooseZone(ExpandZoneButton& pressed);
  std::string ZoneLabelFormat() const;

 private:
  ConfirmWindowUI* ConfirmWindow();
  Zone::ExpandZoneSystem* ExpansionSystem();
  bool bound_ = false;
};

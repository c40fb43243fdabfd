#pragma once
// A small title screen on a save world: the main page, three slot cards, the new-game page
// with its name field and skip toggle, the confirm window, a transition and the managers the
// title reaches (world clicks, the café's name, the location, the interface scale).
#include <nlohmann/json.hpp>

#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Scripts/Camera/CameraZoomForUI.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/Furniture/ClickInteractManager.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/RestaurantName/RestaurantNameManager.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "Scripts/UI/MainMenu/NewGamePageInMainMenu.h"
#include "Scripts/UI/MainMenu/SaveSlot.h"
#include "Scripts/UI/MainMenu/SaveSlotsUI.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Transition/TransitionUI.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

namespace titletest {

struct TitleWorld : savetest::SaveWorld {
  // The save world's own helpers, reached as `w` as when it was a member.
  savetest::SaveWorld& w = *this;
  MainMenuUI* menu = nullptr;
  SaveSlot* slots[3] = {};
  NewGamePageInMainMenu* page = nullptr;
  bool tutorialOffered = false;  // the new-game page's switch, read when a run builds it
  ConfirmWindowUI* confirm = nullptr;
  TransitionUI* transition = nullptr;
  ClickInteractManager* clicks = nullptr;
  RestaurantNameManager* names = nullptr;
  LocationManager* locations = nullptr;
  zeve::InputField* nameField = nullptr;
  zeve::Toggle* skipToggle = nullptr;
  LocationDataSO hillside, seaside;

  TitleWorld() {
    hillside.locationName = "Hillside";
    seaside.locationName = "Seaside";
  }

  // A run of the game: the save system loads the current slot, then the title opens.
  void Start() {
    w.Start([this] { Build(); });
    menu->OpenFirst();
  }

  void Build() {
    zeve::test::TestWorld& world = w;
    auto rect = [](zeve::GameObject& go) -> zeve::GameObject& {
      zeve::RectTransform::Ensure(go);
      return go;
    };
    zeve::GameObject& managers = world.Create("TitleManagers");
    names = &managers.AddComponent<RestaurantNameManager>();
    locations = &managers.AddComponent<LocationManager>();
    locations->allLocationDataSo = {&hillside, &seaside};
    locations->currentLocation = &hillside;
    clicks = &managers.AddComponent<ClickInteractManager>();
    transition = &world.Create("Transition").AddComponent<TransitionUI>();
    w.saves->saveDic.push_back({Save::SaveName::RestaurantNameManager, Save::SaveSectionRef(names)});
    w.saves->saveDic.push_back({Save::SaveName::LocationManger, Save::SaveSectionRef(locations)});

    zeve::GameObject& root = rect(world.Create("MainMenu"));
    zeve::GameObject& panel = rect(world.Create("Panel", &root));
    zeve::GameObject& mainPage = rect(world.Create("MainPage", &panel));
    zeve::GameObject& continuePage = rect(world.Create("ContinuePage", &panel));
    continuePage.SetActive(false);
    zeve::GameObject& confirmGo = rect(world.Create("Confirm", &panel));
    confirm = &confirmGo.AddComponent<ConfirmWindowUI>();
    confirm->confirmText = &rect(world.Create("Question", &confirmGo)).AddComponent<zeve::Text>();
    confirm->confirmButton = &rect(world.Create("Yes", &confirmGo)).AddComponent<CustomButton>();
    confirm->cancelButton = &rect(world.Create("No", &confirmGo)).AddComponent<CustomButton>();
    confirmGo.SetActive(false);
    auto& slotsUI = continuePage.AddComponent<SaveSlotsUI>();
    for (int i = 0; i < 3; ++i) {
      zeve::GameObject& card = rect(world.Create("Slot" + std::to_string(i), &continuePage));
      SaveSlot& slot = card.AddComponent<SaveSlot>();
      slot.newGamePanel = &rect(world.Create("Empty", &card));
      slot.savePanel = &rect(world.Create("Filled", &card));
      slot.newerGamePanel = &rect(world.Create("Newer", &card));
      slot.zeveNameText = &rect(world.Create("Name", &card)).AddComponent<zeve::Text>();
      slot.moneyText = &rect(world.Create("Money", &card)).AddComponent<zeve::Text>();
      slot.confirmWindowUI = confirm;
      slotsUI.saveSlots.push_back(&slot);
      slots[i] = &slot;
    }
    zeve::GameObject& pageGo = rect(world.Create("NewGame", &panel));
    page = &pageGo.AddComponent<NewGamePageInMainMenu>();
    nameField = &rect(world.Create("NameField", &pageGo)).AddComponent<zeve::InputField>();
    skipToggle = &rect(world.Create("Skip", &pageGo)).AddComponent<zeve::Toggle>();
    page->nameInputField = nameField;
    page->skipTutorialToggle = skipToggle;
    page->isTutorialOffered = tutorialOffered;
    pageGo.SetActive(false);

    menu = &root.AddComponent<MainMenuUI>();
    menu->panel = &panel;
    menu->mainPage = &mainPage;
    menu->continuePage = &continuePage;
    menu->saveSlotsUI = &slotsUI;
    menu->newGamePage = page;
  }

  // Presses the open confirm window's yes or no button, as the player does, and lets it close.
  void Answer(bool yes) {
    w.StepSeconds(0.5f);  // the window's buttons wake once it has popped in
    (yes ? confirm->confirmButton : confirm->cancelButton).get()->onClick.Invoke();
    w.StepSeconds(0.5f);
  }
  // Runs every step of a transition that has started.
  void FinishTransition() {
    for (int i = 0; i < 240 && transition->IsRunning(); ++i) w.Step();
  }
  // A slot file of this version with money, day and a name, as a save of another run would be.
  void WriteCafe(int slot, int money, const std::string& name = "Tulip Box", const std::string& version = "1.0") {
    w.WriteSlot(slot, money, version);
    zeve::zsv::SaveSettings file(Save::SaveSystem::GetSaveFileName(slot), "tulipbox");
    zeve::ZSV::RemoveCachedFile(file);
    zeve::ZSV::CacheFile(file);
    zeve::ZSV::Save("RestaurantNameManager-restaurantName", name, file);
    zeve::ZSV::Save("InventorySO-money", money, file);
    zeve::ZSV::StoreCachedFile(file);
    zeve::ZSV::RemoveCachedFile(file);
  }
  std::string StoredName(int slot) const {
    zeve::zsv::SaveSettings file(w.SlotPath(slot).string(), "tulipbox");
    try {
      return zeve::ZSV::ReadDocument(file)["RestaurantNameManager-restaurantName"]["value"].get<std::string>();
    } catch (...) {
      return "<none>";
    }
  }
  bool Playing() const { return clicks->isCanInteract && !menu->isOpenMainMenu; }
};

}  // namespace titletest

#pragma once
// A small café for world-click and cursor tests: the input hub, a main camera at the origin
// showing 100 pixels a world unit on the headless 1280x720 screen, the game state, the building system,
// the phone, the pop-up manager with its three world pop-ups (bare and hidden until opened) and a grid.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/InputTestFeeder.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Controller/GameState.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Furniture/ClickInteractManager.h"
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"
#include "Scripts/UI/Phone/Friend/VisitZeveUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "support/TestWorld.h"

namespace zeve::test {

// What fakes were asked to do, as "what:object" words.
inline std::string& ClickLog() {
  static std::string log;
  return log;
}
inline void NoteClick(const std::string& what) { ClickLog() += (ClickLog().empty() ? "" : " ") + what; }
inline std::string TakeClicks() {
  std::string out;
  out.swap(ClickLog());
  return out;
}

class ClickWorld : public TestWorld {
 public:
  ClickWorld() : TestWorld(1.0f / 16) {
    ClickLog().clear();
    Screen(1280, 720);
    GameObject& cam = Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>().orthographicSize = 3.6f;
    cameraController = &cam.AddComponent<CameraController>();
    hub = &Manager<Controller::PlayerInputManager>();
    gameState = &Manager<Controller::GameState>();
    building = &Manager<BuildingSystem>();
    phone = &Manager<UIPhone>();
    popups = &Manager<FurniturePopupManager>();
    popups->farmFurniturePopup = &Hidden<FarmFurniturePopup>("Farm Popup");
    popups->cookingCounterPopup = &Hidden<CookingCounterPopup>("Cooking Popup");
    popups->preparationCounterPopup = &Hidden<PreparationCounterPopup>("Preparation Popup");
    Manager<VisitZeveUI>();
    grid = &Manager<Grid::GridSystem>();
    clicks = &Manager<ClickInteractManager>();
    Step();  // Start: the click manager takes LeftClick
    clicks->SetCanInteract(true);
  }

  // A box of `size` world units at a world position, on a layer with a tag.
  GameObject& Prop(const std::string& name, int layer, const std::string& tag, Vector2 at, Vector2 size = {1, 1}) {
    GameObject& go = Create(name);
    go.layer = layer;
    go.tag = tag;
    go.transform().localPosition = {at.x, at.y, 0};
    go.AddComponent<BoxCollider2D>().size = size;
    return go;
  }

  // As though a click pop-up were open, so a press shows whether it closes them; the mode shows
  // which kind a press opens last.
  void MarkClickPopupOpen() {
    popups->isOpen = true;
    popups->currentMode = PopupMode::Farm;
  }
  bool ClickPopupOpen() const { return popups->isOpen; }
  // The hover's farm pop-up: the name of the piece it shows, or "none".
  std::string FarmPopupFor() const {
    const FarmFurniturePopup* shown = popups->farmFurniturePopup.Get(*popups);
    const auto* piece = popups->GetHoverFurniture();
    if (!popups->isOpenHover || !piece || !shown || !shown->IsShown()) return "none";
    return piece->gameObject().name();
  }

  static Vector2 ScreenOf(Vector2 world) { return {640 + world.x * 100, 360 - world.y * 100}; }
  void PointAt(Vector2 worldPoint) { feeder.MouseMove(ScreenOf(worldPoint)); }
  void Press() { feeder.MouseDown(MouseButton::Left); }
  void Release() { feeder.MouseUp(MouseButton::Left); }
  void ClickAt(Vector2 worldPoint) {
    PointAt(worldPoint);
    Press();
    Step();
    Release();
    Step();
  }

  // A pop-up as the scenes keep it: hidden until the manager opens it.
  template <class T>
  T& Hidden(const char* name) {
    GameObject& go = Create(name);
    T& popup = go.AddComponent<T>();
    go.SetActive(false);
    return popup;
  }

  InputTestFeeder feeder{InputTestFeeder::Clock::FrameLoop};
  CameraController* cameraController = nullptr;
  Controller::PlayerInputManager* hub = nullptr;
  Controller::GameState* gameState = nullptr;
  BuildingSystem* building = nullptr;
  UIPhone* phone = nullptr;
  FurniturePopupManager* popups = nullptr;
  Grid::GridSystem* grid = nullptr;
  ClickInteractManager* clicks = nullptr;
};

}  // namespace zeve::test

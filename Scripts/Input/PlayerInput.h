#pragma once
// The wrapper of the game's input-action asset "PlayerInput": map "PlayerActionMaps" with all
// of the game's actions, an empty map "Ui", and the schemes "PC" and "PhoneTouchScreen". The
// asset is designer data, Data/Input/PlayerInput.json.
// Each wrapper owns its own asset, so two wrappers never share state.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Input/InputActionAsset.h"

// One handler per action of "PlayerActionMaps", each called for started, performed and canceled.
class IPlayerActionMapsActions {
 public:
  virtual ~IPlayerActionMapsActions() = default;
  virtual void OnLeftClick(const zeve::InputActionContext& context) = 0;
  virtual void OnDrag(const zeve::InputActionContext& context) = 0;
  virtual void OnDragDir(const zeve::InputActionContext& context) = 0;
  virtual void OnReset(const zeve::InputActionContext& context) = 0;
  virtual void OnZoomIn(const zeve::InputActionContext& context) = 0;
  virtual void OnZoomOut(const zeve::InputActionContext& context) = 0;
  virtual void OnMoveUp(const zeve::InputActionContext& context) = 0;
  virtual void OnMoveDown(const zeve::InputActionContext& context) = 0;
  virtual void OnMoveCamera(const zeve::InputActionContext& context) = 0;
  virtual void OnCancel(const zeve::InputActionContext& context) = 0;
  virtual void OnOpenMenu(const zeve::InputActionContext& context) = 0;
  virtual void OnMoveFurniture(const zeve::InputActionContext& context) = 0;
  virtual void OnFlipFurniture(const zeve::InputActionContext& context) = 0;
  virtual void OnCopyFurniture(const zeve::InputActionContext& context) = 0;
  virtual void OnSellFurniture(const zeve::InputActionContext& context) = 0;
  virtual void OnUIZoomIn(const zeve::InputActionContext& context) = 0;
  virtual void OnUIZoomOut(const zeve::InputActionContext& context) = 0;
  virtual void OnShift(const zeve::InputActionContext& context) = 0;
};

class PlayerInput {
 public:
  // The map view of "PlayerActionMaps": one member per action (null when the asset lacks it).
  struct PlayerActionMapsActions {
    zeve::InputAction* LeftClick = nullptr;
    zeve::InputAction* Drag = nullptr;
    zeve::InputAction* DragDir = nullptr;
    zeve::InputAction* Reset = nullptr;
    zeve::InputAction* ZoomIn = nullptr;
    zeve::InputAction* ZoomOut = nullptr;
    zeve::InputAction* MoveUp = nullptr;
    zeve::InputAction* MoveDown = nullptr;
    zeve::InputAction* MoveCamera = nullptr;
    zeve::InputAction* Cancel = nullptr;
    zeve::InputAction* OpenMenu = nullptr;
    zeve::InputAction* MoveFurniture = nullptr;
    zeve::InputAction* FlipFurniture = nullptr;
    zeve::InputAction* CopyFurniture = nullptr;
    zeve::InputAction* SellFurniture = nullptr;
    zeve::InputAction* UIZoomIn = nullptr;
    zeve::InputAction* UIZoomOut = nullptr;
    zeve::InputAction* Shift = nullptr;

    zeve::InputActionMap* Get() const { return map; }
    void Enable() const;
    void Disable() const;
    bool enabled() const;
    // A null or already registered interface is ignored.
    void AddCallbacks(IPlayerActionMapsActions* instance);
    void RemoveCallbacks(IPlayerActionMapsActions* instance);
    // Removes every registered interface, then adds this one.
    void SetCallbacks(IPlayerActionMapsActions* instance);

   private:
    friend class PlayerInput;
    struct Registration {
      IPlayerActionMapsActions* instance;
      using List = zeve::Action<const zeve::InputActionContext&>;
      std::vector<std::pair<List*, List::Token>> tokens;
    };
    zeve::InputActionMap* map = nullptr;
    std::vector<Registration> registrations;
  };

  // The map view of "Ui", which holds no actions.
  struct UiActions {
    zeve::InputActionMap* Get() const { return map; }
    void Enable() const;
    void Disable() const;
    bool enabled() const;

   private:
    friend class PlayerInput;
    zeve::InputActionMap* map = nullptr;
  };

  // Reads the asset's file (AssetFile()). Nothing, with an error naming the file and what is wrong
  // with it, when the file is missing, too large, not JSON, nested too deep or not an asset.
  static std::optional<zeve::InputAssetDesc> ReadAssetFile();
  static std::filesystem::path AssetFile();

  // Builds a new asset from the asset's file; without a readable file there is no asset, and no
  // action fires (the read logged why).
  PlayerInput();
  // Builds it from a description read once for several copies; null: no asset.
  explicit PlayerInput(const zeve::InputAssetDesc* desc);
  // Builds it from other text (tests); maps and actions it lacks are logged as errors.
  explicit PlayerInput(std::string_view json);
  ~PlayerInput();
  PlayerInput(const PlayerInput&) = delete;
  PlayerInput& operator=(const PlayerInput&) = delete;

  // Null when the asset could not be read.
  zeve::InputActionAsset* asset() const { return asset_.get(); }
  void Enable();
  void Disable();
  bool Contains(const zeve::InputAction* action) const;
  std::vector<zeve::InputAction*> actions() const;
  // Logs an error on a miss when throwIfNotFound is set; null either way. Without an asset it
  // logs nothing more: reading it already said what was wrong.
  zeve::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
  const std::vector<zeve::InputControlScheme>& controlSchemes() const;
  // Null (and an error logged) when the asset has no such scheme.
  const zeve::InputControlScheme* PCScheme();
  const zeve::InputControlScheme* PhoneTouchScreenScheme();

  PlayerActionMapsActions PlayerActionMaps;
  UiActions Ui;

 private:
  void BindMaps();
  const zeve::InputControlScheme* Scheme(const char* name, int& index);

  std::unique_ptr<zeve::InputActionAsset> asset_;
  int pcSchemeIndex_ = -1;
  int phoneTouchScreenSchemeIndex_ = -1;
};

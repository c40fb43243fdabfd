/*
 * Loads the input map from its JSON file, looks up the actions by name and connects handler
 * interfaces to their events. The constructors fill asset_ and then run BindMaps, which stores raw
 * pointers into that asset in the two map views. AddCallbacks later walks the same kSlots table to
 * subscribe an interface. When no asset could be built, asset_ and the views stay null, and
 * queries answer with false, null or an empty list.
 */
#include "Scripts/Input/PlayerInput.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Input/InputAssetReader.h"

using zeve::InputAction;
using zeve::InputActionContext;

namespace {

using Handler = void (IPlayerActionMapsActions::*)(const InputActionContext&);

// One row ties an action's name in the asset to its pointer in PlayerActionMapsActions and to its
// handler. BindMaps uses the first two and AddCallbacks the last two, so an action without a row
// keeps a null pointer and its handler is never called.
struct ActionSlot {
  const char* name;
  InputAction* PlayerInput::PlayerActionMapsActions::*member;
  Handler handler;
};

using Maps = PlayerInput::PlayerActionMapsActions;
using I = IPlayerActionMapsActions;

// The asset is about 15 KB; anything past this is not it.
constexpr std::size_t kMaxAssetBytes = std::size_t{1} << 20;

// The actions of "PlayerActionMaps" in asset order.
const ActionSlot kSlots[] = {
    {"LeftClick", &Maps::LeftClick, &I::OnLeftClick},
    {"Drag", &Maps::Drag, &I::OnDrag},
    {"DragDir", &Maps::DragDir, &I::OnDragDir},
    {"Reset", &Maps::Reset, &I::OnReset},
    {"ZoomIn", &Maps::ZoomIn, &I::OnZoomIn},
    {"ZoomOut", &Maps::ZoomOut, &I::OnZoomOut},
    {"MoveUp", &Maps::MoveUp, &I::OnMoveUp},
    {"MoveDown", &Maps::MoveDown, &I::OnMoveDown},
    {"MoveCamera", &Maps::MoveCamera, &I::OnMoveCamera},
    {"Cancel", &Maps::Cancel, &I::OnCancel},
    {"OpenMenu", &Maps::OpenMenu, &I::OnOpenMenu},
    {"MoveFurniture", &Maps::MoveFurniture, &I::OnMoveFurniture},
    {"FlipFurniture", &Maps::FlipFurniture, &I::OnFlipFurniture},
    {"CopyFurniture", &Maps::CopyFurniture, &I::OnCopyFurniture},
    {"SellFurniture", &Maps::SellFurniture, &I::OnSellFurniture},
    {"UIZoomIn", &Maps::UIZoomIn, &I::OnUIZoomIn},
    {"UIZoomOut", &Maps::UIZoomOut, &I::OnUIZoomOut},
    {"Shift", &Maps::Shift, &I::OnShift},
};

}  // namespace

std::filesystem::path PlayerInput::AssetFile() { return zeve::Paths::DataPath("Input/PlayerInput.json"); }

std::optional<zeve::InputAssetDesc> PlayerInput::ReadAssetFile() {
  const std::filesystem::path file = AssetFile();
  std::string text, why;
  zeve::InputAssetDesc desc;
  bool read = zeve::ReadFileBytes(file, text, kMaxAssetBytes, &why);
  // The read error may already end with the path, which the log line below names itself. Cutting
  // the path and the 2 characters of ": " turns "no access: a/b.json" into "no access".
  if (!read && why.ends_with(": " + file.string())) why.resize(why.size() - file.string().size() - 2);  // named below
  if (!read || !zeve::InputAssetReader::Parse(text, desc, why)) {
    zeve::Log::Error("Cannot read the input map " + file.string() + ": " + why +
                     "; no key, click or touch reaches the game until the file is restored (reinstall the game)");
    return std::nullopt;
  }
  return desc;
}

PlayerInput::PlayerInput() {
  if (std::optional<zeve::InputAssetDesc> desc = ReadAssetFile()) {
    asset_ = std::make_unique<zeve::InputActionAsset>(*desc);
    BindMaps();
  }
}

PlayerInput::PlayerInput(const zeve::InputAssetDesc* desc) {
  if (!desc) return;
  asset_ = std::make_unique<zeve::InputActionAsset>(*desc);
  BindMaps();
}

PlayerInput::PlayerInput(std::string_view json) : asset_(zeve::InputActionAsset::FromJson(json)) { BindMaps(); }

// Must run after asset_ is set, since the pointers it stores belong to that asset and live no
// longer than it. If "PlayerActionMaps" is missing, every action pointer stays null, and
// AddCallbacks skips those.
void PlayerInput::BindMaps() {
  if (!asset_) return;
  PlayerActionMaps.map = asset_->FindActionMap("PlayerActionMaps", true);
  Ui.map = asset_->FindActionMap("Ui", true);
  if (PlayerActionMaps.map)
    for (const ActionSlot& s : kSlots) PlayerActionMaps.*s.member = PlayerActionMaps.map->FindAction(s.name, true);
}

PlayerInput::~PlayerInput() = default;

void PlayerInput::Enable() {
  if (asset_) asset_->Enable();
}

void PlayerInput::Disable() {
  if (asset_) asset_->Disable();
}

bool PlayerInput::Contains(const InputAction* action) const { return asset_ && asset_->Contains(action); }

std::vector<InputAction*> PlayerInput::actions() const {
  std::vector<InputAction*> all;
  if (!asset_) return all;
  for (const auto& map : asset_->actionMaps())
    for (const auto& a : map->actions()) all.push_back(a.get());
  return all;
}

InputAction* PlayerInput::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
  return asset_ ? asset_->FindAction(actionNameOrId, throwIfNotFound) : nullptr;
}

const std::vector<zeve::InputControlScheme>& PlayerInput::controlSchemes() const {
  // Static, so the returned reference stays valid after the call when there is no asset.
  static const std::vector<zeve::InputControlScheme> kNone;
  return asset_ ? asset_->controlSchemes() : kNone;
}

// Looks the name up once and keeps the position in index, which is negative until found. A miss is
// not remembered: the next call searches and logs again. Without an asset index stays negative, so
// the last line never reaches a null asset_.
const zeve::InputControlScheme* PlayerInput::Scheme(const char* name, int& index) {
  if (index < 0 && asset_) index = asset_->FindControlSchemeIndex(name);
  if (index < 0) {
    zeve::Log::Error(std::string("PlayerInput has no control scheme \"") + name + "\"");
    return nullptr;
  }
  return &asset_->controlSchemes()[static_cast<size_t>(index)];
}

const zeve::InputControlScheme* PlayerInput::PCScheme() { return Scheme("PC", pcSchemeIndex_); }

const zeve::InputControlScheme* PlayerInput::PhoneTouchScreenScheme() {
  return Scheme("PhoneTouchScreen", phoneTouchScreenSchemeIndex_);
}

void PlayerInput::PlayerActionMapsActions::Enable() const {
  if (map) map->Enable();
}

void PlayerInput::PlayerActionMapsActions::Disable() const {
  if (map) map->Disable();
}

bool PlayerInput::PlayerActionMapsActions::enabled() const { return map && map->enabled(); }

// Subscribes one interface to started, performed and canceled of each bound action; with all 18
// actions bound that makes 54 tokens. The subscriptions keep the raw pointer, so RemoveCallbacks
// must run before the interface is destroyed.
void PlayerInput::PlayerActionMapsActions::AddCallbacks(IPlayerActionMapsActions* instance) {
  if (!instance) return;
  auto same = [instance](const Registration& r) { return r.instance == instance; };
  // A second registration would call each handler twice per event.
  if (std::any_of(registrations.begin(), registrations.end(), same)) return;
  Registration reg{instance, {}};
  for (const ActionSlot& s : kSlots) {
    InputAction* action = this->*s.member;
    if (!action) continue;
    auto call = [instance, h = s.handler](const InputActionContext& c) { (instance->*h)(c); };
    for (Registration::List* list : {&action->started, &action->performed, &action->canceled})
      reg.tokens.emplace_back(list, list->Add(call));
  }
  registrations.push_back(std::move(reg));
}

void PlayerInput::PlayerActionMapsActions::RemoveCallbacks(IPlayerActionMapsActions* instance) {
  auto it = std::find_if(registrations.begin(), registrations.end(),
                         [instance](const Registration& r) { return r.instance == instance; });
  if (it == registrations.end()) return;
  for (auto& [list, token] : it->tokens) list->Remove(token);
  registrations.erase(it);
}

// RemoveCallbacks erases the entry it finds, so taking the front one each time empties the list. A
// null interface then adds nothing, which makes SetCallbacks(nullptr) a way to detach everyone.
void PlayerInput::PlayerActionMapsActions::SetCallbacks(IPlayerActionMapsActions* instance) {
  while (!registrations.empty()) RemoveCallbacks(registrations.front().instance);
  AddCallbacks(instance);
}

void PlayerInput::UiActions::Enable() const {
  if (map) map->Enable();
}

void PlayerInput::UiActions::Disable() const {
  if (map) map->Disable();
}

bool PlayerInput::UiActions::enabled() const { return map && map->enabled(); }

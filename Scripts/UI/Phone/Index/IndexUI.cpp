#include "Scripts/UI/Phone/Index/IndexUI.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Assetry/AssetryManager.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Index/DescriptionInIndex.h"
#include "Scripts/UI/Phone/Index/IndexTypePageButton.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI::Index {
ZEVE_REGISTER_COMPONENT(IndexUI);

using Tessarets::EmployeeData::EmployeeAnimationPartData;

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void SetControlKeys(bool enabled) {
  if (Controller::PlayerInputManager* input = Controller::PlayerInputManager::Instance) input->SetControlPlayerInput(enabled);
}
}  // namespace

IndexTypePageButton* IndexUI::Tab(size_t i) { return i < indexTypePageList.size() ? Get(indexTypePageList[i], *this) : nullptr; }

DescriptionInIndex* IndexUI::Description() { return Get(description, *this); }

bool IndexUI::IsTabUsable(const IndexTypePageButton* tab) const { return tab && tab->buttonPerPage > 0; }

IndexTypePageButton* IndexUI::OpenTab() {
  if (IsClose()) return nullptr;
  for (size_t i = 0; i < indexTypePageList.size(); ++i)
    if (IndexTypePageButton* tab = Tab(i); IsTabUsable(tab))
      if (zeve::GameObject* c = Get(tab->container, *tab); c && c->activeSelf()) return tab;
  return nullptr;
}

void IndexUI::Awake() {
  // The panel stands beside the phone's screen, which clips what it shows: it moves out to the
  // screen's parent (so it still slides with the phone), once found by its path.
  if (DescriptionInIndex* panel = Description())
    for (zeve::GameObject* p = gameObject().parent(); p && p->parent(); p = p->parent())
      if (p->GetComponent<zeve::RectMask>()) {
        panel->gameObject().SetParent(p->parent());
        break;
      }
}

void IndexUI::Start() { StartTabs(); }

void IndexUI::StartTabs() {
  if (started_) return;
  started_ = true;
  // The swatches answer clicks from the first opening, before the panel has ever been shown.
  if (DescriptionInIndex* panel = Description()) panel->SetHairColorSlot();
  for (size_t i = 0; i < indexTypePageList.size(); ++i) {
    IndexTypePageButton* tab = Tab(i);
    if (!tab) continue;
    tab->indexUI = this;
    // The panel redraws the furniture, style and outfit tabs after a colour choice.
    if (DescriptionInIndex* panel = Description()) {
      if (auto* t = dynamic_cast<IndexFurniturePageButton*>(tab)) panel->furniturePageButton = t;
      if (auto* t = dynamic_cast<IndexLevelPageButton*>(tab)) panel->levelPageButton = t;
      if (auto* t = dynamic_cast<IndexOutfitPageButton*>(tab)) panel->outfitPageButton = t;
    }
    if (!tab->SetLogInfo()) {
      // A tab with no entry buttons cannot page: its button stays hidden.
      if (CustomButton* b = Get(tab->button, *tab)) b->gameObject().SetActive(false);
      continue;
    }
    if (CustomButton* b = Get(tab->button, *tab)) {
      b->onClick.Add([tab] {
        tab->OpenPage();
        zeve::Log::Info("[IndexUI]Tab " + tab->gameObject().name() + " " + std::to_string(tab->UnlockedAmount()) + "/" +
                        std::to_string(tab->limitAmount()));
      });
      b->onPointerEnter.Add([this, tab, b] { HoldTypeButton(tab->titleName.ToString(), b); });
      b->onPointerExit.Add([this] { ExitHoldTypeButton(); });
    }
    if (zeve::InputField* field = Get(tab->searchInputField, *tab); field && tab->HasSearch()) {
      // Typed letters go to the field, not to the café's keys.
      field->onFocus.Add([] { SetControlKeys(false); });
      field->onEndEdit.Add([](const std::string&) { SetControlKeys(true); });
      field->onValueChanged.Add([tab](const std::string& text) {
        tab->Search(text);
        zeve::Log::Info("[IndexUI]Search \"" + text + "\": " + std::to_string(tab->currentList().size()) + " shown");
      });
    }
  }
}

void IndexUI::OnDestroy() { UnloadAssets(); }

void IndexUI::OpenUI() {
  StartTabs();
  for (size_t i = 0; i < indexTypePageList.size(); ++i)
    if (IndexTypePageButton* tab = Tab(i)) tab->pageIndex = 0;
  if (DescriptionInIndex* panel = Description()) panel->hairColorIndex = 0;
  for (size_t i = 0; i < indexTypePageList.size(); ++i)
    if (IndexTypePageButton* tab = Tab(i); IsTabUsable(tab)) {
      tab->OpenPage();
      break;
    }
  zeve::Log::Info("[IndexUI]Open");
  OpenApp();
}

void IndexUI::CloseUI() {
  // A search field hidden while typing never ends its edit: the keys come back here.
  for (size_t i = 0; i < indexTypePageList.size(); ++i)
    if (IndexTypePageButton* tab = Tab(i))
      if (zeve::InputField* field = Get(tab->searchInputField, *tab); field && field->isFocused()) {
        if (zeve::EventSystem::selected() == zeve::RectTransform::Of(field->gameObject()))
          zeve::EventSystem::SetSelected(nullptr);
        SetControlKeys(true);
      }
  CloseAllPage();
  CloseApp();
  zeve::Log::Info("[IndexUI]Closed");
}

void IndexUI::CloseAllPage() {
  for (size_t i = 0; i < indexTypePageList.size(); ++i)
    if (IndexTypePageButton* tab = Tab(i); IsTabUsable(tab)) tab->ClosePage();
}

void IndexUI::HoldTypeButton(const std::string& text, CustomButton* holdTarget) {
  if (UIPhone* phone = UIPhone::Instance; phone && holdTarget)
    phone->HoldTypeButton(text, zeve::RectTransform::Of(holdTarget->gameObject()), hoverOffset);
}

void IndexUI::ExitHoldTypeButton() {
  if (UIPhone* phone = UIPhone::Instance) phone->ExitHoldTypeButton();
}

void IndexUI::LoadAssets(std::function<void(bool)> onLoadComplete) {
  std::vector<IAssetryLoad*> parts;
  const EmployeeManager* staff = EmployeeManager::Instance;
  const auto* looks = staff ? staff->employeeAppearanceSo.get() : nullptr;
  bool firstMissing = true;
  if (looks) {
    for (const auto& entry : looks->appearanceList)
      for (const auto& ref : entry.value)
        if (EmployeeAnimationPartData* part = ref.get()) {
          if (parts.empty()) firstMissing = false;
          parts.push_back(part);
        }
  }
  zeve::Log::Info(firstMissing ? "True" : "False");
  AssetryManager* assets = AssetryManager::Instance;
  if (parts.empty() || !assets) {
    onLoadComplete(true);
    return;
  }
  for (IAssetryLoad* p : parts) {
    auto* part = static_cast<EmployeeAnimationPartData*>(p);
    if (std::find(heldParts_.begin(), heldParts_.end(), part) == heldParts_.end()) heldParts_.push_back(part);
  }
  ++pendingLoads_;
  // The group is dropped with the book, so the callback never outlives it.
  assets->LoadAllAssets(this, parts, [this, onLoadComplete = std::move(onLoadComplete)] {
    --pendingLoads_;
    onLoadComplete(true);
  });
}

void IndexUI::UnloadAssets() {
  // A part gives back only what this book holds of it, so letting go twice is harmless; while a
  // load is under way the list is kept, for the group may still take parts after a close, and the
  // opening's end lets go of them again.
  for (EmployeeAnimationPartData* part : heldParts_)
    if (part) part->UnloadAssetReference(this, nullptr);
  if (pendingLoads_ == 0) heldParts_.clear();
  UIApp::UnloadAssets();
}

}  // namespace UI::Index

/*
 * Runs the tabs of the collection book: lists a tab's assets, cuts the list into pages of slots
 * and filters it by name. SetLogInfo has to run first, as it builds items_ through the subclass's
 * BuildList, counts the slots and gives them their tab. OpenPage then shows the tab and points the
 * book's page buttons at it. The page moves and Search change pageIndex or the list in use, then
 * redraw with SetPage and SetDataToButton. The subclasses supply the list, the unlock rule and the
 * call that opens the description panel.
 */
#include "Scripts/UI/Phone/Index/IndexTypePageButton.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Text/Unicode.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/Tessarets/LevelData/LevelManageSO.h"
#include "Scripts/Tessarets/Station/BaseStationInCookingZone.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "Scripts/Tessarets/Station/CookingStationManageSO.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Index/DescriptionInIndex.h"
#include "Scripts/UI/Phone/Index/IndexEntryButton.h"
#include "Scripts/UI/Phone/Index/IndexUI.h"

namespace UI::Index {
ZEVE_REGISTER_COMPONENT(IndexRecipePageButton);
ZEVE_REGISTER_COMPONENT(IndexFarmPageButton);
ZEVE_REGISTER_COMPONENT(IndexKitchenPageButton);
ZEVE_REGISTER_COMPONENT(IndexFurniturePageButton);
ZEVE_REGISTER_COMPONENT(IndexLevelPageButton);
ZEVE_REGISTER_COMPONENT(IndexOutfitPageButton);

using Tessarets::EmployeeData::BodyPart;
using Tessarets::EmployeeData::EmployeeAnimationPartData;
using Tessarets::EmployeeData::EmployeeAppearanceSO;
using Tessarets::FurnitureData::AnimalDataSO;
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::FurnitureManageSo;
using Tessarets::FurnitureData::PlantDataSO;
using Tessarets::LevelData::LevelManageSO;
using Tessarets::LevelData::TileBaseSO;

namespace {
// An empty reference gives null, so callers test the pointer and skip the step for a field that
// was left unset.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void SetText(zeve::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
void SetShown(CustomButton* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
bool IsBlank(const std::string& text) { return zeve::Unicode::IsNullOrWhiteSpace(text); }

// Whether `name` contains `text`, letter case aside, without building lowered copies (a
// keystroke's search over the whole list allocates nothing).
bool ContainsFolded(std::string_view name, std::string_view text) {
  if (text.empty()) return true;
  // Tries a match from each code point of the name in turn. For "Tomato Soup" and "so", the starts
  // 0 to 6 fail and start 7 matches.
  for (size_t start = 0; start < name.size();) {
    size_t n = start, t = 0;
    bool matched = true;
    while (t < text.size()) {
      // DecodeNext moves the index it is given, so n and t advance together. The length test comes
      // first, so a name that ends before the text does is a mismatch and is not read past its
      // end.
      if (n >= name.size() ||
          zeve::Unicode::ToLower(zeve::Unicode::DecodeNext(name, n)) != zeve::Unicode::ToLower(zeve::Unicode::DecodeNext(text, t))) {
        matched = false;
        break;
      }
    }
    if (matched) return true;
    // Steps by a whole code point, so a try does not begin inside a multi-byte character.
    zeve::Unicode::DecodeNext(name, start);
  }
  return false;
}

// The tab's own reference wins over the catalogue looked up by name. Callers still test the result
// for null.
FurnitureManageSo* FurnitureCatalogue(zeve::DataAssetRef<FurnitureManageSo>& own) {
  if (FurnitureManageSo* c = own.get()) return c;
  return zeve::AssetDatabase::Get<FurnitureManageSo>("FurnitureManageSo");
}

// A missing ingredient counts as locked.
bool ProductUnlocked(const zeve::DataAssetRef<IngredientData>& product) {
  const IngredientData* ingredient = product.get();
  return ingredient && ingredient->isUnlock;
}
}  // namespace

IndexUI* IndexTypePageButton::Book() { return Get(indexUI, *this); }

// Null for an index out of range as well as for a slot left empty, so the loops over buttonPerPage
// test each result.
IndexEntryButton* IndexTypePageButton::Entry(int k) {
  if (k < 0 || k >= static_cast<int>(entryButtons.size())) return nullptr;
  return Get(entryButtons[static_cast<size_t>(k)], *this);
}

int IndexTypePageButton::UnlockedAmount() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [this](const zeve::DataAsset* item) {
    return item && IsUnlocked(*item);
  }));
}

bool IndexTypePageButton::SetLogInfo() {
  pageIndex = 0;
  items_.clear();
  BuildList(items_);
  // BuildList may pass on nulls from unset references. They go before anything is counted, because
  // OpenPage and Search dereference the items without a test.
  std::erase(items_, nullptr);
  buttonPerPage = static_cast<int>(entryButtons.size());
  // Room for the longest search and its matches, so typing never allocates.
  searched_.reserve(items_.size());
  names_.reserve(items_.size());
  searchedText.reserve(64);
  isSearching_ = false;
  // Leaves before started_ is set, so Search does nothing for a tab that was never set up.
  if (buttonPerPage == 0) {
    zeve::Log::Error("[IndexTypePageButton]" + gameObject().name() + " has no entry buttons; the tab is left out");
    maxPageAmount = 1;
    return false;
  }
  // An entry without a tab ignores the pointer and counts its item as locked, so this has to come
  // before the first SetInfo.
  for (int k = 0; k < buttonPerPage; ++k)
    if (IndexEntryButton* entry = Entry(k)) entry->tab = this;
  CountPages();
  started_ = true;
  return true;
}

// Rounds up: 25 items on 12 slots give (25 + 11) / 12 = 3 pages, 24 items give 2. An empty list
// still counts as one page, which keeps the clamp's upper bound at 0 or more. The clamp pulls
// pageIndex back when the list has shrunk.
void IndexTypePageButton::CountPages() {
  const int n = static_cast<int>(currentList().size());
  maxPageAmount = (n == 0 || buttonPerPage == 0) ? 1 : (n + buttonPerPage - 1) / buttonPerPage;
  pageIndex = std::clamp(pageIndex, 0, maxPageAmount - 1);
}

void IndexTypePageButton::OpenPage() {
  IndexUI* book = Book();
  if (!book) return;
  // Names are read once per opening: a search compares these, in the language of the moment.
  names_.resize(items_.size());
  if (HasSearch())
    for (size_t i = 0; i < items_.size(); ++i) names_[i] = SearchName(*items_[i]);
  SetText(Get(book->titleText, *book), titleName.ToString());
  SetText(Get(book->limitText, *book), std::to_string(UnlockedAmount()) + "/" + std::to_string(limitAmount()));
  // Comes before the two redraw calls, which use the pageIndex and maxPageAmount settled here.
  CountPages();
  SetDataToButton();
  SetPage();
  AddListenersToButtonsPage();
  // The tab's own panel, button and search field are set after this call, so nothing it closes can
  // undo them.
  book->CloseAllPage();
  if (zeve::GameObject* panel = Get(container, *this)) panel->SetActive(true);
  if (CustomButton* b = Get(button, *this)) b->SetInteractable(false);
  if (zeve::InputField* field = Get(searchInputField, *this)) {
    field->gameObject().SetActive(true);
    field->SetText("");
  }
}

void IndexTypePageButton::ClosePage() {
  // Clearing the pick does not touch the slots: a button disabled for it stays so until SetInfo or
  // MarkPick runs again, which the next OpenPage brings about through SetDataToButton.
  pickItem = nullptr;
  isPick = false;
  if (IndexUI* book = Book())
    if (DescriptionInIndex* panel = book->Description()) panel->CloseDescription();
  if (zeve::GameObject* panel = Get(container, *this)) panel->SetActive(false);
  if (CustomButton* b = Get(button, *this)) b->SetInteractable(true);
  if (zeve::InputField* field = Get(searchInputField, *this)) {
    // The field does not report this change, so the search state is reset by hand below.
    field->SetTextWithoutNotify("");
    field->gameObject().SetActive(false);
  }
  // Both are tested because blank text, such as two spaces, is kept in searchedText while
  // isSearching_ is false. The recount is needed as the list in use goes back from the matches to
  // all items.
  if (isSearching_ || !searchedText.empty()) {
    searchedText.clear();
    isSearching_ = false;
    CountPages();
  }
}

void IndexTypePageButton::SetDataToButton() {
  const std::vector<zeve::DataAsset*>& list = currentList();
  for (int k = 0; k < buttonPerPage; ++k) {
    IndexEntryButton* entry = Entry(k);
    if (!entry) continue;
    // With 12 slots and pageIndex 2, slot 3 shows item 3 + 12 * 2 = 27.
    const size_t index = static_cast<size_t>(k) + static_cast<size_t>(buttonPerPage) * static_cast<size_t>(pageIndex);
    if (index < list.size()) {
      entry->SetInfo(list[index]);
      entry->gameObject().SetActive(true);
    } else {
      // Hides the slots past the end of a short last page. They keep their old item until SetInfo
      // gives them a new one.
      entry->gameObject().SetActive(false);
    }
  }
}

void IndexTypePageButton::SetPage() {
  IndexUI* book = Book();
  if (!book) return;
  SetText(Get(book->pageAmountText, *book), std::to_string(pageIndex + 1) + "/" + std::to_string(maxPageAmount));
  SetShown(Get(book->previousPageButton, *book), pageIndex != 0);
  SetShown(Get(book->nextPageButton, *book), pageIndex + 1 < maxPageAmount);
  // The jump buttons appear only where they go further than a single step. With 5 pages, the jump
  // to the first page shows from pageIndex 2 on, the jump to the last page up to pageIndex 2.
  SetShown(Get(book->previousMaxPageButton, *book), pageIndex > 1);
  SetShown(Get(book->nextMaxPageButton, *book), pageIndex < maxPageAmount - 2);
}

void IndexTypePageButton::AddListenersToButtonsPage() {
  IndexUI* book = Book();
  if (!book) return;
  // The page buttons belong to the book and serve the tab that is open. Without the Clear, one
  // press would also turn the page of a tab opened earlier. It drops every listener, so other code
  // cannot keep one on these buttons across an opening.
  auto bind = [book](zeve::SceneRef<CustomButton>& ref, auto action) {
    if (CustomButton* b = Get(ref, *book)) {
      b->onClick.Clear();
      b->onClick.Add(action);
    }
  };
  // A press is logged with the page it reached; the moves themselves stay silent for the benches.
  auto logged = [this](void (IndexTypePageButton::*move)()) {
    return [this, move] {
      (this->*move)();
      zeve::Log::Info("[IndexUI]Page " + std::to_string(pageIndex + 1) + "/" + std::to_string(maxPageAmount) + " of " +
                      gameObject().name());
    };
  };
  bind(book->previousPageButton, logged(&IndexTypePageButton::PreviousPage));
  bind(book->nextPageButton, logged(&IndexTypePageButton::NextPage));
  bind(book->previousMaxPageButton, logged(&IndexTypePageButton::PreviousMaxPage));
  bind(book->nextMaxPageButton, logged(&IndexTypePageButton::NextMaxPage));
}

// Stops at the last page instead of wrapping round. pageIndex is set before the two redraw calls,
// which both read it; the other moves follow the same order.
void IndexTypePageButton::NextPage() {
  pageIndex = std::min(pageIndex + 1, maxPageAmount - 1);
  SetPage();
  SetDataToButton();
}

void IndexTypePageButton::PreviousPage() {
  pageIndex = std::max(pageIndex - 1, 0);
  SetPage();
  SetDataToButton();
}

void IndexTypePageButton::NextMaxPage() {
  pageIndex = maxPageAmount - 1;
  SetPage();
  SetDataToButton();
}

void IndexTypePageButton::PreviousMaxPage() {
  pageIndex = 0;
  SetPage();
  SetDataToButton();
}

// Blank text ends the search and brings the full list back from its first page. searchedText keeps
// the text as typed even then.
void IndexTypePageButton::Search(const std::string& text) {
  if (!HasSearch() || !started_) return;
  searchedText = text;
  isSearching_ = !IsBlank(text);
  if (isSearching_) {
    searched_.clear();
    // OpenPage normally fills the names. This covers a search that arrives before the tab was
    // first opened.
    if (names_.size() != items_.size()) {
      names_.resize(items_.size());
      for (size_t i = 0; i < items_.size(); ++i) names_[i] = SearchName(*items_[i]);
    }
    for (size_t i = 0; i < items_.size(); ++i)
      if (ContainsFolded(names_[i], text)) searched_.push_back(items_[i]);
  }
  // The matches are paged from the first page on; the unlocked count stays the tab's.
  pageIndex = 0;
  CountPages();
  SetPage();
  SetDataToButton();
}

// Goes through all slots, since a new pick also has to enable the previously picked one again.
void IndexTypePageButton::MarkPick() {
  for (int k = 0; k < buttonPerPage; ++k)
    if (IndexEntryButton* entry = Entry(k))
      if (CustomButton* b = entry->Button()) b->SetInteractable(!(isPick && entry->item == pickItem));
}

// --- dishes ---

void IndexRecipePageButton::BuildList(std::vector<zeve::DataAsset*>& out) {
  // The menu manager's collection comes first, with the asset database as the fallback when there
  // is no manager or it has none. Unset references go in as null and are removed by SetLogInfo.
  menuManager = MenuManager::Instance;
  const MenuCollection* catalogue = menuManager ? menuManager->menuForSell.get() : nullptr;
  if (!catalogue) catalogue = zeve::AssetDatabase::Get<MenuCollection>("MenuCollection");
  if (!catalogue) return;
  for (const auto& ref : catalogue->menuList) out.push_back(ref.get());
}

// An item of another type fails the cast and counts as locked.
bool IndexRecipePageButton::IsUnlocked(const zeve::DataAsset& item) const {
  const auto* dish = dynamic_cast<const MenuData*>(&item);
  return dish && dish->isUnlock;
}

std::string IndexRecipePageButton::SearchName(const zeve::DataAsset& item) const {
  const auto* dish = dynamic_cast<const MenuData*>(&item);
  return dish ? dish->menuName.ToString() : std::string();
}

void IndexRecipePageButton::OpenDescription(zeve::DataAsset& item) {
  IndexUI* book = Book();
  DescriptionInIndex* panel = book ? book->Description() : nullptr;
  if (auto* dish = dynamic_cast<MenuData*>(&item); dish && panel) panel->OpenRecipeDescription(dish);
}

// Null while a dish is only hovered, since hovering does not set isPick.
MenuData* IndexRecipePageButton::pickMenuData() const { return isPick ? dynamic_cast<MenuData*>(pickItem) : nullptr; }

// --- crops and animals ---

void IndexFarmPageButton::BuildList(std::vector<zeve::DataAsset*>& out) {
  FurnitureManageSo* catalogue = FurnitureCatalogue(furnitureManageSo);
  if (!catalogue) return;
  // The order of subGroupList gives the order on the pages. A category the catalogue has no data
  // for is skipped.
  for (auto category : subGroupList)
    if (auto* data = catalogue->GetFurnitureData(category))
      for (const auto& ref : data->furnitureSoList) out.push_back(ref.get());
}

// A crop is unlocked with its product. An animal with isRandomProduct set counts as unlocked
// whatever its productIngredient holds; the others follow their product as crops do.
bool IndexFarmPageButton::IsUnlocked(const zeve::DataAsset& item) const {
  if (const auto* plant = dynamic_cast<const PlantDataSO*>(&item)) return ProductUnlocked(plant->productIngredient);
  if (const auto* animal = dynamic_cast<const AnimalDataSO*>(&item))
    return animal->isRandomProduct || ProductUnlocked(animal->productIngredient);
  return false;
}

std::string IndexFarmPageButton::SearchName(const zeve::DataAsset& item) const {
  const auto* kind = dynamic_cast<const FurnitureBaseSO*>(&item);
  return kind ? kind->furnitureName.ToString() : std::string();
}

void IndexFarmPageButton::OpenDescription(zeve::DataAsset& item) {
  IndexUI* book = Book();
  DescriptionInIndex* panel = book ? book->Description() : nullptr;
  if (auto* kind = dynamic_cast<FurnitureBaseSO*>(&item); kind && panel) panel->OpenFarmDescription(kind);
}

// --- stations ---

void IndexKitchenPageButton::BuildList(std::vector<zeve::DataAsset*>& out) {
  CookingStationManageSO* stations = cookingStationManageSo.get();
  // Without its own reference the tab takes the stations attached to the menu collection, which it
  // finds the same way as the dish tab does.
  if (!stations) {
    const MenuManager* menus = MenuManager::Instance;
    const MenuCollection* catalogue = menus ? menus->menuForSell.get() : nullptr;
    if (!catalogue) catalogue = zeve::AssetDatabase::Get<MenuCollection>("MenuCollection");
    stations = catalogue ? catalogue->cookingStationManageSo.get() : nullptr;
  }
  if (!stations) return;
  for (const auto& ref : stations->cookingStationList) out.push_back(ref.get());
  for (const auto& ref : stations->processedStationList) out.push_back(ref.get());
}

bool IndexKitchenPageButton::IsUnlocked(const zeve::DataAsset& item) const {
  const auto* station = dynamic_cast<const BaseStationInCookingZone*>(&item);
  return station && station->isUnlock;
}

void IndexKitchenPageButton::OpenDescription(zeve::DataAsset& item) {
  IndexUI* book = Book();
  DescriptionInIndex* panel = book ? book->Description() : nullptr;
  if (auto* station = dynamic_cast<BaseStationInCookingZone*>(&item); station && panel)
    panel->OpenKitchenDescription(station);
}

// --- furniture ---

void IndexFurniturePageButton::BuildList(std::vector<zeve::DataAsset*>& out) {
  FurnitureManageSo* catalogue = FurnitureCatalogue(furnitureManageSo);
  if (!catalogue) return;
  // A kind filed under two categories is listed once, at its first place, and kitchen kinds are
  // left out.
  for (auto category : furnitureCategoryBaseList)
    if (auto* data = catalogue->GetFurnitureData(category))
      for (const auto& ref : data->furnitureSoList)
        if (FurnitureBaseSO* kind = ref.get(); kind && !kind->isKitchen &&
                                               std::find(out.begin(), out.end(), kind) == out.end())
          out.push_back(kind);
}

bool IndexFurniturePageButton::IsUnlocked(const zeve::DataAsset& item) const {
  const auto* kind = dynamic_cast<const FurnitureBaseSO*>(&item);
  return kind && kind->isUnlock;
}

void IndexFurniturePageButton::OpenDescription(zeve::DataAsset& item) {
  IndexUI* book = Book();
  DescriptionInIndex* panel = book ? book->Description() : nullptr;
  if (auto* kind = dynamic_cast<FurnitureBaseSO*>(&item); kind && panel) panel->OpenFurnitureDescription(kind);
}

FurnitureBaseSO* IndexFurniturePageButton::pickFurnitureBaseSo() const {
  return isPick ? dynamic_cast<FurnitureBaseSO*>(pickItem) : nullptr;
}

// --- tile styles ---

void IndexLevelPageButton::BuildList(std::vector<zeve::DataAsset*>& out) {
  // The sources are tried in turn: the tab's own reference, the current tile map manager, the
  // asset database. In the removal at the end, std::find takes the first match only, so a list A,
  // B, A with A once in farmistSO becomes B, A.
  const LevelManageSO* catalogue = levelManageSo.get();
  if (!catalogue)
    if (TileMapData::TileMapManager* maps = TileMapData::TileMapManager::Current()) catalogue = maps->levelManageSo.get();
  if (!catalogue) catalogue = zeve::AssetDatabase::Get<LevelManageSO>("LevelManageSO");
  if (!catalogue) return;
  for (const auto* list : {&catalogue->wallListSO, &catalogue->fenceListSO, &catalogue->floorListSO})
    for (const auto& ref : *list) out.push_back(ref.get());
  // The farm's own styles are painted from the farm app: one listing goes per occurrence there.
  for (const auto& ref : catalogue->farmistSO)
    if (auto it = std::find(out.begin(), out.end(), ref.get()); it != out.end()) out.erase(it);
}

bool IndexLevelPageButton::IsUnlocked(const zeve::DataAsset& item) const {
  const auto* style = dynamic_cast<const TileBaseSO*>(&item);
  return style && style->isUnlock;
}

void IndexLevelPageButton::OpenDescription(zeve::DataAsset& item) {
  IndexUI* book = Book();
  DescriptionInIndex* panel = book ? book->Description() : nullptr;
  if (auto* style = dynamic_cast<TileBaseSO*>(&item); style && panel) panel->OpenLevelDescription(style);
}

// Null unless a style was clicked, as a hover leaves isPick alone.
TileBaseSO* IndexLevelPageButton::pickTileBaseSo() const { return isPick ? dynamic_cast<TileBaseSO*>(pickItem) : nullptr; }

// --- outfit parts ---

EmployeeAppearanceSO* IndexOutfitPageButton::Appearance() const {
  // The outfit entries fetch their hair materials through this too, so the list and its pictures
  // draw on the same appearance data.
  if (EmployeeAppearanceSO* own = employeeAppearanceSo.get()) return own;
  const EmployeeManager* staff = EmployeeManager::Instance;
  return staff ? staff->employeeAppearanceSo.get() : nullptr;
}

void IndexOutfitPageButton::BuildList(std::vector<zeve::DataAsset*>& out) {
  const EmployeeAppearanceSO* looks = Appearance();
  if (!looks) return;
  for (const auto& entry : looks->appearanceList) {
    if (entry.key == BodyPart::Body) continue;  // body shapes are not collected
    for (const auto& ref : entry.value)
      if (EmployeeAnimationPartData* part = ref.get()) out.push_back(part);
  }
}

// The flag read here is isCanUnlock, where dishes, stations, furniture and tile styles use
// isUnlock.
bool IndexOutfitPageButton::IsUnlocked(const zeve::DataAsset& item) const {
  const auto* part = dynamic_cast<const EmployeeAnimationPartData*>(&item);
  return part && part->isCanUnlock;
}

void IndexOutfitPageButton::OpenDescription(zeve::DataAsset& item) {
  IndexUI* book = Book();
  DescriptionInIndex* panel = book ? book->Description() : nullptr;
  if (auto* part = dynamic_cast<EmployeeAnimationPartData*>(&item); part && panel) panel->OpenOutfitDescription(part);
}

void IndexOutfitPageButton::ChangeHairMaterial(int colorIndex) {
  // Covers the slots only, not the whole list: SetInfo reads the panel's hairColorIndex whenever a
  // slot is filled. An empty slot gives a null cast and is skipped, and for parts other than hair
  // ChangeMaterial just stores the index.
  for (int k = 0; k < buttonPerPage; ++k)
    if (auto* entry = dynamic_cast<OutfitIndexButton*>(Entry(k))) entry->ChangeMaterial(colorIndex);
}

}  // namespace UI::Index

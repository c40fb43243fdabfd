/*
 * Runs the farm page: category tabs, a pooled list of entries for the open tab, a description
 * panel and the tool buttons. SetupOnce wires the tabs, and opening one runs
 * CreateFurnitureTypeButton, which filters and sorts the catalogue and writes the result to
 * entries_. The slots' handlers are bound once and look up entries_ by index when clicked or
 * hovered, so furnitureSlotList and entries_ have to grow together. A pick goes through
 * SelectFurniture to the building system. The new marks are worked out from the products' isNew
 * flags, which hovering over an entry clears.
 */
#include "Scripts/Building/UI/Farm/UIBuildingFarm.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/InsertionSort.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/UI/Farm/DescriptionInFarm.h"
#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Scripts/Building/UI/UIFurnitureSlot.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UIBuildingFarm);

namespace {
using Furniture::BaseClass::FurnitureBase;
using System::BuildingMode;
using Tessarets::FurnitureData::AnimalDataSO;
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::FurnitureCategoryBase;
using Tessarets::FurnitureData::PlantDataSO;
using Tessarets::FurnitureData::PlantType;

// Gives null for an unset reference, so each optional part needs one test.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

// False as well when there is no phone or no tutorial page yet.
bool IsTutorial() {
  const UITutorial* tutorial = UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr;
  return tutorial && tutorial->IsTutorial;
}

// The categories this page can list; tab visibility, new marks and the copy tool all go by this
// test.
bool IsFarmCategory(FurnitureCategoryBase category) {
  return category == FurnitureCategoryBase::PlantCrop || category == FurnitureCategoryBase::LandAnimals ||
         category == FurnitureCategoryBase::WaterAnimals;
}

// The product whose new flag marks the kind; none for a kind of another class.
IngredientData* ProductOf(const FurnitureBaseSO* kind) {
  // A null kind is allowed: dynamic_cast of a null pointer gives null, so the result is no
  // product. TabHasNew relies on this for empty catalogue references.
  if (const auto* plant = dynamic_cast<const PlantDataSO*>(kind)) return plant->productIngredient.get();
  if (const auto* animal = dynamic_cast<const AnimalDataSO*>(kind)) return animal->productIngredient.get();
  return nullptr;
}

// Whether the tab of `record` lists the kind: a crop whose product is known and of the record's
// plant type; an animal whose product is known or drawn at random; any other class.
bool Lists(const Farm::FurnitureType& record, const FurnitureBaseSO& kind) {
  if (record.IsCrop()) {
    if (const auto* plant = dynamic_cast<const PlantDataSO*>(&kind))
      return plant->productIngredient && plant->productIngredient->isUnlock && plant->plantType == record.plantType;
    return true;
  }
  if (const auto* animal = dynamic_cast<const AnimalDataSO*>(&kind))
    return animal->isRandomProduct || (animal->productIngredient && animal->productIngredient->isUnlock);
  return true;
}

// Whether some tab could list the kind, whatever its plant type.
bool IsListed(const FurnitureBaseSO& kind) {
  // Makes the same product and unlock tests as Lists, less the plant type, so a change to one
  // belongs in the other too.
  if (const auto* plant = dynamic_cast<const PlantDataSO*>(&kind))
    return plant->productIngredient && plant->productIngredient->isUnlock;
  if (const auto* animal = dynamic_cast<const AnimalDataSO*>(&kind))
    return animal->isRandomProduct || (animal->productIngredient && animal->productIngredient->isUnlock);
  return true;
}

void ShowButton(CustomButton* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
}  // namespace

// The asset set on this component wins over the shared one found by name. Callers check the
// result, as both may be absent.
Tessarets::FurnitureData::FurnitureManageSo* UIBuildingFarm::Catalogue() {
  if (auto* own = furnitureManageSo.get()) return own;
  return zeve::AssetDatabase::Get<Tessarets::FurnitureData::FurnitureManageSo>("FurnitureManageSo");
}

// Caches by the kind's address. An entry whose template reference is empty is looked up again and
// overwritten, and a failed search is not stored, so a later call can still succeed once the
// building system exists.
FurnitureBase* UIBuildingFarm::TemplateOf(const FurnitureBaseSO& kind) {
  if (auto it = templates_.find(&kind); it != templates_.end() && it->second) return it->second.get();
  FurnitureBase* found = FindTemplate(kind);
  if (found) templates_[&kind] = found;
  return found;
}

// Animals take their template from the animal type; other kinds take the first name in their
// category's record. No catalogue, no building system or no name gives null.
FurnitureBase* UIBuildingFarm::FindTemplate(const FurnitureBaseSO& kind) {
  auto* catalogue = Catalogue();
  BuildingSystem* building = BuildingSystem::Instance;
  if (!catalogue || !building) return nullptr;
  std::string name;
  if (const auto* animal = dynamic_cast<const AnimalDataSO*>(&kind))
    name = catalogue->GetAnimalTemplate(animal->animalType);  // a stable by how the animal moves
  else if (auto* data = catalogue->GetFurnitureData(kind.furnitureCategoryBase); data && !data->furnitureList.empty())
    name = data->furnitureList.front();
  return name.empty() ? nullptr : building->GetFurnitureTemplate(name);
}

Farm::DescriptionInFarm* UIBuildingFarm::Description() { return Get(description, *this); }

// Callers loop over the tab records, which may outnumber the buttons, so an index past the buttons
// gives null.
CustomButton* UIBuildingFarm::TypeButton(size_t index) {
  if (index >= typeSlotSlotList.size()) return nullptr;
  UIFurnitureTypeSlot* tab = Get(typeSlotSlotList[index], *this);
  return tab ? Get(tab->customButton, *tab) : nullptr;
}

// Indexes the records without a check, so the caller has to pass an index within
// furnitureTypeGroupList.
bool UIBuildingFarm::IsFarmRecord(size_t index) {
  const Farm::FurnitureType& record = furnitureTypeGroupList[index];
  if (IsFarmCategory(record.subGroup)) return true;
  // The tab's index is put in the pointer field purely as a key for reporting once; it is not an
  // address to follow.
  if (reported_.insert({Reported::Record, reinterpret_cast<const void*>(index)}).second)
    zeve::Log::Error("[UIBuildingFarm]Tab " + std::to_string(index) + " lists no farm category (" +
                     std::string(nlohmann::json(record.subGroup).get<std::string>()) + "); it is hidden");
  return false;
}

// ---- creation ----

void UIBuildingFarm::Awake() {
  BuildingAppFrame::Awake();
  // An empty template name skips the page quietly, while a name that can't be instantiated is
  // logged.
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[UIBuildingFarm]The farm app's template " + panelTemplate + " is missing: the app has no page");
}

void UIBuildingFarm::Start() {
  BuildingAppFrame::Start();
  SetupOnce();
}

// Called from both Start and ShowFirstPage, whichever comes first. The flag lets the handlers be
// added once; a second run would make each tab click act twice.
void UIBuildingFarm::SetupOnce() {
  if (setUp_) return;
  setUp_ = true;
  // Keeps the button's original place, which CloseUI puts back during the tutorial.
  if (CustomButton* tutorial = Get(tutorialButton, *this)) {
    const zeve::Vector2 at = tutorial->rectTransform().anchoredPosition();
    tutorialPosition = {at.x, at.y, 0};
  }
  if (BuildingSystem* building = BuildingSystem::Instance)
    amounts_ = building->updateFarmAmountButton.Subscribe([this] { SetAmountToButtons(); });
  // Logged, but set-up goes on: with 6 records and 4 buttons, records 4 and 5 have no button and
  // the loop skips them.
  if (typeSlotSlotList.size() < furnitureTypeGroupList.size())
    zeve::Log::Error("[UIBuildingFarm]" + std::to_string(furnitureTypeGroupList.size()) + " tabs but " +
                     std::to_string(typeSlotSlotList.size()) + " tab buttons; the rest have none");
  for (size_t i = 0; i < furnitureTypeGroupList.size(); ++i) {
    UIFurnitureTypeSlot* tab = i < typeSlotSlotList.size() ? Get(typeSlotSlotList[i], *this) : nullptr;
    CustomButton* button = tab ? Get(tab->customButton, *tab) : nullptr;
    if (!button) continue;
    const Farm::FurnitureType& record = furnitureTypeGroupList[i];
    if (zeve::Image* image = Get(tab->furnitureTypeImage, *tab)) image->SetSprite(record.icon);
    // Taken before the farm check, so this is the first tab that has a button, even if the next
    // step hides it. SetGroupTypeForTutorial uses its position.
    if (!firstTypeButton) firstTypeButton = button;
    if (!IsFarmRecord(i)) {
      button->gameObject().SetActive(false);
      continue;
    }
    if (zeve::GameObject* mark = Get(tab->newNotification, *tab)) mark->SetActive(TabHasNew(record));
    // The handlers run long after this loop, so they capture the reference and the index by value.
    zeve::Ref<CustomButton> ref(button);
    const int index = static_cast<int>(i);
    button->onClick.Add([this, index, ref] {
      CreateFurnitureTypeButton(index);
      SetInteractable(ref.get(), currentTypeButton);
    });
    button->onPointerEnter.Add([this, index, ref] {
      // The title is read at each hover, not at set-up, so the hover text is in the language of
      // the moment.
      HoldTypeButton(furnitureTypeGroupList[index].name.ToString(), ref.get(), hoverOffset);
    });
    button->onPointerExit.Add([this] { ExitHoldTypeButton(); });
  }
}

zeve::Action<>& UIBuildingFarm::ToolClosedEvent(BuildingSystem& building) { return building.closeBuildingFarmModule; }

void UIBuildingFarm::OnToolClosed() {
  if (onCancelBuilding.HasListeners()) onCancelBuilding.Invoke();
}

// ---- opening ----

void UIBuildingFarm::ShowToolButtons(bool shown) {
  // Any of these buttons may be null, which ShowButton skips.
  for (CustomButton* button : {ToolButton(BuildingTool::Sell), ToolButton(BuildingTool::Move), ToolButton(BuildingTool::Copy),
                               Get(clearFurnitureButton, *this)})
    ShowButton(button, shown);
}

void UIBuildingFarm::ShowFirstPage() {
  // The page can be opened before Start has run, and the steps below need the recorded first tab
  // button.
  SetupOnce();
  HideDescription();
  if (IsTutorial()) {
    // The tutorial plants a fruit: only the fruit tabs are built, and no tool is offered.
    for (size_t i = 0; i < furnitureTypeGroupList.size(); ++i)
      if (furnitureTypeGroupList[i].IsCrop() && furnitureTypeGroupList[i].plantType == PlantType::Fruit) {
        // Each call refills the same list, so with several fruit tabs the last one stays open.
        CreateFurnitureTypeButton(static_cast<int>(i));
        // In the tutorial the tutorial's button is passed as the current one, in place of the
        // tab's own.
        SetInteractable(Get(tutorialButton, *this), currentTypeButton);
      }
    ShowToolButtons(false);
  } else {
    for (size_t i = 0; i < furnitureTypeGroupList.size(); ++i)
      if (IsFarmRecord(i)) {
        // Opens the first tab with a farm category: if record 0 has another category, record 1 is
        // tried next, and the loop stops at the first match.
        CreateFurnitureTypeButton(static_cast<int>(i));
        SetInteractable(i == 0 ? firstTypeButton.get() : TypeButton(i), currentTypeButton);
        break;
      }
    ShowToolButtons(true);
  }
  // Recomputed at each opening, since products may have become new or been seen since the last
  // one.
  SetGroupType();
}

void UIBuildingFarm::HideDescription() {
  if (Farm::DescriptionInFarm* panel = Description()) panel->Show(false);
}

// ---- a tab's catalogue ----

void UIBuildingFarm::CreateNewButton(int amount) {
  UIFurnitureSlot* templ = Get(furnitureSlotTemplate, *this);
  zeve::GameObject* container = Get(containerForFurniture, *this);
  if (!templ || !container) return;
  for (int i = 0; i < amount; ++i) {
    // The new slot's place, read before it is added: with 4 slots in the pool the next one gets
    // index 4.
    const size_t index = furnitureSlotList.size();
    UIFurnitureSlot* slot = AddPooledSlot(furnitureSlotList, templ, container);
    // Stops before an entry is added, so the two lists keep the same length.
    if (!slot) break;
    // Bound once: each entry's handlers read what the open tab put on it, so a tab switch adds
    // no listener.
    if (CustomButton* button = slot->Button()) {
      button->onClick.Add([this, index] { ClickEntry(index); });
      button->onPointerEnter.Add([this, index] { EnterEntry(index); });
      button->onPointerExit.Add([this] { CloseDescription(); });
    }
    // One empty entry per slot; CreateFurnitureTypeButton writes entries_ by slot index without a
    // check and depends on this.
    entries_.emplace_back();
  }
}

void UIBuildingFarm::ClickEntry(size_t index) {
  if (index >= entries_.size() || index >= furnitureSlotList.size()) return;
  Entry& entry = entries_[index];
  UIFurnitureSlot* slot = furnitureSlotList[index].get();
  // An empty entry belongs to a slot the open tab doesn't use, so the click is ignored.
  if (!entry.kind || !slot) return;
  SelectFurniture(entry.templ.get(), entry.kind, entry.mode);
  SetInteractable(slot->Button(), currentFurnitureSlotButton);
}

// Hovering counts as having seen the kind: its new mark is cleared before the panel describes it.
// Unused entries are ignored, as in ClickEntry.
void UIBuildingFarm::EnterEntry(size_t index) {
  if (index >= entries_.size() || index >= furnitureSlotList.size()) return;
  Entry& entry = entries_[index];
  if (!entry.kind) return;
  CloseIsNew(entry.kind, furnitureSlotList[index].get());
  ShowDescription(entry.templ.get(), entry.kind);
}

// Hides the slots but leaves entries_ alone; the next tab that is opened rewrites both.
void UIBuildingFarm::CloseButtonInList() {
  for (auto& ref : furnitureSlotList)
    if (UIFurnitureSlot* slot = ref.get()) slot->gameObject().SetActive(false);
}

// Opens tab `index`: sets the title, gathers and sorts the kinds, grows the pool if needed, then
// fills slots from the front and empties the rest. An index out of range or a tab without a farm
// category leaves the open tab as it was.
void UIBuildingFarm::CreateFurnitureTypeButton(int index) {
  // The range tests come first because IsFarmRecord indexes the list unchecked.
  if (index < 0 || index >= static_cast<int>(furnitureTypeGroupList.size()) || !IsFarmRecord(static_cast<size_t>(index)))
    return;
  const Farm::FurnitureType& record = furnitureTypeGroupList[static_cast<size_t>(index)];
  currentFurnitureType = index;
  if (Save::SaveSystem::IsShowDebug) zeve::Log::Info("[UIBuildingFarm]Tab " + std::to_string(index));
  furnitureCategoryBase = record.subGroup;
  // By its term: the title follows a language change, and a switch allocates nothing.
  if (zeve::Text* title = Get(titleText, *this)) {
    // A record without a name clears the text, so the last tab's title doesn't stay on the page.
    if (record.name.IsEmpty()) title->SetText("");
    else title->SetTerm(record.name.mTerm);
  }
  // The tab's kinds, over the last tab's list so its storage is reused; the templates' names
  // stay in the catalogue's record.
  furnitureData.clear();
  auto* catalogue = Catalogue();
  auto* data = catalogue ? catalogue->GetFurnitureData(record.subGroup) : nullptr;
  // A category record without template names lists nothing, animals included, although
  // FindTemplate gets an animal's name another way.
  const bool hasTemplates = data && !data->furnitureList.empty();
  if (data) {
    for (const auto& ref : data->furnitureSoList) {
      const FurnitureBaseSO* kind = ref.get();
      if (!kind) continue;
      // A crop without a product can't be checked for its unlock, so it is left out and reported
      // once instead of at every opening.
      if (const auto* plant = dynamic_cast<const PlantDataSO*>(kind); plant && !plant->productIngredient) {
        if (reported_.insert({Reported::NoProduct, kind}).second)
          zeve::Log::Error("[UIBuildingFarm]" + kind->name() + " has no product; it is not listed");
        continue;
      }
      // Takes the pointer from the reference again, because `kind` is const and the list holds
      // non-const pointers.
      if (Lists(record, *kind)) furnitureData.push_back(ref.get());
    }
  }
  // Cheapest first; equal prices keep the catalogue's order, so entries stay put between openings.
  zeve::InsertionSort(furnitureData.begin(), furnitureData.end(), [](const auto* a, const auto* b) { return a->price < b->price; });
  // For 12 kinds and 8 slots, 4 are made; for 5 kinds the result is -3 and none are. Slots beyond
  // the need stay in the pool for a larger tab.
  const int missing = static_cast<int>(furnitureData.size()) - static_cast<int>(furnitureSlotList.size());
  if (missing > 0) CreateNewButton(missing);
  // Water animals go through the ordinary create mode and the other tabs through farm planting;
  // SelectFurniture branches on this value.
  const BuildingMode mode =
      record.subGroup == FurnitureCategoryBase::WaterAnimals ? BuildingMode::Create : BuildingMode::FarmPlant;
  // Counts the slots filled, not the kinds visited, so a skipped kind leaves no gap: if the second
  // of three has no template, slots 0 and 1 are filled and slot 2 is emptied.
  size_t at = 0;
  for (FurnitureBaseSO* kind : furnitureData) {
    if (at >= furnitureSlotList.size()) break;
    FurnitureBase* templ = hasTemplates ? TemplateOf(*kind) : nullptr;
    if (!templ) {
      if (reported_.insert({Reported::NoTemplate, kind}).second)
        zeve::Log::Error("[UIBuildingFarm]" + kind->name() + " has no template in its category; it is not listed");
      continue;
    }
    UIFurnitureSlot* slot = furnitureSlotList[at].get();
    if (!slot) continue;
    ++at;
    // The slot is reused and may still be greyed from a pick made in another tab.
    if (CustomButton* button = slot->Button()) button->SetInteractable(true);
    // `at` has already moved on, so this slot's own entry is at - 1.
    entries_[at - 1] = {kind, templ, mode};
    slot->SetupFarm(kind, furnitureSlotImageScale);
  }
  // Clearing the entry as well as hiding the slot keeps a kind of the last tab from being picked
  // or described through it.
  for (size_t i = at; i < furnitureSlotList.size(); ++i) {
    entries_[i] = {};
    if (UIFurnitureSlot* slot = furnitureSlotList[i].get()) slot->gameObject().SetActive(false);
  }
}

// ---- picks and the panel ----

void UIBuildingFarm::SelectFurniture(FurnitureBase* furnitureBase, FurnitureBaseSO* furnitureBaseSo, BuildingMode buildingMode) {
  if (Farm::DescriptionInFarm* panel = Description()) panel->SetDescription(furnitureBase, furnitureBaseSo);
  // Runs before isSelectFurniture is set, so the page ends with a picked piece and no tool given
  // as active.
  SetAllToolFlags(nullptr);
  // From here on CloseDescription goes back to the picked piece instead of hiding the panel.
  isSelectFurniture = true;
  if (furnitureBaseSo) zeve::Log::Info("[UIBuildingFarm]Picked " + furnitureBaseSo->name());
  BuildingSystem* building = BuildingSystem::Instance;
  // Without a building system the pick still fills the panel, but nothing is placed.
  if (!building) return;
  // Building mode decides on money and cells.
  if (buildingMode == BuildingMode::Create)
    building->ChangeFurnitureAndModuleToBuild(furnitureBase, furnitureBaseSo);
  else if (buildingMode == BuildingMode::FarmPlant)
    building->OpenFarm(furnitureBase, furnitureBaseSo);
}

// For hovering: fills the panel but, unlike SelectFurniture, leaves the pick, the tool flags and
// building mode alone.
void UIBuildingFarm::ShowDescription(FurnitureBase* furnitureBase, FurnitureBaseSO* furnitureBaseSo) {
  if (Farm::DescriptionInFarm* panel = Description()) panel->SetDescription(furnitureBase, furnitureBaseSo);
}

void UIBuildingFarm::CloseDescription() {
  Farm::DescriptionInFarm* panel = Description();
  if (!panel) return;
  BuildingSystem* building = BuildingSystem::Instance;
  // With nothing picked, leaving an entry hides the panel. After picking A and hovering over B,
  // leaving B describes A again.
  if (!isSelectFurniture || !building) {
    panel->Show(false);
    return;
  }
  // Asks the building system for the piece and doesn't use a copy kept here, so the panel follows
  // what is being placed now.
  panel->SetDescription(building->furnitureToBuild.get(), building->previewFurnitureBaseSo.get());
}

// The flag sits on the product, not the kind, so kinds that share a product stop being new
// together.
void UIBuildingFarm::CloseIsNew(FurnitureBaseSO* furnitureSo, UIFurnitureSlot* uiFurnitureSlot) {
  IngredientData* product = ProductOf(furnitureSo);
  if (!product || !product->isNew) return;
  // Has to come before SetGroupType, which reads the flag again to redraw the tabs' marks.
  product->SetNotNew();
  if (uiFurnitureSlot && !uiFurnitureSlot->newObject.empty())
    if (zeve::GameObject* mark = uiFurnitureSlot->newObject.Get(*uiFurnitureSlot)) mark->SetActive(false);
  // The tab's mark goes out only if no other product it covers is still new.
  SetGroupType();
}

// ---- marks ----

bool UIBuildingFarm::TabHasNew(const Farm::FurnitureType& record) {
  if (!IsFarmCategory(record.subGroup)) return false;
  auto* catalogue = Catalogue();
  auto* data = catalogue ? catalogue->GetFurnitureData(record.subGroup) : nullptr;
  if (!data) return false;
  for (const auto& ref : data->furnitureSoList) {
    const FurnitureBaseSO* kind = ref.get();
    const IngredientData* product = ProductOf(kind);
    if (!product || !product->isNew) continue;
    if (const auto* plant = dynamic_cast<const PlantDataSO*>(kind)) {
      // All crop tabs share one category, so the plant type has to match too: a new fruit marks
      // the fruit tab and not the grain tab.
      if (record.IsCrop() && plant->plantType == record.plantType) return true;
    } else if (kind->furnitureCategoryBase == record.subGroup) {
      return true;
    }
  }
  return false;
}

// Stops at the shorter of the two lists, as a record without a button has no mark to set.
void UIBuildingFarm::SetGroupType() {
  for (size_t i = 0; i < furnitureTypeGroupList.size() && i < typeSlotSlotList.size(); ++i) {
    UIFurnitureTypeSlot* tab = Get(typeSlotSlotList[i], *this);
    zeve::GameObject* mark = tab ? Get(tab->newNotification, *tab) : nullptr;
    if (mark) mark->SetActive(TabHasNew(furnitureTypeGroupList[i]));
  }
}

void UIBuildingFarm::SetIsNotification() {
  // Starts from false, so the flag falls back once the last new product has been seen.
  isNotification = false;
  auto* catalogue = Catalogue();
  if (!catalogue) return;
  // Goes through the farm categories themselves, not the tabs, so a new crop counts even when no
  // tab shows its plant type.
  for (FurnitureCategoryBase category :
       {FurnitureCategoryBase::PlantCrop, FurnitureCategoryBase::LandAnimals, FurnitureCategoryBase::WaterAnimals}) {
    auto* data = catalogue->GetFurnitureData(category);
    if (!data) continue;
    for (const auto& ref : data->furnitureSoList)
      if (const IngredientData* product = ProductOf(ref.get()); product && product->isNew) {
        isNotification = true;
        return;
      }
  }
}

// ---- refreshing ----

void UIBuildingFarm::UpdateAllPriceText() {
  for (auto& ref : furnitureSlotList)
    if (UIFurnitureSlot* slot = ref.get()) slot->UpdatePriceColorText();
}

void UIBuildingFarm::SetAmountToButtons() {
  // Hidden slots are skipped; SetupFarm fills them again when a tab next uses them.
  for (auto& ref : furnitureSlotList)
    if (UIFurnitureSlot* slot = ref.get(); slot && slot->gameObject().activeSelf()) slot->SetFarmAmount();
}

void UIBuildingFarm::ScrollTo(zeve::RectTransform& target) {
  UI::ScrollListTo(Get(scrollRect, *this), Get(content, *this), target);
}

// ---- the copy tool ----

void UIBuildingFarm::SelectFurnitureButtonByCopy(FurnitureBase* furnitureBase) {
  // A piece without a kind, or no piece, leaves the page unchanged.
  FurnitureBaseSO* kind = furnitureBase ? furnitureBase->GetFurnitureBaseSo() : nullptr;
  if (!kind) return;
  if (furnitureSlotTemplate.empty()) {
    // Built without a catalogue list (a bare app): a listed kind is picked directly.
    if (!IsListed(*kind) || !IsInCatalogue(*kind)) return;
    FurnitureBase* templ = TemplateOf(*kind);
    if (!templ || !IsFarmCategory(kind->furnitureCategoryBase)) return;
    SelectFurniture(templ, kind,
                    kind->furnitureCategoryBase == FurnitureCategoryBase::WaterAnimals ? BuildingMode::Create : BuildingMode::FarmPlant);
    return;
  }
  const std::string category = nlohmann::json(kind->furnitureCategoryBase).get<std::string>();
  // Looks for the first tab with the piece's category and, for a crop, its plant type: copying a
  // fruit passes over the grain tab although both list crops.
  for (size_t i = 0; i < furnitureTypeGroupList.size(); ++i) {
    const Farm::FurnitureType& record = furnitureTypeGroupList[i];
    zeve::Log::Info(category + " | " + nlohmann::json(record.subGroup).get<std::string>());
    if (record.subGroup != kind->furnitureCategoryBase) continue;
    if (record.IsCrop()) {
      const auto* plant = dynamic_cast<const PlantDataSO*>(kind);
      if (!plant || plant->plantType != record.plantType) continue;
    }
    // Goes through the tab's own click, so the tab also becomes the current one; a tab without a
    // button just has its list built.
    if (CustomButton* tab = TypeButton(i))
      tab->onClick.Invoke();
    else
      CreateFurnitureTypeButton(static_cast<int>(i));
    break;
  }
  // Has to follow the opening of the tab, because only shown slots are searched. A kind the tab
  // doesn't list finds no slot, and nothing is picked.
  UIFurnitureSlot* slot = GetUIFurnitureSlotFrom(kind);
  CustomButton* button = slot ? slot->Button() : nullptr;
  if (!button) return;
  // Runs ClickEntry for that slot, so a copy takes the same path as a pick by hand.
  button->onClick.Invoke();
  SetInteractable(button, currentFurnitureSlotButton);
  ScrollTo(button->rectTransform());
}

// ---- clear and close ----

void UIBuildingFarm::ClearZone() {
  if (BuildingSystem* building = BuildingSystem::Instance) building->DeleteAllFarmFurniture();
}

void UIBuildingFarm::CloseUI() {
  BuildingAppFrame::CloseUI();
  zeve::Log::Info("[UIBuildingFarm]Closed");
  if (CustomButton* clear = Get(clearFurnitureButton, *this)) clear->SetInteractable(true);
  // Brings isNotification up to date before the phone is told to set its app marks; the other way
  // round it would be told while the flag is still old.
  SetIsNotification();
  if (UIPhone* phone = UIPhone::Instance) phone->SetNotificationOnApp();
  // Puts the button back at the place recorded in SetupOnce, in case the tutorial moved it.
  if (IsTutorial())
    if (CustomButton* tutorial = Get(tutorialButton, *this))
      tutorial->rectTransform().SetAnchoredPosition({tutorialPosition.x, tutorialPosition.y});
}

// ---- tutorial hooks ----

void UIBuildingFarm::SetAllInteractionButton(bool isClose) {
  // Despite its name, isClose true shows the tab buttons and false hides them.
  for (size_t i = 0; i < typeSlotSlotList.size(); ++i) ShowButton(TypeButton(i), isClose);
}

// Shows the first fruit tab at the place of the first tab button and makes the tutorial's button
// non-interactable. Without a fruit tab nothing changes.
void UIBuildingFarm::SetGroupTypeForTutorial() {
  for (size_t i = 0; i < furnitureTypeGroupList.size(); ++i) {
    const Farm::FurnitureType& record = furnitureTypeGroupList[i];
    if (!record.IsCrop() || record.plantType != PlantType::Fruit) continue;
    if (CustomButton* tab = TypeButton(i)) {
      ShowButton(tab, true);
      if (CustomButton* first = firstTypeButton.get())
        tab->rectTransform().SetAnchoredPosition(first->rectTransform().anchoredPosition());
    }
    // Done even when the fruit tab has no button of its own.
    if (CustomButton* tutorial = Get(tutorialButton, *this)) tutorial->SetInteractable(false);
    return;
  }
}

// A hidden slot may still hold a kind from an earlier tab, so a match also has to be shown. Null
// when the open tab doesn't list the kind.
UIFurnitureSlot* UIBuildingFarm::GetUIFurnitureSlotFrom(const FurnitureBaseSO* furnitureBaseSo) {
  for (auto& ref : furnitureSlotList)
    if (UIFurnitureSlot* slot = ref.get(); slot && slot->furniture == furnitureBaseSo && slot->gameObject().activeSelf())
      return slot;
  return nullptr;
}

}  // namespace UI

/*
 * Builds the menu app's list of dishes and keeps it in step with the toggles, the search, the
 * stock and the sale flags. ModifySort is the centre: it gathers the unlocked dishes of the
 * selected stations into currentDataList, narrows them by search and by at most one filter, then
 * sorts them for the inherited paging to show. The filter toggles and the search field record
 * their state and then ask for a rebuild, while station selection and sale flags live in the
 * shared assets. Awake has to come first, because it creates the panel that the scene references
 * may point into.
 */
#include "Scripts/UI/Phone/MenageMenu/ManageMenuUI.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/InsertionSort.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Text/Unicode.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Twitch/TwitchLogin.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/MenageMenu/DescriptionInManageMenu.h"
#include "Scripts/UI/Phone/MenageMenu/FoodSubGroupButtonUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(ManageMenuUI);

namespace {
// Answers null for a reference left unset, without resolving it, so that callers can treat each
// control as optional with one null check.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void SetShown(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetControlKeys(bool enabled) {
  if (Controller::PlayerInputManager* input = Controller::PlayerInputManager::Instance) input->SetControlPlayerInput(enabled);
}
// Empty text counts as blank, because all_of holds for an empty range. The range '\t' to '\r'
// covers tab, line feed, vertical tab, form feed and carriage return; bytes of a multi-byte UTF-8
// character are 0x80 or above and never match.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The key of a dish under a criterion; sub-groups compare by their asset names, ordinally.
int Compare(const MenuData& a, const MenuData& b, SoringType type) {
  switch (type) {
    case SoringType::Type: {
      const auto* ga = a.foodSubGroupDataSo.get();
      const auto* gb = b.foodSubGroupDataSo.get();
      static const std::string none;
      // A dish without a sub-group compares with an empty name, which is less than any other, so
      // it can still be ordered.
      const int c = (ga ? ga->name() : none).compare(gb ? gb->name() : none);
      return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    case SoringType::Price: {
      const int pa = a.GetCurrentPrice(), pb = b.GetCurrentPrice();
      return pa < pb ? -1 : pa > pb ? 1 : 0;
    }
    case SoringType::Ingredient: {
      const size_t na = a.ingredients.size(), nb = b.ingredients.size();
      return na < nb ? -1 : na > nb ? 1 : 0;
    }
  }
  return 0;
}
}  // namespace

void ManageMenuUI::Awake() {
  // The copy is made before anything below resolves a reference, since the dish panel, rows and
  // sorting buttons may live inside it. An empty template name skips this step.
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[ManageMenuUI]The menu app's template " + panelTemplate + " is missing: the app has no panel");
  // The dish panel stands beside the phone's screen, which clips what it shows: it moves out to
  // the screen's parent (so it still slides with the phone), once found by its path.
  if (DescriptionInManageMenu* panel = Description())
    for (zeve::GameObject* p = gameObject().parent(); p && p->parent(); p = p->parent())
      if (p->GetComponent<zeve::RectMask>()) {
        panel->gameObject().SetParent(p->parent());
        break;
      }
  // The rows and criteria live in the template and cannot name the app by path: they learn it here.
  for (auto& ref : buttonList)
    if (MenuInMenageMenuButton* row = Get(ref, *this)) {
      row->manageMenuUI = this;
      // A row that already names a description panel keeps its own.
      if (row->description.empty()) row->description = Description();
    }
  for (auto& ref : sortingButtonList)
    if (MenuSortingButton* b = Get(ref, *this)) b->manageMenuUI = this;
}

// The app's own catalogue wins over the menu manager's. The result is null when neither is there,
// so callers check it.
MenuCollection* ManageMenuUI::Catalogue() const {
  if (MenuCollection* own = menuCollection.get()) return own;
  const MenuManager* menus = MenuManager::Instance;
  return menus ? menus->menuForSell.get() : nullptr;
}

CookingStationManageSO* ManageMenuUI::Stations() const {
  if (CookingStationManageSO* own = cookingStationManageSO.get()) return own;
  const MenuCollection* catalogue = Catalogue();
  return catalogue ? catalogue->cookingStationManageSo.get() : nullptr;
}

DescriptionInManageMenu* ManageMenuUI::Description() { return Get(description, *this); }

void ManageMenuUI::BindControls() {
  // Both Start and OnEnable call this, and whichever comes first binds. Without the guard each
  // handler would be added again at the next enabling, and one click on the next button would turn
  // two pages.
  if (bound_) return;
  bound_ = true;
  auto click = [this](zeve::SceneRef<CustomButton>& ref, auto action) {
    if (CustomButton* b = Get(ref, *this)) b->onClick.Add(action);
  };
  click(nextButton, [this] { NextPage(); });
  click(previousButton, [this] { PrePage(); });
  click(nextMaxButton, [this] { NextMaxPage(); });
  click(previousMaxButton, [this] { PreMaxPage(); });
  click(serveAllButton, [this] { SetAllServing(true); });
  click(notServeAllButton, [this] { SetAllServing(false); });
  if (FoodSubGroupButtonUI* t = Get(allButton, *this)) t->onChanged.Add([this](bool on) { SetAllItem(on); });
  if (FoodSubGroupButtonUI* t = Get(availableButton, *this)) t->onChanged.Add([this](bool on) { SetAllAvailable(on); });
  if (FoodSubGroupButtonUI* t = Get(serveButton, *this)) t->onChanged.Add([this](bool on) { SetAllServe(on); });
  if (FoodSubGroupButtonUI* t = Get(notServeButton, *this)) t->onChanged.Add([this](bool on) { SetAllNotServe(on); });
  if (FoodSubGroupButtonUI* t = Get(favButton, *this)) t->onChanged.Add([this](bool on) { SetAllFav(on); });
  if (zeve::InputField* field = Get(searchInputField, *this)) {
    // The player's control keys are switched off while the field has focus, so typing a name does
    // not also steer the character; ending the edit switches them on again.
    field->onFocus.Add([] { SetControlKeys(false); });
    field->onEndEdit.Add([](const std::string&) { SetControlKeys(true); });
    field->onValueChanged.Add([this](const std::string& text) {
      searchedRecipe = text;
      UpdateItem();
    });
  }
}

void ManageMenuUI::Start() { BindControls(); }

void ManageMenuUI::OnEnable() {
  // The old toggles are destroyed before the list is cleared, as the list holds the only pointers
  // kept here to them.
  BindControls();
  // One toggle per station, in catalogue order, made again at each set-up.
  for (FoodSubGroupButtonUI* old : foodSubGroupButtonUIList)
    if (old) zeve::Object::Destroy(&old->gameObject());
  foodSubGroupButtonUIList.clear();
  zeve::GameObject* parent = Get(container, *this);
  if (CookingStationManageSO* stations = Stations(); stations && parent && !foodSubGroupButtonUI.empty()) {
    for (const auto& ref : stations->cookingStationList) {
      zeve::GameObject* copy = zeve::UITemplate::Instantiate(foodSubGroupButtonUI, parent);
      FoodSubGroupButtonUI* toggle = copy ? copy->GetComponent<FoodSubGroupButtonUI>() : nullptr;
      if (!toggle) {
        zeve::Log::Error("[ManageMenuUI]The station toggle template " + foodSubGroupButtonUI + " has no FoodSubGroupButtonUI");
        // Every station uses the same template, so a failure here would repeat for the rest; one
        // error is logged and the loop ends.
        break;
      }
      // The callback ignores its argument: the rebuild reads each station's isSelect instead.
      toggle->SetButton(ref.get(), [this](bool) { SortingItem(); });
      foodSubGroupButtonUIList.push_back(toggle);
    }
  }
  ResetSorting();
  SetAllItem(true);
  SetAllAvailable(false);
  SetAllServe(false);
  SetAllNotServe(false);
  SetAllFav(false);
  // The flag starts true and holds back the rebuild in SetAllItem and SetFilter until the first
  // set-up has put all of them in their starting state. From here on each of those calls rebuilds
  // the list at once.
  isSetUp = false;
  ListenToStock();
}

// The interface may wake before the managers: the first opening listens then.
void ManageMenuUI::ListenToStock() {
  // OnEnable and OpenUI both come here, and a live subscription is kept, so one stock change
  // refreshes the list once.
  if (stock_) return;
  if (InventoryManager* inventory = InventoryManager::Instance)
    stock_ = inventory->updateAvailableMenu.Subscribe([this] { UpdateItem(); });
}

// The handler captures this, so it must not outlive the enabled state. The emptied handle also
// lets the next OnEnable subscribe again.
void ManageMenuUI::OnDisable() { stock_.Reset(); }

void ManageMenuUI::OpenUI() {
  ListenToStock();
  ManageMenuPages::OpenUI();
  if (zeve::ScrollRect* scroll = Get(scrollRect, *this)) scroll->SetNormalizedPosition({0, 1});
  SortingButtonMenuList();
  SortingItem();
  SetLimitAmount();
  if (MenuSortingButton* first = Get(sortingButton, *this)) {
    first->isClicked = true;
    first->ChangeArrowImage(true);
  }
  if (zeve::Text* caption = Get(holdDescriptionText, *this)) caption->SetText(holdDescription.ToString() + " :");
  OpenApp();
}

void ManageMenuUI::CloseUI() {
  const MenuCollection* catalogue = Catalogue();
  const bool anyUnlocked = catalogue && std::any_of(catalogue->menuList.begin(), catalogue->menuList.end(), [](const auto& ref) {
                             return ref.get() && ref.get()->isUnlock;
                           });
  // With nothing on sale no customer would ever come; with nothing unlocked there is nothing
  // to put on sale, and the player must not be shut in.
  if (anyUnlocked && !catalogue->IsHaveServingMenu()) {
    // The refusal comes before the save and before any state is reset, so the app stays open just
    // as it was. anyUnlocked is true only with a catalogue, which is why the condition above can
    // use the pointer without a check of its own.
    if (UIPhone* phone = UIPhone::Instance) phone->OpenWarningPopup(WarningText::AtLeastOneMenu);
    return;
  }
  if (Save::SaveSystem* saves = Save::SaveSystem::Instance) saves->Save(Save::SaveName::MenuCollection, false);
  if (DescriptionInManageMenu* panel = Description()) panel->CloseDescription();
  for (auto& ref : sortingButtonList)
    if (MenuSortingButton* b = Get(ref, *this)) {
      // The criteria are all released here, so that the next opening starts with sortingButton as
      // the active one.
      b->ChangeSortingImage(false);
      b->isClicked = false;
    }
  // A search field hidden while typing never ends its edit: the keys come back here.
  if (zeve::InputField* field = Get(searchInputField, *this); field && field->isFocused()) {
    // The selection is cleared only when it is this field, which leaves another selected control
    // alone.
    if (zeve::EventSystem::selected() == zeve::RectTransform::Of(field->gameObject())) zeve::EventSystem::SetSelected(nullptr);
    SetControlKeys(true);
  }
  SetIsNotification();
  if (TwitchLogin::OnUpdateTwitch.HasListeners()) TwitchLogin::OnUpdateTwitch.Invoke();
  CloseApp();
}

void ManageMenuUI::SetIsNotification() {
  const MenuCollection* catalogue = Catalogue();
  // The mark is worked out afresh from the dishes: it stands while at least one unlocked dish is
  // still new.
  isNotification = catalogue && std::any_of(catalogue->menuList.begin(), catalogue->menuList.end(), [](const auto& ref) {
                     const MenuData* dish = ref.get();
                     return dish && dish->isUnlock && dish->isNew;
                   });
}

void ManageMenuUI::UpdateItem() {
  ManageMenuPages::UpdateItem();
  // The dish panel shows ingredients too, so a stock change has to refresh it along with the rows,
  // but only while it is open.
  if (DescriptionInManageMenu* panel = Description(); panel && panel->gameObject().activeSelf()) panel->SetIngredient();
}

void ManageMenuUI::ReportBadData(MenuData& dish) {
  // The insert fails for a dish already in the set, so each is reported once although the list is
  // rebuilt at every keystroke in the search field.
  if (!reported_.insert(&dish).second) return;
  if (!dish.cookingStationDataSo.get())
    zeve::Log::Error("[ManageMenuUI]The dish " + dish.name() + " has no cooking station: it is listed without one");
  if (!dish.foodSubGroupDataSo.get())
    zeve::Log::Error("[ManageMenuUI]The dish " + dish.name() + " has no food sub-group: it sorts first by type");
}

// Appends to currentDataList without clearing it, so the list must be empty on entry. The order
// matters: sorting comes last, on the dishes that survived the search and the filter.
void ManageMenuUI::ModifySort() {
  const MenuCollection* catalogue = Catalogue();
  if (!catalogue) return;
  const CookingStationManageSO* stations = Stations();
  // Stays true when there is no station list at all, so dishes without a station are then shown.
  bool allSelected = true;
  if (stations)
    for (const auto& ref : stations->cookingStationList)
      if (const CookingStationDataSO* s = ref.get(); s && !s->isSelect) allSelected = false;
  for (const auto& ref : catalogue->menuList) {
    MenuData* dish = ref.get();
    if (!dish || !dish->isUnlock) continue;
    if (!dish->cookingStationDataSo.get() || !dish->foodSubGroupDataSo.get()) ReportBadData(*dish);
    // A dish without a station belongs to no toggle: it shows while every station is listed.
    const CookingStationDataSO* station = dish->cookingStationDataSo.get();
    // With three stations and one deselected, dishes of the other two stay, while a dish without a
    // station drops out until all three are selected again.
    if (station ? !station->isSelect : !allSelected) continue;
    currentDataList.push_back(dish);
  }
  if (!IsBlank(searchedRecipe)) RecipeSearch(searchedRecipe);
  auto keep = [this](auto pred) { std::erase_if(currentDataList, [&](MenuData* d) { return !pred(d); }); };
  // SetFilter leaves at most one of these flags on, so the order of the branches does not decide
  // between filters.
  if (isOnlyAvailable)
    keep([](MenuData* d) { return d->IsEnoughIngredient() && d->IsHaveStationToCook(); });
  else if (isOnlyServe)
    keep([](MenuData* d) { return d->isAvailableForSale; });
  else if (isOnlyFav)
    keep([](MenuData* d) { return d->isFavorite; });
  else if (isOnlyNotServe)
    keep([](MenuData* d) { return !d->isAvailableForSale; });
  if (FoodSubGroupButtonUI* t = Get(availableButton, *this)) t->SetIsOn(isOnlyAvailable);
  if (FoodSubGroupButtonUI* t = Get(serveButton, *this)) t->SetIsOn(isOnlyServe);
  if (FoodSubGroupButtonUI* t = Get(notServeButton, *this)) t->SetIsOn(isOnlyNotServe);
  if (FoodSubGroupButtonUI* t = Get(favButton, *this)) t->SetIsOn(isOnlyFav);
  if (FoodSubGroupButtonUI* t = Get(allButton, *this)) t->SetIsOn(allSelected);
  // The sort is stable, so if several criteria were active the last in the list would rule and the
  // earlier ones would settle its ties.
  for (auto& ref : sortingButtonList)
    if (MenuSortingButton* b = Get(ref, *this); b && b->isClicked) SortList(b->Type(), b->sortingUp);
}

bool ManageMenuUI::MatchesSearch(const std::string& name, const std::string& text) {
  if (IsBlank(text)) return true;
  if (Contains(name, text)) return true;
  const std::string lowerText = zeve::Unicode::ToLower(text);
  const std::string lowerName = zeve::Unicode::ToLower(name);
  // For the name "Tomato Soup" and the text "SOUP" the exact test fails, and so do the two that
  // lower only one side; "soup" in "tomato soup" matches. The text is not trimmed, so a space in
  // it must match as well.
  return Contains(name, lowerText) || Contains(lowerName, text) || Contains(lowerName, lowerText);
}

void ManageMenuUI::RecipeSearch(const std::string& text) {
  if (IsBlank(text)) return;
  // Compares with the dish's localized name, as the player reads it, and only removes dishes:
  // widening the search needs the list to be filled again by ModifySort.
  std::erase_if(currentDataList, [&](MenuData* d) { return !MatchesSearch(d->menuName.ToString(), text); });
}

// Stable without a buffer: equal dishes keep the order the list had, and a rebuild of a shown
// list allocates nothing.
void ManageMenuUI::SortList(SoringType type, bool isUp) {
  zeve::InsertionSort(currentDataList.begin(), currentDataList.end(), [type, isUp](const MenuData* a, const MenuData* b) {
    // New dishes lead in both directions, because this test comes before the criterion and does
    // not look at isUp.
    if (a->isNew != b->isNew) return a->isNew;
    const int c = Compare(*a, *b, type);
    // True means that a goes before b, so isUp puts the largest first: prices 5, 12 and 8 become
    // 12, 8, 5, and with isUp false 5, 8, 12.
    return isUp ? c > 0 : c < 0;
  });
}

void ManageMenuUI::SortingItemBy(SoringType type, bool isUp, bool isClicked) {
  if (!isClicked) return;
  if (type != SoringType::Type && type != SoringType::Price && type != SoringType::Ingredient) {
    zeve::Log::Error("[ManageMenuUI]SortingItemBy: soringType " + std::to_string(static_cast<int>(type)) + " is not a criterion");
    return;
  }
  // Only reorders the dishes already listed and lays out the page again; the search and the
  // filters are not applied anew.
  SortList(type, isUp);
  SetPage();
}

void ManageMenuUI::SetArrow() {
  ManageMenuPages::SetArrow();
  // The jump arrows show only when the end is more than one page away, since otherwise the single
  // step reaches it. Pages count from 0: with five, the right one shows on pages 0 to 2 and the
  // left one on pages 2 to 4.
  SetShown(Get(rMaxArrow, *this), currentPage < allPageCount - 2);
  SetShown(Get(lMaxArrow, *this), currentPage > 1);
}

bool ManageMenuUI::IsInteractable(MenuInMenageMenuButton* row) {
  if (!row || !row->currentData || !row->currentData->isUnlock) return false;
  const DescriptionInManageMenu* panel = Description();
  // The row of the dish pinned in the panel cannot be used again while it stays pinned.
  return !panel || row->currentData != panel->clickedData;
}

void ManageMenuUI::SetAllItem(bool isAll) {
  if (CookingStationManageSO* stations = Stations())
    for (const auto& ref : stations->cookingStationList)
      if (CookingStationDataSO* s = ref.get()) s->isSelect = isAll;
  for (FoodSubGroupButtonUI* toggle : foodSubGroupButtonUIList)
    if (toggle) toggle->SetIsOn(isAll);
  if (!isSetUp) SortingItem();
}

void ManageMenuUI::SetFilter(bool* flag, bool value) {
  // All four are cleared before the chosen one is written, so turning one filter on turns the
  // others off, and passing false leaves none. The other order would wipe the new value.
  isOnlyAvailable = isOnlyServe = isOnlyNotServe = isOnlyFav = false;
  *flag = value;
  if (!isSetUp) SortingItem();
}

void ManageMenuUI::SetAllAvailable(bool value) { SetFilter(&isOnlyAvailable, value); }
void ManageMenuUI::SetAllServe(bool value) { SetFilter(&isOnlyServe, value); }
void ManageMenuUI::SetAllNotServe(bool value) { SetFilter(&isOnlyNotServe, value); }
void ManageMenuUI::SetAllFav(bool value) { SetFilter(&isOnlyFav, value); }

void ManageMenuUI::SetAllServing(bool isServe) {
  const MenuCollection* catalogue = Catalogue();
  if (!catalogue) return;
  bool wentOnSale = false;
  for (const auto& ref : catalogue->menuList) {
    MenuData* dish = ref.get();
    const CookingStationDataSO* station = dish ? dish->cookingStationDataSo.get() : nullptr;
    // The search text, the filter and the page play no part here: a dish hidden by them is
    // switched too if its station is selected. A dish without a station is left alone.
    if (!dish || !dish->isUnlock || !station || !station->isSelect) continue;
    // Set only by a dish that really changes from off to on, so pressing the button with
    // everything already on sale does not touch the customer timer.
    wentOnSale = wentOnSale || (isServe && !dish->isAvailableForSale);
    dish->isAvailableForSale = isServe;
  }
  // As for one dish: a café that had nothing on sale must start calling customers again.
  if (wentOnSale)
    if (CustomerManager* customers = CustomerManager::Instance) customers->SetTimerToSpawnCustomer();
  // This app listens to the same event, so its own rows are refreshed through it; the direct call
  // serves only when there is no inventory to raise it.
  if (InventoryManager* inventory = InventoryManager::Instance)
    inventory->updateAvailableMenu.Invoke();
  else
    UpdateItem();
}

void ManageMenuUI::NextMaxPage() { MaxNextPage(); }
void ManageMenuUI::PreMaxPage() { MaxPrePage(); }

void ManageMenuUI::ResetSorting() {
  // Resets the pictures only; isClicked, which ModifySort goes by, is left as it is.
  for (auto& ref : sortingButtonList)
    if (MenuSortingButton* b = Get(ref, *this)) b->ChangeSortingImage(false);
}

void ManageMenuUI::SortingButtonMenuList() {
  const MenuCollection* catalogue = Catalogue();
  for (FoodSubGroupButtonUI* toggle : foodSubGroupButtonUIList) {
    if (!toggle) continue;
    const bool used = catalogue && std::any_of(catalogue->menuList.begin(), catalogue->menuList.end(), [toggle](const auto& ref) {
                        const MenuData* dish = ref.get();
                        return dish && dish->isUnlock && toggle->cookingStationData &&
                               dish->cookingStationDataSo.get() == toggle->cookingStationData;
                      });
    // A station without an unlocked dish has its toggle hidden, not destroyed, so it can return at
    // a later opening once a dish is unlocked. Its isSelect still counts towards the all toggle.
    toggle->gameObject().SetActive(used);
  }
}

void ManageMenuUI::SetupButtonMenuList() { SortingButtonMenuList(); }

void ManageMenuUI::SetLimitAmount() {
  const MenuCollection* catalogue = Catalogue();
  zeve::Text* text = Get(limitText, *this);
  if (!text || !catalogue) return;
  const auto unlocked = std::count_if(catalogue->menuList.begin(), catalogue->menuList.end(),
                                      [](const auto& ref) { return ref.get() && ref.get()->isUnlock; });
  // With 12 dishes unlocked in a catalogue of 40 entries this reads "12/40"; the total counts
  // entries whose reference is empty as well.
  text->SetText(std::to_string(unlocked) + "/" + std::to_string(catalogue->menuList.size()));
}

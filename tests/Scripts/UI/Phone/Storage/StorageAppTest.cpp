// The storage app as the interface scene lays it out, over the shipped catalogue, stock and texts:
// its category lists and order, the panel's amount controls and sale, and the send list and the
// ingredient order window beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/UI/Phone/BuyIngredientUI.h"
#include "Scripts/UI/Phone/Friend/FriendUI.h"
#include "Scripts/UI/Phone/MenageMenu/HoldIngredientInDescription.h"
#include "Scripts/UI/Phone/MenageMenu/IngredientImage.h"
#include "Scripts/UI/Phone/Storage/PostalStorageManager/StorageManagerPostUI.h"
#include "Scripts/UI/Phone/Storage/PostalStorageManager/StorageTypePostButton.h"
#include "Scripts/UI/Phone/Storage/StorageDescription.h"
#include "Scripts/UI/Phone/Storage/StorageManagerUI.h"
#include "Scripts/UI/Phone/Storage/StorageTypeButton.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "tests/Scripts/UI/Phone/MenageMenu/MenuAppWorld.h"

namespace {

using menuapptest::SceneObject;

// Opens the storage app over the shipped ingredients and drives it as a player would, by category,
// ingredient button and panel, then checks the list, the panel and the stock together. Every test
// begins with the app open on all ingredients and each entry at 10. Stock changes go through the
// inventory manager, which the open app follows without being reopened. The last two tests put the
// send list and the order window beside the app and check that neither of them spends or sells
// anything.
class StorageAppTest : public zeve::test::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    zeve::RectTransform::Of(*root)->SetSizeDelta({1920, 1080});
    ShippedCatalogue().ShippedTexts().Audio();
    zeve::Localization::SetLanguage("en");
    // The managers are created and the stock is filled before the app is instantiated, so its
    // first list is already built from the amounts the tests expect.
    inventory = &Manager<InventoryManager>();
    inventory->inventorySO = A<InventorySO>("InventorySO");
    input = &Manager<Controller::PlayerInputManager>();
    Manager<SonavoPlaySound>();
    Manager<UIPhone>();
    // Every finite ingredient at 10, as a new café keeps them.
    for (IngredientDataGroup& entry : inventory->inventorySO->allIngredientData) entry.availableAmount = 10;
    zeve::GameObject* go = zeve::SceneManager::Instantiate(SceneObject("StorageManagerUI"), root);
    ASSERT_NE(go, nullptr);
    app = go->GetComponent<StorageManagerUI>();
    ASSERT_NE(app, nullptr);
    Frame();
    app->OpenUI();
    Frame();
  }

  static IngredientData* Food(const std::string& name) { return A<IngredientData>(name); }
  // Points into the stock itself, so a caller sees later changes through it.
  IngredientDataGroup* Entry(const std::string& name) { return inventory->inventorySO->GetIngredientDataGroup(Food(name)); }
  void Stock(const std::string& name, int amount) {
    // The manager takes a difference, not a total: Stock("Egg", 30) from 10 passes 20, and
    // Stock("Egg", 0) passes -10. Writing availableAmount directly would leave the open list and
    // panel out of the change.
    inventory->ChangeIngredientData(Food(name), amount - Entry(name)->availableAmount);
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    // Takes the whole filtered list in its current order, across all pages, not just what the
    // buttons of the page show.
    for (const IngredientDataGroup* e : app->currentDataList) names.push_back(e->ingredientDataSO.get()->name());
    return names;
  }
  CustomButton* TypeButton(const std::string& name) {
    // Buttons are matched by the name of their game object. A wrong name records a failure and
    // returns null, and the callers dereference the result, so the spelling must match the scene.
    for (auto& ref : app->typeButtonList)
      if (CustomButton* b = ref.Get(*app); b && b->gameObject().name() == name) return b;
    ADD_FAILURE() << "no category button " << name;
    return nullptr;
  }
  void Category(const std::string& name) { TypeButton(name)->onClick.Invoke(); }
  StorageManagerButton* ButtonOf(const std::string& ingredient) {
    // Searches the buttons as they are filled now, so an ingredient on another page or outside the
    // chosen category is not found. Choose the category first, as the Sapphire test does.
    for (auto& ref : app->buttonList)
      if (StorageManagerButton* b = ref.Get(*app); b && b->currentData && b->currentData->ingredientDataSO.get()->name() == ingredient)
        return b;
    ADD_FAILURE() << "no button shows " << ingredient;
    return nullptr;
  }
  StorageDescription* Panel() { return app->Description(); }
  void Pin(const std::string& ingredient) {
    // A click pins the ingredient: the panel stays on it, and returns to it after the pointer has
    // visited another one.
    ButtonOf(ingredient)->ClickOpenDescription();
    Frame();
  }
  static void Press(zeve::SceneRef<CustomButton>& ref, zeve::Component& owner) { ref.Get(owner)->onClick.Invoke(); }
  zeve::InputField* Field() { return Panel()->itemSellAmountInputField.Get(*Panel()); }
  // Types `text` into the amount field as the player does: focus, the text, focus elsewhere.
  void Type(const std::string& text) {
    zeve::InputField* field = Field();
    // Selecting the field starts the edit and clearing the selection ends it; it is the end of the
    // edit that turns the text into an amount.
    zeve::EventSystem::SetSelected(zeve::RectTransform::Of(field->gameObject()));
    field->SetText(text);
    zeve::EventSystem::SetSelected(nullptr);
  }

  InventoryManager* inventory = nullptr;
  Controller::PlayerInputManager* input = nullptr;
  StorageManagerUI* app = nullptr;
};

// An ingredient's product made endless for one case.
struct EndlessFor {
  IngredientData* food;
  bool was;
  // Keeps the old flag before overwriting it. The flag sits on the ingredient data itself, so
  // without the restore it would leak into the next case.
  EndlessFor(IngredientData* f, bool endless) : food(f), was(f->isInfiniteIngredient) { food->isInfiniteIngredient = endless; }
  // Runs on every way out of the scope, including a failed fatal assertion.
  ~EndlessFor() { food->isInfiniteIngredient = was; }
};

// Two rules are at work. "All" takes each kind of ingredient that is in stock and not endless; a
// named category takes its own kind when in stock, endless or not. So an endless Egg at 5 is
// missing from "All" but listed under "Land", and at 0 it is in neither.
TEST_F(StorageAppTest, CategoriesListWhatTheyHoldByTheirRule) {
  struct Case {
    const char* category;
    const char* ingredient;
    int amount;
    bool infinite;
    bool listed;
  };
  const Case cases[] = {
      {"All", "Egg", 0, false, false},       {"All", "Egg", 5, false, true},
      {"All", "Egg", 5, true, false},        {"All", "Stone", 5, false, true},
      {"Grain", "Wheat", 0, false, false},   {"Grain", "Wheat", 5, false, true},
      {"Grain", "Wheat", 5, true, true},     {"Grain", "Tomato", 5, false, false},
      {"Land", "Egg", 0, false, false},      {"Land", "Egg", 5, false, true},
      {"Land", "Egg", 5, true, true},        {"Land", "Stone", 5, false, false},
      {"Water", "Fish", 5, false, true},     {"Water", "Stone", 5, false, false},
      {"Valuable", "Stone", 0, false, false}, {"Valuable", "Stone", 5, false, true},
      {"Valuable", "Sapphire", 5, true, true}, {"Valuable", "Egg", 5, false, false},
  };
  for (const Case& c : cases) {
    // The flag and the amount are set before the category is clicked, so the list is built from
    // the state of this case.
    EndlessFor endless(Food(c.ingredient), c.infinite);
    Stock(c.ingredient, c.amount);
    Category(c.category);
    const std::vector<std::string> listed = Listed();
    const bool found = std::find(listed.begin(), listed.end(), c.ingredient) != listed.end();
    EXPECT_EQ(found, c.listed) << c.category << " " << c.ingredient << " x" << c.amount << (c.infinite ? " endless" : "");
    // Back to the starting 10, because the exact lists after the loop need every ingredient of
    // their category in stock.
    Stock(c.ingredient, 10);
  }
  // The staples are endless: never in the list of every ingredient.
  Category("All");
  const std::vector<std::string> all = Listed();
  for (const char* staple : {"Water", "Salt", "Sugar"}) EXPECT_EQ(std::count(all.begin(), all.end(), staple), 0) << staple;
  Category("Valuable");
  // The full list is compared, order included: with equal amounts the entries stand as they do in
  // the stock.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Stone", "Amethyst", "Sapphire"}));
  Category("Land");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Egg", "Milk"}));
}

TEST_F(StorageAppTest, OrderByAmountIsStableAndTheSortKeepsThePage) {
  // Equal amounts: the stock's own order, whichever way.
  std::vector<std::string> catalogue;
  // The expected list is taken from the stock, with the endless entries left out as the "All"
  // category does.
  for (const IngredientDataGroup& e : inventory->inventorySO->allIngredientData)
    if (!e.IsInfinite()) catalogue.push_back(e.ingredientDataSO.get()->name());
  EXPECT_EQ(Listed(), catalogue);
  // The page checks below need a second page to go to.
  ASSERT_GT(catalogue.size(), app->buttonList.size());  // two pages
  // The app opens in descending order, so the first click gives ascending and the second
  // descending again. With every amount at 10 neither may move an entry, which an unstable sort
  // could do.
  app->ClickSortAmount();
  EXPECT_EQ(Listed(), catalogue);
  EXPECT_EQ(app->sortButtonImage.Get(*app)->sprite(), app->ascendSprite);
  app->ClickSortAmount();
  EXPECT_EQ(Listed(), catalogue);
  EXPECT_EQ(app->sortButtonImage.Get(*app)->sprite(), app->descendSprite);

  // With the rest at 10, 30 puts Milk first and 2 puts Fish last. The list is sorted again on the
  // change itself, with no click between.
  Stock("Milk", 30);
  Stock("Fish", 2);
  EXPECT_EQ(Listed().front(), "Milk");
  EXPECT_EQ(Listed().back(), "Fish");
  app->NextPage();
  ASSERT_EQ(app->currentPage, 1);
  // Turning the order round keeps page 1, while choosing a category, as below, goes back to page
  // 0.
  app->ClickSortAmount();
  EXPECT_EQ(app->currentPage, 1);
  EXPECT_EQ(Listed().front(), "Fish");
  EXPECT_EQ(Listed().back(), "Milk");
  Category("Land");
  EXPECT_EQ(app->currentPage, 0);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Egg", "Milk"}));  // ascending
  // A new opening starts at every ingredient, page 0, its button pressed; the order stays.
  app->NextPage();
  app->CloseUI();
  app->OpenUI();
  EXPECT_EQ(app->currentPage, 0);
  EXPECT_EQ(Listed().size(), catalogue.size());
  EXPECT_FALSE(TypeButton("All")->IsInteractable());
  EXPECT_TRUE(TypeButton("Land")->IsInteractable());
  // The category and the page are reset on opening, but the direction is not: it is still
  // ascending from the click before.
  EXPECT_FALSE(app->isDescend);
}

// The side buttons move by 10 and the result is held between 1 and the stock. Down from 25: 15, 5,
// then -5 becomes 1. Up from 25 with 30 in stock: 35 becomes 30.
TEST_F(StorageAppTest, AmountButtonsStepWithinTheStock) {
  Stock("Egg", 30);
  Pin("Egg");
  StorageDescription* panel = Panel();
  ASSERT_TRUE(panel->gameObject().activeInHierarchy());
  EXPECT_EQ(panel->currentSellItemAmount, 1);
  panel->UpdateSellAmountText(25);
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    Press(panel->lButton, *panel);
    seen.push_back(panel->currentSellItemAmount);
  }
  EXPECT_EQ(seen, (std::vector<int>{15, 5, 1}));
  panel->UpdateSellAmountText(25);
  Press(panel->rButton, *panel);
  EXPECT_EQ(panel->currentSellItemAmount, 30);
  Press(panel->minButton, *panel);
  EXPECT_EQ(panel->currentSellItemAmount, 1);
  Press(panel->maxButton, *panel);
  EXPECT_EQ(panel->currentSellItemAmount, 30);
  EXPECT_EQ(Field()->text(), "30");
  EXPECT_EQ(panel->totalPrice, 30 * Food("Egg")->sellPrice);
  EXPECT_EQ(panel->priceText.Get(*panel)->text(), std::to_string(30 * Food("Egg")->sellPrice));
  EXPECT_EQ(panel->priceBackgroundImage.Get(*panel)->sprite(), panel->normalPriceSprite);

  // Pointing at another ingredient starts again from 1; at the same one keeps the amount.
  ButtonOf("Milk")->OpenDescription();
  // The amount belongs to the ingredient shown, so a hover over Milk drops the 30 chosen for Egg.
  EXPECT_EQ(panel->currentSellItemAmount, 1);
  ButtonOf("Milk")->CloseDescription();  // back to the pinned egg
  // Sets 30 again, as the visit to Milk had reset it; the hover over Egg that follows must then
  // leave it alone.
  Press(panel->maxButton, *panel);
  ButtonOf("Egg")->OpenDescription();
  EXPECT_EQ(panel->currentSellItemAmount, 30);
}

// The sale raises both the money and the day-independent check value incomeMoneyAmount by 30 times
// the price and leaves the stars alone. The stock entry itself remains, at 0; it is only the app's
// list that leaves it out.
TEST_F(StorageAppTest, SellingTheWholeStockPaysClosesThePanelAndDropsTheEntry) {
  Stock("Egg", 30);
  Pin("Egg");
  EXPECT_FALSE(ButtonOf("Egg")->Button()->IsInteractable());  // the pinned one shows selected
  Press(Panel()->maxButton, *Panel());
  // Taken before the press, so the checks are on the difference and do not depend on what the
  // inventory starts with.
  const int money = inventory->Money(), income = inventory->incomeMoneyAmount, stars = inventory->StarPoint();
  Press(Panel()->sellButton, *Panel());
  EXPECT_EQ(inventory->Money(), money + 30 * Food("Egg")->sellPrice);
  EXPECT_EQ(inventory->incomeMoneyAmount, income + 30 * Food("Egg")->sellPrice);
  EXPECT_EQ(inventory->StarPoint(), stars);
  EXPECT_EQ(Entry("Egg")->availableAmount, 0);
  EXPECT_FALSE(Panel()->gameObject().activeSelf());
  const std::vector<std::string> left = Listed();
  EXPECT_EQ(std::count(left.begin(), left.end(), "Egg"), 0);
}

// For an ingredient paid in stars the same sale goes to the star points: 4 pieces add 4 times the
// price there and nothing to the money. The panel shows this beforehand through its price sprite
// and colour.
TEST_F(StorageAppTest, AStarItemShowsTheStarTagAndPaysStarsWithTheStarSound) {
  Stock("Sapphire", 4);
  Category("Valuable");
  Pin("Sapphire");
  StorageDescription* panel = Panel();
  EXPECT_EQ(panel->priceBackgroundImage.Get(*panel)->sprite(), panel->starPriceSprite);
  EXPECT_EQ(panel->priceText.Get(*panel)->color, panel->starPriceColor);
  Press(panel->rButton, *panel);  // 1 + 10, kept to the 4 held
  ASSERT_EQ(panel->currentSellItemAmount, 4);
  const int money = inventory->Money(), stars = inventory->StarPoint();
  // The sounds are counted as a difference, since this fixture does not empty the recorder after
  // its setup.
  const int before = Posts("Play_UI_Star");
  panel->SellCurrentIngredient();
  EXPECT_EQ(inventory->StarPoint(), stars + 4 * Food("Sapphire")->sellPrice);
  EXPECT_EQ(inventory->Money(), money);
  EXPECT_EQ(Posts("Play_UI_Star"), before + 1);
}

TEST_F(StorageAppTest, KitchenUseLowersTheMaximumAndTheSaleTakesOnlyWhatIsThere) {
  Stock("Egg", 30);
  Pin("Egg");
  StorageDescription* panel = Panel();
  panel->UpdateSellAmountText(25);
  // The chosen 25 no longer fits, so both the maximum and the amount drop to 20, and the text
  // follows.
  Stock("Egg", 20);  // the kitchen took some
  EXPECT_EQ(panel->currentMaxSellItem, 20);
  EXPECT_EQ(panel->currentSellItemAmount, 20);
  EXPECT_EQ(panel->amountText.Get(*panel)->text(), "20");

  // While the amount is typed it is not clamped, but the sale is.
  zeve::InputField* field = Field();
  zeve::EventSystem::SetSelected(zeve::RectTransform::Of(field->gameObject()));
  ASSERT_TRUE(panel->onFucus);
  // While the field has the focus the control keys are off, so typing does not also work the game.
  EXPECT_FALSE(input->isControlPlayerInputEnable);
  // The maximum follows the stock at once, but the amount stays at 20 so the text is not changed
  // under the player's hands. The sale then takes the smaller of the two: 6 pieces, paid as 6.
  Stock("Egg", 6);
  EXPECT_EQ(panel->currentMaxSellItem, 6);
  EXPECT_EQ(panel->currentSellItemAmount, 20);
  const int money = inventory->Money();
  panel->SellCurrentIngredient();
  EXPECT_EQ(inventory->Money(), money + 6 * Food("Egg")->sellPrice);
  EXPECT_EQ(Entry("Egg")->availableAmount, 0);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_TRUE(input->isControlPlayerInputEnable);  // the hidden field gave the keys back
}

// Milk has two products, and the panel has a row for each; rows it does not need are inactive.
TEST_F(StorageAppTest, ProcessedRowsShowWhatIsMadeAndPointingAtOneOpensItsCard) {
  Pin("Milk");
  StorageDescription* panel = Panel();
  std::vector<std::string> shown;
  std::vector<IngredientImage*> rows;
  for (auto& ref : panel->ingredientImageList) {
    IngredientImage* row = ref.Get(*panel);
    ASSERT_NE(row, nullptr);
    rows.push_back(row);
    // Every row is kept, but only the active ones are compared. An active row without data is
    // listed as "?", so it fails the comparison instead of crashing.
    if (row->gameObject().activeInHierarchy()) shown.push_back(row->baseIngredientData ? row->baseIngredientData->name() : "?");
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Butter", "Cheese"}));
  HoldIngredientInDescription* card = panel->holdIngredient.Get(*panel);
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->IsShown());

  // The row's own hover opens the card on what it shows, and leaving closes it.
  CustomButton* hover = rows[1]->hoverButton.Get(*rows[1]);
  ASSERT_NE(hover, nullptr);
  hover->onPointerEnter.Invoke();
  ASSERT_TRUE(card->IsShown());
  EXPECT_EQ(card->processedIngredientNameText.Get(*card)->text(), A<ProcessedIngredientData>("Cheese")->ingredientName.ToString());
  EXPECT_TRUE(card->processedPanel.Get(*card)->activeSelf());
  EXPECT_EQ(card->storageAmountText.Get(*card)->text(), "10");  // the milk it is made from
  hover->onPointerExit.Invoke();
  EXPECT_FALSE(card->IsShown());

  // A card left open goes with the panel.
  rows[0]->hoverButton.Get(*rows[0])->onPointerEnter.Invoke();
  ASSERT_TRUE(card->IsShown());
  // Here no pointer-exit arrives, so closing the app has to close the card by itself.
  app->CloseUI();
  Frame();
  EXPECT_FALSE(card->IsShown());
}

// An endless ingredient can still be looked at, but its sell controls are hidden, and a direct
// call to the sale changes neither money nor stock.
TEST_F(StorageAppTest, AnEndlessIngredientIsNeverSold) {
  EndlessFor endless(Food("Egg"), true);
  // "All" leaves out endless ingredients, so Egg has to be pinned from its own category.
  Category("Land");
  Pin("Egg");
  StorageDescription* panel = Panel();
  ASSERT_TRUE(panel->gameObject().activeSelf());
  EXPECT_FALSE(panel->sellGroup.Get(*panel)->activeSelf());
  const int money = inventory->Money();
  for (int i = 0; i < 3; ++i) panel->SellCurrentIngredient();
  EXPECT_EQ(inventory->Money(), money);
  EXPECT_EQ(Entry("Egg")->availableAmount, 10);
  Category("All");
  Pin("Milk");
  // The sell group is set anew for each ingredient, so it must come back for one that can be sold.
  EXPECT_TRUE(panel->sellGroup.Get(*panel)->activeSelf());
}

// A readable number is held between 1 and the stock: -3 becomes 1 and 40 becomes 30. Empty text,
// letters, a number too large for an int and a leading space are not read as numbers and leave the
// amount at 5.
TEST_F(StorageAppTest, TypedAmountsReadAsWholeNumbersOrChangeNothing) {
  Stock("Egg", 30);
  Pin("Egg");
  StorageDescription* panel = Panel();
  struct Case {
    const char* typed;
    int amount;
  };
  const Case cases[] = {{"", 5}, {"abc", 5}, {"99999999999", 5}, {"-3", 1}, {"12", 12}, {"40", 30}, {" 7", 5}};
  for (const Case& c : cases) {
    // Each case starts from 5, a value none of the typed texts gives, so "unchanged" can be told
    // from "read".
    panel->UpdateSellAmountText(5);
    Type(c.typed);
    EXPECT_EQ(panel->currentSellItemAmount, c.amount) << '"' << c.typed << '"';
    EXPECT_FALSE(panel->onFucus);
    EXPECT_TRUE(input->isControlPlayerInputEnable);
  }
  // A click on an empty grid button does nothing.
  app->CloseUI();
  app->OpenUI();
  Category("Land");
  // "Land" fills just two buttons, so the last one has no entry.
  StorageManagerButton* empty = app->buttonList.back().Get(*app);
  ASSERT_EQ(empty->currentData, nullptr);
  empty->ClickOpenDescription();
  empty->OpenDescription();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  // Closing the app also dropped the pin on Egg, and the click on the empty button must not set a
  // new one.
  EXPECT_FALSE(panel->IsHaveClickMenuData());
}

// The send list inside the friends app's letter, built as the letter would hold it.
TEST_F(StorageAppTest, TheSendListHandsTheEntryOverAndSellsNothing) {
  // The list component sits on the outer object and the page below it is what opens and closes, so
  // closing the page does not deactivate the list itself.
  FriendUI& friends = Add<FriendUI>("Friends", root);
  zeve::GameObject& listObject = Node("SendList", root);
  zeve::GameObject& page = Node("Page", &listObject);
  auto& list = listObject.AddComponent<StorageManagerPostUI>();
  list.panel = &page;
  list.friendUI = &friends;
  friends.storageManagerPostUI = &list;
  // Four buttons for the two entries of the category: the first two get Egg and Milk, the others
  // stay empty for the last check.
  for (int i = 0; i < 4; ++i) {
    zeve::GameObject& b = Box("Item" + std::to_string(i), &page);
    auto& custom = b.AddComponent<CustomButton>();
    auto& button = b.AddComponent<StorageManagerPostButton>();
    button.customButton = &custom;
    button.storageManagerUI = &list;  // a letter's template names its list
    list.buttonList.emplace_back(&button);
  }
  zeve::GameObject& land = Box("Land", &page);
  auto& landButton = land.AddComponent<CustomButton>();
  auto& landType = land.AddComponent<StorageTypePostButton>();
  // The category is given on the type component, while the list is handed the button beside it.
  landType.furnitureType.subGroup = Tessarets::FurnitureData::FurnitureCategoryBase::LandAnimals;
  list.typeButtonList.emplace_back(&landButton);
  Frame();
  Frame();
  list.OpenUI();
  Frame();
  landButton.onClick.Invoke();
  ASSERT_EQ(list.currentDataList.size(), 2u);
  const int money = inventory->Money();
  StorageManagerPostButton* first = list.buttonList[0].Get(list);
  first->OpenDescription();  // pointing shows nothing
  first->ClickOpenDescription();
  // Compares pointers: the friends app receives the stock's own entry, not a copy of it.
  EXPECT_EQ(friends.sendItemData, Entry("Egg"));
  EXPECT_FALSE(page.activeSelf());  // the send list closed
  EXPECT_EQ(inventory->Money(), money);
  EXPECT_EQ(Entry("Egg")->availableAmount, 10);
  // An empty button hands nothing over.
  friends.sendItemData = nullptr;
  list.OpenUI();
  landButton.onClick.Invoke();
  list.buttonList[3].Get(list)->ClickOpenDescription();
  EXPECT_EQ(friends.sendItemData, nullptr);
}

// Amounts start at 1 and are held between 0 and 999. Three additions of 500 give 501, then 1001
// held to 999, then 999 again; three removals of 1 give 0 and stay there.
TEST_F(StorageAppTest, TheOrderWindowCountsButBuysNothing) {
  zeve::GameObject* go = zeve::SceneManager::Instantiate(SceneObject("BuyIngredientUI"), root);
  ASSERT_NE(go, nullptr);
  auto* order = go->GetComponent<BuyIngredientUI>();
  Frame();
  order->OpenUI();
  Frame();
  EXPECT_EQ((std::vector<int>{order->animalProductAmount, order->carbAmount, order->seasoningAmount, order->vegetableFruitAmount}),
            (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(order->carbAmountText.Get(*order)->text(), "1");
  for (int i = 0; i < 3; ++i) order->AddCarbAmount(500);
  EXPECT_EQ(order->carbAmount, 999);
  for (int i = 0; i < 3; ++i) order->RemoveSeasoningAmount(1);
  EXPECT_EQ(order->seasoningAmount, 0);
  CustomButton* all = order->totalPriceButton.Get(*order);
  // The button for everything needs just one amount above 0, so it goes off only after the last of
  // the four has reached 0.
  EXPECT_TRUE(all->IsInteractable());
  order->RemoveAnimalProductAmount(1);
  order->RemoveCarbAmount(999);
  order->RemoveVegetableFruitAmount(1);
  EXPECT_FALSE(all->IsInteractable());  // every amount at 0

  // A buy button wants an amount and the money for it, both.
  order->carbTotalPrice = 50;
  order->carbAmount = 1;
  inventory->inventorySO->money = 10;
  // The call only works out again whether the button may be pressed; it is needed because writing
  // the money directly does not refresh the button.
  order->BuyCarb();
  EXPECT_FALSE(order->carbTotalPriceButton.Get(*order)->IsInteractable());
  inventory->inventorySO->money = 80;
  order->BuyCarb();
  EXPECT_TRUE(order->carbTotalPriceButton.Get(*order)->IsInteractable());
  order->BuyAllIngredient();
  EXPECT_TRUE(all->IsInteractable());

  // No press changes money or stock.
  const int money = inventory->Money();
  std::vector<int> stock;
  for (const IngredientDataGroup& e : inventory->inventorySO->allIngredientData) stock.push_back(e.availableAmount);
  // The add and remove buttons are pressed along with the buy buttons. They may change the order's
  // own amounts, so only money and stock are compared.
  for (auto* ref : {&order->animalProductTotalPriceButton, &order->carbTotalPriceButton, &order->seasoningTotalPriceButton,
                    &order->vegetableFruitTotalPriceButton, &order->totalPriceButton, &order->carbAddButton,
                    &order->carbRemoveButton})
    ref->Get(*order)->onClick.Invoke();
  EXPECT_EQ(inventory->Money(), money);
  std::vector<int> after;
  for (const IngredientDataGroup& e : inventory->inventorySO->allIngredientData) after.push_back(e.availableAmount);
  EXPECT_EQ(after, stock);
}

}  // namespace

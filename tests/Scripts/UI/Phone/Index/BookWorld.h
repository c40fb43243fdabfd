/*
 * Builds the collection book from the shipped scene and data, so tests can open it and read its
 * pages as text. SetUp loads the catalogue and texts first, then fills the managers, and creates
 * the book last. The helpers resolve the book's scene references on each call and report what is
 * shown or press buttons through their click events. A test calls Open before it reads pages.
 */
#pragma once
// The collection book as the interface scene lays it out, over the shipped catalogue and texts,
// with the stock, the dish catalogue, the furniture registry, the staff's looks, the keys and the
// phone. Open opens it as the phone does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Index/DescriptionInIndex.h"
#include "Scripts/UI/Phone/Index/IndexEntryButton.h"
#include "Scripts/UI/Phone/Index/IndexTypePageButton.h"
#include "Scripts/UI/Phone/Index/IndexUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "tests/Engine/UI/UIFixture.h"
#include "tests/Scripts/UI/Phone/MenageMenu/MenuAppWorld.h"

namespace booktest {

using namespace UI::Index;

template <class T>
T* A(const std::string& name) {
  return zeve::AssetDatabase::Get<T>(name);
}

class BookTest : public zeve::test::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    zeve::RectTransform::Of(*root)->SetSizeDelta({1920, 1080});
    // The catalogue has to be in place before the lookups by asset name below.
    ShippedCatalogue().ShippedTexts();
    zeve::Localization::SetLanguage("en");
    inventory = &Manager<InventoryManager>();
    inventory->inventorySO = A<InventorySO>("InventorySO");
    menus = &Manager<MenuManager>();
    menus->menuForSell = A<MenuCollection>("MenuCollection");
    // Called only once menuForSell points at the shipped collection.
    menus->SetAllMenu();
    registry = &Manager<Data::FurnitureDataManager>();
    staff = &Manager<EmployeeManager>();
    staff->employeeAppearanceSo = A<Tessarets::EmployeeData::EmployeeAppearanceSO>("EmployeeAppearance");
    input = &Manager<Controller::PlayerInputManager>();
    phone = &Manager<UIPhone>();
    // The book comes after the managers, so it finds them all when it starts.
    zeve::GameObject* go = zeve::SceneManager::Instantiate(menuapptest::SceneObject("Index"), root);
    // A fatal failure in SetUp also skips the test body, so tests can use book without a null
    // check.
    ASSERT_NE(go, nullptr);
    book = go->GetComponent<IndexUI>();
    ASSERT_NE(book, nullptr);
    Frame();
  }

  void Open() {
    book->OpenUI();
    Frame();
  }
  template <class T>
  T* TabOf() {
    // Returns the first tab that is a T or derives from it. When none matches, the test is marked
    // failed but goes on, so the caller receives null.
    for (size_t i = 0; i < book->indexTypePageList.size(); ++i)
      if (auto* t = dynamic_cast<T*>(book->Tab(i))) return t;
    ADD_FAILURE() << "no such tab";
    return nullptr;
  }
  DescriptionInIndex* Panel() { return book->Description(); }
  std::string TextOf(zeve::SceneRef<zeve::Text>& ref) {
    zeve::Text* t = ref.Get(*book);
    return t ? t->text() : std::string("<none>");
  }
  std::string PageText() { return TextOf(book->pageAmountText); }
  std::string LimitText() { return TextOf(book->limitText); }
  // Which of previous, next, first and last are shown, as "PNFL" with '-' for a hidden one.
  std::string PageButtons() {
    // With only next and last shown the result is "-N-L". A button whose reference resolves to
    // nothing also reads as '-'.
    std::string s;
    auto shown = [this](zeve::SceneRef<CustomButton>& ref, char c) {
      CustomButton* b = ref.Get(*book);
      return b && b->gameObject().activeSelf() ? c : '-';
    };
    s += shown(book->previousPageButton, 'P');
    s += shown(book->nextPageButton, 'N');
    s += shown(book->previousMaxPageButton, 'F');
    s += shown(book->nextMaxPageButton, 'L');
    return s;
  }
  // Raises the click event directly, without looking at whether the button is shown or
  // interactable. The reference must resolve, as it is not checked.
  static void Press(zeve::SceneRef<CustomButton>& ref, zeve::Component& owner) { ref.Get(owner)->onClick.Invoke(); }
  void Press(zeve::SceneRef<CustomButton>& ref) { Press(ref, *book); }
  // The items the tab's shown entries stand for, in order.
  static std::vector<std::string> ShownItems(IndexTypePageButton* tab) {
    std::vector<std::string> names;
    // Hidden entries and entries without an item are skipped, so the list may be shorter than
    // buttonPerPage.
    for (int k = 0; k < tab->buttonPerPage; ++k)
      if (IndexEntryButton* e = tab->Entry(k); e && e->gameObject().activeSelf() && e->item) names.push_back(e->item->name());
    return names;
  }

  // Borrowed pointers, set in SetUp for each test; the fixture's objects own what they point to.
  InventoryManager* inventory = nullptr;
  MenuManager* menus = nullptr;
  Data::FurnitureDataManager* registry = nullptr;
  EmployeeManager* staff = nullptr;
  Controller::PlayerInputManager* input = nullptr;
  UIPhone* phone = nullptr;
  IndexUI* book = nullptr;
};

}  // namespace booktest

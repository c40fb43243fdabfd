#pragma once
// The day's report, the review app and the time-and-location app as the interface scene lays
// them out, over the shipped catalogue and texts in English: money and stock, the day counter,
// the judging of the café, the dish catalogue and the loader of the customers' looks. App<T>(name) builds one from the scene.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Assetry/AssetryManager.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "tests/Engine/UI/UIFixture.h"
#include "tests/Scripts/UI/Phone/MenageMenu/MenuAppWorld.h"

namespace reportapps {

using menuapptest::A;

class ReportAppsTest : public zeve::test::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    zeve::RectTransform::Of(*root)->SetSizeDelta({1920, 1080});
    DataFolder().ShippedCatalogue().ShippedTexts();
    zeve::Localization::SetLanguage("en");
    inventory = &Manager<InventoryManager>();
    inventory->inventorySO = A<InventorySO>("InventorySO");
    days = &Manager<DailyTotalSummary::DailyTotalSummaryManager>();
    impressions = &Manager<ImpressionRecordManager>();
    impressions->reviewDataSO = A<ReviewDataSO>("ReviewData");
    impressions->impressionDataSo = A<ImpressionDataSO>("ImpressionData");
    menus = &Manager<MenuManager>();
    menus->menuForSell = A<MenuCollection>("MenuCollection");
    assetry = &Manager<AssetryManager>();
    Settle();
  }
  // Lets the loader's worker finish and the next frame hand its results over.
  void Settle() {
    Step();
    if (assetry->assetLoader()) assetry->assetLoader()->WaitIdle();
    Frame();
  }

  template <class T>
  T* App(const std::string& name) {
    zeve::GameObject* go = zeve::SceneManager::Instantiate(menuapptest::SceneObject(name), root);
    EXPECT_NE(go, nullptr);
    T* app = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(app, nullptr);
    Frame();
    return app;
  }
  template <class T, class Owner>
  static T* Of(zeve::SceneRef<T>& ref, Owner& owner) {
    return ref.empty() ? nullptr : ref.Get(owner);
  }
  static bool Shown(const zeve::Component* c) { return c && c->gameObject().activeSelf(); }

  InventoryManager* inventory = nullptr;
  DailyTotalSummary::DailyTotalSummaryManager* days = nullptr;
  ImpressionRecordManager* impressions = nullptr;
  MenuManager* menus = nullptr;
  AssetryManager* assetry = nullptr;
};

}  // namespace reportapps

// Chat viewers name dishes as they type them: accents, capitals, spaces and dashes do not matter.
#include <gtest/gtest.h>

#include "Engine/Core/Paths.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Inventory/MenuManager.h"
#include "support/TempDir.h"
#include "tests/Scripts/Tessarets/FoodData/KitchenWorld.h"

namespace kitchentest {
namespace {

// Accented letters lose their marks, capitals are lowered and the rest is dropped: "Ça  Ñoño 2"
// becomes "canono2", without its spaces. A name with no Latin letter or digit comes out empty.
TEST(MenuManagerTest, SimplifyNameKeepsBareLatinLettersAndDigits) {
  const struct {
    // The eclair row splits its literal in two because a hex escape takes in every hex digit that
    // follows, so the c of "clair" would join \x81.
    const char* input;
    const char* simple;
  } cases[] = {
      {"Crème Brûlée", "cremebrulee"}, {"creme brulee", "cremebrulee"}, {"CREME-BRULEE", "cremebrulee"},
      {"Ça  Ñoño 2", "canono2"},       {"Phở Bò", "phobo"},             {"e\xCC\x81" "clair", "eclair"},  // e + combining acute
      {"オムレツ", ""},                 {"Омлет", ""},                   {"", ""},
      {"\xFF\xFE", ""},  // broken UTF-8 is dropped, never read past
  };
  for (const auto& c : cases) EXPECT_EQ(MenuManager::SimplifyName(c.input), c.simple) << c.input;
}

TEST(MenuManagerTest, AViewersDishMatchesTheAvailableDishByItsEnglishName) {
  zeve::test::TempDir dir;
  ASSERT_TRUE(zeve::WriteFileAtomic(dir / "en.json", R"({"code": "en", "terms": {"Food/Brulee": "Crème Brûlée"}})"));
  ASSERT_TRUE(zeve::WriteFileAtomic(dir / "ja.json", R"({"code": "ja", "terms": {"Food/Brulee": "クレームブリュレ"}})"));
  zeve::Localization::LoadFrom(dir.path());
  KitchenWorld k;
  MenuData* dish = A<MenuData>("FriedEgg");
  dish->menuName = zeve::LocalizedString("Food/Brulee");
  dish->isUnlock = true;
  k.Stock("Egg", 1);
  k.PlaceCooking("Stove");
  k.menus->SetAllMenu();

  MenuData* found = nullptr;
  for (const char* typed : {"Crème Brûlée", "creme brulee", "CREME-BRULEE"}) {
    EXPECT_TRUE(k.menus->TryGetMenuAvailable(typed, found)) << typed;
    EXPECT_EQ(found, dish) << typed;
  }
  // Here found still holds the dish from the loop above, so the null check proves that a failed
  // lookup clears it. The Japanese title simplifies to an empty name, which must match no dish,
  // and "creme" shows that a mere beginning is not enough.
  for (const char* typed : {"", "クレームブリュレ", "creme"}) {
    EXPECT_FALSE(k.menus->TryGetMenuAvailable(typed, found)) << typed;
    EXPECT_EQ(found, nullptr) << typed;
  }
  // SetAllMenu is not called again, so the lookup itself has to notice the changed stock.
  k.Stock("Egg", 0);  // sold out: no longer available
  EXPECT_FALSE(k.menus->TryGetMenuAvailable("creme brulee", found));
}

}  // namespace
}  // namespace kitchentest

// The dress-up app over the employee test café: which parts each tab lists and in what order,
// trying parts and colours on, the swatches built from the catalogue, what confirming costs and
// asks, buying one piece, the name, the quest, and the phone's way back to the employee app.
#include "tests/Scripts/UI/Phone/DressUpEmployee/DressUpWorld.h"

#include "Engine/Core/Log.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Text/ProfanityFilter.h"

namespace dressuptest {
namespace {

// Adds nothing to DressUpWorld. The tests mostly dress employee 3, who starts in the bought look,
// so a change or a cost comes from what the test itself does.
class DressUpEmployeeUITest : public ::testing::Test, public DressUpWorld {};

TEST_F(DressUpEmployeeUITest, TabsListBoughtPartsFirstThenMoneyByPriceThenStarsAndNoneOnlyForHats) {
  DressUp(3);
  EXPECT_EQ(dressUp->currentBodyPart, BodyPart::Face) << "the app opens on the face tab";
  struct Case {
    // A pointer to the tab's click method lets one loop drive the four tabs and compare their
    // lists.
    void (DressUpEmployeeUI::*tab)();
    std::vector<std::string> ids;
  };
  const Case cases[] = {
      // Bought in catalogue order; 50 before 80 and the two at 50 as listed; any money part before
      // any star part, and the star parts by their star price.
      {&DressUpEmployeeUI::ClickClothButton, {"Cloth+0", "Cloth+3", "Cloth+6", "Cloth+9", "Cloth+5", "Cloth+8", "Cloth+7"}},
      {&DressUpEmployeeUI::ClickFaceButton, {"Face+0", "Face+1", "Face+2"}},
      {&DressUpEmployeeUI::ClickHairButton, {"Hair+0", "Hair+1"}},
      {&DressUpEmployeeUI::ClickHatButton, {"-", "Hat+1", "Hat+2"}},
  };
  for (const Case& c : cases) {
    (dressUp->*c.tab)();
    EXPECT_EQ(ListedIds(), c.ids);
  }
  // A part that may not be offered yet is not listed.
  P("Cloth+5").isCanUnlock = false;
  // The tab is clicked again so that the list is built anew with the changed flag.
  dressUp->ClickClothButton();
  EXPECT_EQ(ListedIds(), (std::vector<std::string>{"Cloth+0", "Cloth+3", "Cloth+6", "Cloth+9", "Cloth+8", "Cloth+7"}));
  // The worn part cannot be tried again; trying another frees it.
  CustomButton* worn = Entry("Cloth+3")->DetailButton();
  // This entry's button is kept by pointer, so the checks after the next click look at the same
  // button and not at a newly found one.
  EXPECT_FALSE(worn->interactable());
  Entry("Cloth+0")->ClickTryCloth();
  EXPECT_TRUE(worn->interactable());
  EXPECT_FALSE(Entry("Cloth+0")->DetailButton()->interactable());
}

TEST_F(DressUpEmployeeUITest, ChoosingAPartResetsItsColourExceptForHairAndNoHatHidesTheHatSwatches) {
  // One row names the part to choose, its index, the colour field to look at and the value
  // expected there afterwards.
  struct Case {
    const char* name;
    BodyPart part;
    int index;
    // A pointer to member, so the same check can read four different colour fields.
    int EmployeeData::*colour;
    int kept;
  };
  const Case cases[] = {{"cloth", BodyPart::Cloth, 0, &EmployeeData::clothColorIndex, 0},
                        {"face", BodyPart::Face, 0, &EmployeeData::eyeColorIndex, 0},
                        {"hat", BodyPart::Hat, 2, &EmployeeData::hatColorIndex, 0},
                        {"hair", BodyPart::Hair, 1, &EmployeeData::hairColorIndex, 1}};
  for (const Case& c : cases) {
    // All four colours start at 1, so a 0 afterwards means the choice reset it and a 1 means it
    // was kept. The record is stored before the app opens because the app works from the stored
    // look.
    EmployeeData worn = Look(3);
    worn.clothColorIndex = worn.eyeColorIndex = worn.hatColorIndex = worn.hairColorIndex = 1;
    *Stored(3) = worn;
    DressUp(3);
    dressUp->ChangeEmployeeBodyIndex(c.part, c.index);
    EXPECT_EQ(dressUp->newEmployeeData.*c.colour, c.kept) << c.name;
    dressUp->CloseUI();
  }
  DressUp(3);
  dressUp->ClickHatButton();
  // Hat 1 has one material, and its default colour adds a swatch of its own, which makes two.
  EXPECT_EQ(Hats().size(), 2u);
  // Set directly to a value other than 0, otherwise the reset checked below would pass without
  // anything having happened.
  dressUp->newEmployeeData.hatColorIndex = 1;
  dressUp->ShownEntries().front()->ClickTryCloth();  // the none entry
  EXPECT_EQ(dressUp->newEmployeeData.hatIndex, 0);
  EXPECT_EQ(dressUp->newEmployeeData.hatColorIndex, 0);
  EXPECT_TRUE(Hats().empty());
}

TEST_F(DressUpEmployeeUITest, SwatchesComeFromTheCatalogueAndAClickSelectsOneOfItsKind) {
  DressUp(3);
  dressUp->ClickClothButton();
  // Three colours and the own one: the default code first, then the names' second pieces; a
  // name without a code keeps the template's colour but still stands for its index.
  const std::vector<DressUpColorSlotButton*> outfit = Outfits();
  // Three materials plus the default colour, which takes index 0 and moves the materials to 1, 2
  // and 3.
  ASSERT_EQ(outfit.size(), 4u);
  // Read from the template because "Cloth3_Blue" has no code piece, so its swatch is expected to
  // look just like the template.
  const zeve::Color templ = ColourOf(Of(look().colorSlotTemplate, look()));
  // Each pair of hex digits is divided by 255, so C8, which is 200, becomes about 0.784. The
  // comparison allows 0.001 for rounding.
  const zeve::Color want[] = {{0xC8 / 255.f, 0x55 / 255.f, 0x3D / 255.f, 1}, {0xE6 / 255.f, 0xC1 / 255.f, 0x4A / 255.f, 1},
                              {0x6A / 255.f, 0xA3 / 255.f, 0x5A / 255.f, 1}, templ};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(ColourOf(outfit[i]).r, want[i].r, 1e-3) << i;
    EXPECT_NEAR(ColourOf(outfit[i]).g, want[i].g, 1e-3) << i;
    EXPECT_EQ(outfit[i]->colorIndex, static_cast<int>(i));
  }
  EXPECT_FALSE(outfit[0]->IsInteractable()) << "the worn colour";
  // Goes through the swatch's own button, so the link from the button to the chosen index is
  // tested too.
  Of(outfit[3]->button, *outfit[3])->onClick.Invoke();
  EXPECT_EQ(dressUp->newEmployeeData.clothColorIndex, 3);
  EXPECT_FALSE(outfit[3]->IsInteractable());
  EXPECT_TRUE(outfit[0]->IsInteractable());
  // A cloth without colours shows none; the pool stays for the next.
  Entry("Cloth+0")->ClickTryCloth();
  // The colour table has no entry for Cloth+0, so the swatches are hidden rather than left showing
  // the previous cloth's colours.
  EXPECT_TRUE(Outfits().empty());
  EXPECT_EQ(dressUp->newEmployeeData.clothColorIndex, 0);
  Entry("Cloth+3")->ClickTryCloth();
  EXPECT_EQ(Outfits().size(), 4u);
  // Still four in the pool after hiding and showing again: swatches are reused, and a count of
  // eight would mean they were created a second time.
  EXPECT_EQ(look().outfitColorButtonList.size(), 4u);
  // Skin swatch k is body k + 1; the eyes follow the face's colours.
  const auto skins = Skins();
  ASSERT_GE(skins.size(), 2u);
  // The second swatch stands for body 2, since body 0 has no swatch. For the same reason the first
  // swatch shows the second code in the list, F2C9A0.
  Of(skins[1]->button, *skins[1])->onClick.Invoke();
  EXPECT_EQ(dressUp->newEmployeeData.bodyIndex, 2);
  EXPECT_NEAR(ColourOf(skins[0]).r, 0xF2 / 255.f, 1e-3);
  dressUp->ClickFaceButton();
  // Face 1 has its default eye colour and one material, hence two. Face 0 has no entry in the
  // table and shows none.
  EXPECT_EQ(Eyes().size(), 2u);
  dressUp->ChangeEmployeeBodyIndex(BodyPart::Face, 0);
  EXPECT_TRUE(Eyes().empty()) << "a face without colours";
}

TEST_F(DressUpEmployeeUITest, ABodyZeroOrAColourPastItsListMarksNoSwatchAndBreaksNothing) {
  EmployeeData odd = Look(3);
  // Body 0 has no swatch, so there is none to mark as worn.
  odd.bodyIndex = 0;
  // The colours at 9 lie past the two hair materials, and cloth 40 lies past the seven cloths. The
  // app has to open on such a record without reading outside its lists.
  odd.hairColorIndex = 9;
  odd.clothColorIndex = 9;
  odd.clothIndex = 40;
  *Stored(3) = odd;
  DressUp(3);
  for (DressUpColorSlotButton* s : Skins()) EXPECT_TRUE(s->IsInteractable());
  for (DressUpColorSlotButton* s : HairColours()) EXPECT_TRUE(s->IsInteractable());
  dressUp->ClickClothButton();
  EXPECT_TRUE(Outfits().empty());
  EXPECT_FALSE(Confirm()->interactable());
}

// A row gives what is tried on, the purse, and the question, warning and outcome expected of one
// confirmation.
TEST_F(DressUpEmployeeUITest, ConfirmPaysForTheUnboughtPartsAfterTheRightQuestion) {
  struct Case {
    const char* name;
    std::vector<std::pair<BodyPart, int>> tryOn;
    int money, stars;
    const char* question;  // "" for none
    const char* warning;   // "" for none
    bool applied;
  };
  // Cloth 3 costs 50 money, cloth 4 costs 3 stars and hat 2 costs 70 money. The two-piece row
  // therefore pays 120, and in the last row both 70 against 10 and 3 against 0 fall short, yet one
  // warning is expected.
  const Case cases[] = {
      {"bought parts: at once", {{BodyPart::Cloth, 0}}, 1000, 20, "", "", true},
      {"one piece", {{BodyPart::Cloth, 3}}, 1000, 20, "DressUpApp/BuyOne", "", true},
      {"two pieces", {{BodyPart::Cloth, 3}, {BodyPart::Hat, 2}}, 1000, 20, "DressUpApp/BuyAll", "", true},
      {"stars for a star part", {{BodyPart::Cloth, 4}}, 1000, 20, "DressUpApp/BuyOne", "", true},
      {"money short", {{BodyPart::Cloth, 3}}, 10, 20, "", "NotEnoughMoney", false},
      {"stars short", {{BodyPart::Cloth, 4}}, 1000, 0, "", "NotEnoughStar", false},
      {"both short: money only", {{BodyPart::Cloth, 4}, {BodyPart::Hat, 2}}, 10, 0, "", "NotEnoughMoney", false},
  };
  for (const Case& c : cases) {
    // Earlier rows buy parts, so the bought set is put back to what Catalogue() made before the
    // next row. rfind with position 0 tests whether the id starts with "Body".
    for (auto& p : parts) p.isUnlock = p.id.rfind("Body", 0) == 0 || p.id == "Cloth+0" || p.id == "Cloth+3" ||
                                       p.id == "Face+0" || p.id == "Face+1" || p.id == "Hair+0" || p.id == "Hat+1";
    *Stored(3) = Look(3);
    stock().money = c.money;
    stock().starPoint = c.stars;
    DressUp(3);
    for (auto [part, index] : c.tryOn) dressUp->ChangeEmployeeBodyIndex(part, index);
    // The button is on even when the purse is too small, because the shortage is reported on the
    // click and not by disabling the button.
    EXPECT_TRUE(Confirm()->interactable()) << c.name;
    // Made anew for each row, so a warning from the row before is not counted.
    zeve::LogCapture log;
    look().ClickConfirmDressUp();
    w.Step();
    // Looks at the first character: an empty string begins with the terminating zero, which means
    // no question is expected.
    EXPECT_EQ(confirm->IsOpen(), *c.question != 0) << c.name;
    if (*c.question) {
      EXPECT_EQ(Question(), c.question) << c.name;
      Yes();
    }
    if (*c.warning) {
      EXPECT_TRUE(log.Contains(c.warning)) << c.name;
      // Being short of both currencies must still give a single warning.
      EXPECT_EQ(log.Count("NotEnough"), 1) << c.name;
    }
    const EmployeeData& stored = *Stored(3);
    // CheckIsNotDuplicate is true when the looks differ, so its negation says the stored look
    // equals the tried one, which should hold just when the change was applied.
    EXPECT_EQ(!stored.CheckIsNotDuplicate(dressUp->newEmployeeData), c.applied) << c.name;
    if (c.applied) {
      for (auto [part, index] : c.tryOn) EXPECT_TRUE(looks.GetEmployeeAnimationPartData(part, index)->isUnlock) << c.name;
      // Once the tried look is the stored one there is nothing left to confirm.
      EXPECT_FALSE(Confirm()->interactable()) << c.name;
    } else {
      // A refused purchase must take neither currency, not even the one there was enough of.
      EXPECT_EQ(stock().money, c.money) << c.name;
      EXPECT_EQ(stock().starPoint, c.stars) << c.name;
    }
    dressUp->CloseUI();
  }
}

TEST_F(DressUpEmployeeUITest, AnUnboughtPartAlreadyWornCountsInTheTotalsButNotInThePieces) {
  EmployeeData worn = Look(3);
  worn.clothIndex = 3;  // Cloth+6, 50, never bought
  *Stored(3) = worn;
  DressUp(3);
  // The price is 50 before anything is tried, because the total counts the unbought parts of the
  // whole look and not just the changed ones.
  EXPECT_EQ(look().dressUpPrice, 50);
  dressUp->ChangeEmployeeBodyIndex(BodyPart::Hat, 2);  // 70 more
  EXPECT_EQ(look().dressUpPrice, 120);
  look().ClickConfirmDressUp();
  w.Step();
  // The hat is the one part that differs, so the question is for one piece although two parts, 50
  // and 70, are being paid for.
  EXPECT_EQ(Question(), "DressUpApp/BuyOne") << "one piece differs from the worn look";
  Yes();
  EXPECT_EQ(stock().money, 1000 - 120);
  EXPECT_EQ(Stored(3)->hatIndex, 2);
}

TEST_F(DressUpEmployeeUITest, TheMoneyIsAskedAgainWhenTheQuestionIsAnswered) {
  DressUp(3);
  dressUp->ChangeEmployeeBodyIndex(BodyPart::Cloth, 3);
  look().ClickConfirmDressUp();
  w.Step();
  // The purse held 1000 against a price of 50 when the question opened, so the refusal can come
  // from nothing but a second look at the money on Yes.
  stock().money = 10;  // salaries paid while the question was open
  zeve::LogCapture log;
  Yes();
  EXPECT_TRUE(log.Contains("NotEnoughMoney"));
  EXPECT_EQ(stock().money, 10);
  EXPECT_FALSE(P("Cloth+6").isUnlock);
  EXPECT_EQ(Stored(3)->clothIndex, 1);
}

TEST_F(DressUpEmployeeUITest, BuyingOnePieceKeepsTheLookAndMovesThePieceToTheBoughtOnes) {
  DressUp(3);
  dressUp->ChangeEmployeeBodyIndex(BodyPart::Hair, 1);  // tried on, not bought
  dressUp->ClickClothButton();
  // Remembered so that the purchase can be shown to leave the button alone: the hair is still
  // tried on whether or not the other cloth is bought.
  const bool confirmBefore = Confirm()->interactable();
  Entry("Cloth+5")->ClickBuyThis();
  w.Step();
  EXPECT_EQ(Question(), "DressUpApp/BuyOne");
  Yes();
  EXPECT_EQ(stock().money, 1000 - 80);
  // Cloth+5 joins the bought parts at its catalogue place, after Cloth+0 and Cloth+3, and the
  // locked ones keep their order by price.
  EXPECT_EQ(ListedIds(), (std::vector<std::string>{"Cloth+0", "Cloth+3", "Cloth+5", "Cloth+6", "Cloth+9", "Cloth+8", "Cloth+7"}));
  EXPECT_EQ(dressUp->newEmployeeData.clothIndex, 1);
  EXPECT_EQ(dressUp->newEmployeeData.hairIndex, 1);
  EXPECT_EQ(Confirm()->interactable(), confirmBefore);
  // The cloth bought for 80 is not worn, so the total is still just the tried hair at 40.
  EXPECT_EQ(look().dressUpPrice, 40) << "the hair still to pay";
  EXPECT_FALSE(Entry("Cloth+5")->PriceButton()->gameObject().activeSelf());
}

TEST_F(DressUpEmployeeUITest, ApplyingReDressesTheCharacterAndAdvancesTheDressUpQuest) {
  QuestManager& quests = w.Manager<QuestManager>();
  // The quest is written straight into the first slot. With 5 needed, one change gives a progress
  // of 1 and does not complete it.
  quests.currentQuest[0].questID = 7;
  quests.currentQuestData[0].questType = QuestType::DressUp;
  quests.currentQuestData[0].conditionAmount = 5;
  clock->isRealClose = false;
  // Employee 3 is left out of this list and comes in through Enter on the next line. DressUp(3)
  // dereferences the stored record, so Enter has to run first.
  team->activeEmployeeList = {Look(0), Look(1), Look(2)};
  CharacterWorkBehavior& character = Enter(Look(3));
  DressUp(3);
  dressUp->ChangeEmployeeBodyIndex(BodyPart::Cloth, 0);
  look().ClickConfirmDressUp();
  w.Step();
  EXPECT_EQ(Stored(3)->clothIndex, 0);
  // The stored record and the character's copy are checked separately, since updating one does not
  // prove that the other was reached.
  EXPECT_EQ(character.status->employeeData.clothIndex, 0) << "the character wears it";
  EXPECT_EQ(quests.currentQuest[0].progressionAmount, 1);
}

TEST_F(DressUpEmployeeUITest, BackWithAChangeAsksAndReturnsToTheStaffWhileCloseDropsItSilently) {
  DressUp(3);
  EXPECT_EQ(phone->currentUiApp.get(), dressUp);
  // No change: straight back.
  phone->CloseUIApp();
  // Two steps let the dress-up app close and the employee app come back before the phone's current
  // app is read.
  w.Step(2);
  EXPECT_FALSE(confirm->IsOpen());
  EXPECT_EQ(phone->currentUiApp.get(), app);
  // The employee app returns to the person being dressed, not to an empty panel or the first in
  // the list.
  EXPECT_EQ(panel().shownID, 3);
  DressUp(3);
  dressUp->ChangeEmployeeBodyIndex(BodyPart::Cloth, 0);
  phone->CloseUIApp();
  w.Step();
  ASSERT_TRUE(confirm->IsOpen());
  EXPECT_EQ(Question(), "DressUpApp/LeaveQuestion");
  // Cancelling has to leave the tried cloth in place too; otherwise the second back below would
  // find no change and ask nothing.
  No();
  EXPECT_EQ(phone->currentUiApp.get(), dressUp) << "cancel stays";
  EXPECT_FALSE(dressUp->IsClose());
  phone->CloseUIApp();
  w.Step();
  Yes();
  w.Step(2);
  EXPECT_EQ(phone->currentUiApp.get(), app);
  EXPECT_FALSE(app->IsClose());
  EXPECT_EQ(Stored(3)->clothIndex, 1) << "the look was dropped";
  // The close button asks nothing.
  DressUp(3);
  dressUp->ChangeEmployeeBodyIndex(BodyPart::Cloth, 0);
  // Leaves with the same unsaved change as above, but by closing the phone, so the missing
  // question is due to the way out and not to a lack of changes.
  phone->ClosePhoneAndApp();
  w.Step();
  EXPECT_FALSE(confirm->IsOpen());
  EXPECT_TRUE(dressUp->IsClose());
  EXPECT_EQ(Stored(3)->clothIndex, 1);
}

TEST_F(DressUpEmployeeUITest, ANameIsStoredOnlyWhenItPassesTheCheck) {
  ProfanityFilter& filter = w.Manager<ProfanityFilter>();
  // The word list is set by the test, so the outcome does not depend on the lists the program
  // ships with.
  filter.SetLists("badword", "");
  DressUp(3);
  zeve::InputField* field = Of(look().nameInputField, look());
  ASSERT_NE(field, nullptr);
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The rows build on each other: the first name is accepted, the two refused ones must fall back
  // to it, and the last shows that a comma is allowed.
  for (const Case& c : {Case{"Mika", "Mika"}, Case{"a badword here", "Mika"}, Case{"   ", "Mika"}, Case{"Mika, Jr.", "Mika, Jr."}}) {
    field->onFocus.Invoke();
    field->SetText(c.typed);
    field->onEndEdit.Invoke(field->text());
    // The record, the input field and the working copy must agree; if the working copy kept an
    // older name, a later confirmation could write it back.
    EXPECT_EQ(Stored(3)->employeeName, c.kept) << c.typed;
    EXPECT_EQ(field->text(), c.kept) << c.typed;
    EXPECT_EQ(dressUp->newEmployeeData.employeeName, c.kept) << c.typed;
    // A refused name may leave a window open, which is closed here so that it does not get in the
    // way of the next row.
    if (confirm->IsOpen()) No();
  }
}

TEST_F(DressUpEmployeeUITest, AnIdNamingNoEmployeeAppliesNothing) {
  // The café has employees 0 to 3, so 42 matches none. The record is handed to the phone directly
  // because DressUp() would dereference a null result.
  EmployeeData stranger = Look(42);
  phone->OpenDressUpUI(stranger);
  w.Step(2);
  dressUp->ChangeEmployeeBodyIndex(BodyPart::Cloth, 0);
  EXPECT_FALSE(Confirm()->interactable());
  // Called directly, past the disabled button, so the method itself has to refuse.
  look().ClickConfirmDressUp();
  w.Step();
  EXPECT_FALSE(confirm->IsOpen());
  for (const EmployeeData& e : team->activeEmployeeList) EXPECT_EQ(e.clothIndex, 1);
}

}  // namespace
}  // namespace dressuptest

// The part-timer's dress-up app, opened from the friends app on its design: the design changes
// only when confirmed, the inner back drops what was tried, the name goes to the design and the
// send panel at once (a comma and all, through the mail), the rebuild lists locked parts by id,
// and the panel follows the phone's three layouts.
#include "tests/Scripts/UI/Phone/DressUpEmployee/DressUpWorld.h"

#include "Scripts/UI/Phone/DressUpEmployee/DescriptionInDressUpEmployeePost.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeePostUI.h"
#include "Scripts/UI/Phone/Friend/FriendUI.h"
#include "Scripts/UI/Phone/Mail/MailText.h"

namespace dressuptest {
namespace {

// SetUp puts a second dress-up app, working on its own design, beside the employee one from the
// base world, so a test can check that one changes while the employees in the other stay as they
// were.
class DressUpEmployeePostUITest : public ::testing::Test, public DressUpWorld {
 protected:
  // Runs after the DressUpWorld constructor, which has already stepped the world once. The design
  // app is made from the employee app's own scene node by changing its type, so both have the same
  // layout.
  void SetUp() override {
    // Two more locked cloths whose ids sort apart from their numbers.
    auto& cloth = looks.appearanceList[BodyPart::Cloth];
    // As text "Cloth+10" comes before "Cloth+2", while by price 30 comes before 50 and 90 after
    // 80. The two orders therefore differ in a way the rebuild test can see.
    cloth.push_back(&Part("Cloth+2", false, 30));
    cloth.push_back(&Part("Cloth+10", false, 90));
    nlohmann::json node = menuapptest::SceneObject("DressUpEmployeeUI");
    node["name"] = "DressUpEmployeePostUI";
    nlohmann::json& fields = node["components"][1]["fields"];
    // Component 0 is the RectTransform, so the script is expected at index 1. Checking the type
    // before overwriting it catches a scene whose components moved.
    ASSERT_EQ(node["components"][1]["type"], "DressUpEmployeeUI");
    node["components"][1]["type"] = "DressUpEmployeePostUI";
    fields["panelTemplate"] = "UI/DressUpEmployeePost";
    // The cloth, face and hat are the bought ones at index 1, so the untouched design costs
    // nothing. The id 0 is also that of a real employee, which lets the tests prove that this
    // employee is not changed by mistake.
    fields["design"] = {{"employeeID", 0}, {"employeeName", "Helper"}, {"bodyIndex", 1}, {"faceIndex", 1},
                        {"clothIndex", 1}, {"hatIndex", 1}, {"taskAmount", 10}};
    zeve::GameObject* canvas = &dressUp->gameObject().transform().parent()->gameObject();
    post = zeve::SceneManager::Instantiate(node, canvas)->GetComponent<DressUpEmployeePostUI>();
    ASSERT_NE(post, nullptr);
    post->confirmWindow = confirm;
    zeve::GameObject& friendsObject = w.Create("Friends", canvas);
    friends = &friendsObject.AddComponent<FriendUI>();
    zeve::GameObject& portraitObject = w.Create("SendPortrait", &friendsObject);
    friends->employeeDisplayUI = &portraitObject.AddComponent<EmployeeImageUI>();
    friends->employeeDisplayNameTxt = &w.Create("SendName", &friendsObject).AddComponent<zeve::Text>();
    friends->dressUpEmployeePostUI = post;
    post->friendUI = friends;
    // The links between the two apps are set before this step, so they are in place when the new
    // components first run.
    w.Step();
    EXPECT_EQ(phone->dressUpEmployee.get(), dressUp) << "the phone's dress-up app stays the own one";
  }
  // The cast result is dereferenced unchecked, so this needs the panel that the panelTemplate set
  // in SetUp provides; another description type would give null.
  DescriptionInDressUpEmployeePost& panel() const {
    return *dynamic_cast<DescriptionInDressUpEmployeePost*>(post->Description());
  }
  // Opens through the friends app, as a player would, and gives the world two steps to settle
  // before the panel is read.
  void Show() {
    friends->ShowDressUpUI();
    w.Step(2);
  }
  std::vector<std::string> PostIds() const {
    std::vector<std::string> ids;
    for (DressUpEmployeeButton* b : post->ShownEntries()) ids.push_back(b->employeePartData ? b->employeePartData->id : "-");
    return ids;
  }
  DressUpEmployeePostUI* post = nullptr;
  FriendUI* friends = nullptr;
};

TEST_F(DressUpEmployeePostUITest, TheRebuildListsLockedPartsByIdWhileATabChangeListsThemByPrice) {
  Show();
  post->ClickClothButton();
  // Bought parts come first, then money prices 30, 50, 50, 80 and 90, then the star parts at 1 and
  // 3. The two at 50 keep their catalogue order.
  EXPECT_EQ(PostIds(), (std::vector<std::string>{"Cloth+0", "Cloth+3", "Cloth+2", "Cloth+6", "Cloth+9", "Cloth+5",
                                                 "Cloth+10", "Cloth+8", "Cloth+7"}));
  post->SetBodyButton();
  // The bought pair still leads, but the locked parts now follow their ids as text, so Cloth+10
  // precedes Cloth+2 and the star parts 7 and 8 sit among the money ones.
  EXPECT_EQ(PostIds(), (std::vector<std::string>{"Cloth+0", "Cloth+3", "Cloth+10", "Cloth+2", "Cloth+5", "Cloth+6",
                                                 "Cloth+7", "Cloth+8", "Cloth+9"}));
}

TEST_F(DressUpEmployeePostUITest, TheDesignChangesOnlyWhenConfirmedAndTheInnerBackDropsWhatWasTried) {
  // A copy, not a reference, so the later comparisons are against the design as it was before
  // anything was tried.
  const EmployeeData before = post->design;
  Show();
  EXPECT_FALSE(post->IsClose());
  EXPECT_FALSE(Of(panel().confirmDressUpButton, panel())->interactable()) << "nothing tried yet";
  post->ChangeEmployeeBodyIndex(BodyPart::Cloth, 3);  // locked, 50
  EXPECT_EQ(post->design, before);
  friends->HideDressUpUI();  // the inner back
  w.Step();
  EXPECT_TRUE(post->IsClose());
  EXPECT_EQ(post->design, before);
  EXPECT_EQ(stock().money, 1000);
  Show();
  // The tried cloth 3 must not survive in the working copy, or a reopened app would start with a
  // change nobody made in this visit.
  EXPECT_EQ(post->newEmployeeData.clothIndex, before.clothIndex) << "reopened on the design";
  // Confirmed: paid, the design set, the send panel shows it and the app is gone.
  post->ChangeEmployeeBodyIndex(BodyPart::Cloth, 3);
  panel().ClickConfirmDressUp();
  w.Step();
  EXPECT_EQ(Question(), "DressUpApp/BuyOne");
  Yes();
  EXPECT_EQ(post->design.clothIndex, 3);
  // Cloth index 3 is Cloth+6 at 50, so 1000 becomes 950. The earlier visit, which was backed out
  // of, took nothing.
  EXPECT_EQ(stock().money, 950);
  EXPECT_TRUE(post->IsClose());
  for (const EmployeeData& e : team->activeEmployeeList) EXPECT_EQ(e.clothIndex, 1) << "no employee is touched";
  // A design equal to employee 0's look still confirms once it differs from the committed one.
  Show();
  // The design now has cloth 3, so going back to cloth 1 is a change again, even though it gives
  // exactly the look employee 0 wears. Comparing with the employee instead of the design would
  // leave the button off.
  post->ChangeEmployeeBodyIndex(BodyPart::Cloth, 1);
  EXPECT_FALSE(post->newEmployeeData.CheckIsNotDuplicate(*Stored(0)));
  EXPECT_TRUE(Of(panel().confirmDressUpButton, panel())->interactable());
}

TEST_F(DressUpEmployeePostUITest, ANameWithACommaReachesTheDesignTheSendPanelAndTheMailWhole) {
  Show();
  zeve::InputField* field = Of(panel().nameInputField, panel());
  // Focus, typing and end of edit are fired in the order a real edit gives them; the name is taken
  // up at the last one.
  field->onFocus.Invoke();
  field->SetText("Mika, Jr.");
  field->onEndEdit.Invoke(field->text());
  EXPECT_EQ(post->design.employeeName, "Mika, Jr.");
  EXPECT_EQ(Of(friends->employeeDisplayNameTxt, *friends)->text(), "Mika, Jr.");
  EXPECT_EQ(Stored(0)->employeeName, "E0") << "no employee is renamed";
  const EmployeeData& d = post->design;
  // The order has to match what MailText::Parse reads: the tag, ten numbers, the name, then the
  // message. The name sits before the last field, so a comma that was not protected would shift
  // the message.
  std::vector<std::string> fields = {"FL"};
  for (int v : {d.bodyIndex, d.faceIndex, d.hairIndex, d.clothIndex, d.hatIndex, d.hairColorIndex, d.clothColorIndex,
                d.hatColorIndex, d.eyeColorIndex, d.taskAmount})
    fields.push_back(std::to_string(v));
  fields.push_back(d.employeeName);
  fields.push_back("have fun");
  MailText::Limits limits;
  // The look check is made to pass so that the outcome depends on the name and the message alone.
  limits.isLookInRange = [](const EmployeeData&) { return true; };
  const MailText::Mail mail = MailText::Parse(MailText::Join(fields), limits);
  ASSERT_TRUE(mail.ok) << mail.error;
  EXPECT_EQ(mail.employee.employeeName, "Mika, Jr.");
  EXPECT_EQ(mail.message, "have fun");
}

TEST_F(DressUpEmployeePostUITest, ThePanelStandsForEachLayoutOfThePhone) {
  Show();
  zeve::RectTransform* rect = Of(panel().panelRect, panel());
  zeve::GameObject* bg = Of(panel().background, panel());
  // Copied once before the loop, because the expected places below are all worked out from this
  // one starting point.
  const zeve::Vector2 home = panel().originalPanelPosition;
  struct Case {
    const char* name;
    bool full, left;
    zeve::Vector2 at;
    bool bgShown;
    float bgScaleX;
  };
  // Docked left, x is mirrored as 7 - home.x, so a home x of 100 would give -93, and the
  // background is flipped by a scale of -1. The normal row comes last, which shows that position,
  // visibility and scale are all restored after the other two.
  const Case cases[] = {{"full screen", true, false, home + zeve::Vector2{-40, -5}, false, 1},
                        {"left-docked", false, true, {7 - home.x, home.y}, true, -1},
                        {"normal", false, false, home, true, 1}};
  for (const Case& c : cases) {
    phone->isFullscreenMode = c.full;
    phone->isLeftUI = c.left;
    post->ChangeEyeColor(0);  // any refresh places the panel
    EXPECT_EQ(rect->anchoredPosition().x, c.at.x) << c.name;
    EXPECT_EQ(rect->anchoredPosition().y, c.at.y) << c.name;
    EXPECT_EQ(bg->activeSelf(), c.bgShown) << c.name;
    EXPECT_EQ(bg->transform().localScale.x, c.bgScaleX) << c.name;
  }
}

}  // namespace
}  // namespace dressuptest

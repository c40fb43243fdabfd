// A link label opens what its links hold, through the link opener's rules.
#include <gtest/gtest.h>

#include "Engine/UI/Text.h"
#include "Engine/UI/UIFixture.h"
#include "Engine/Platform/LinkOpener.h"
#include "Scripts/UI/MainMenu/OpenLinkText.h"

namespace zeve::test {
namespace {

class OpenLinkTextTest : public UIFixture {};

TEST_F(OpenLinkTextTest, AClickedLinkOpensOnlyWhenItsAddressMay) {
  // The recording browser keeps each address it is asked to show. The list is held by reference,
  // so it can be emptied and read again for every case.
  std::vector<std::string>& launched = LinkOpener::UseBrowser<RecordingBrowser>().shown;
  struct Case {
    std::string link;
    size_t opened;
  } cases[] = {{"https://zeve.example.org/help", 1}, {"file:///etc/passwd", 0}, {"javascript:alert(1)", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    launched.clear();
    GameObject& go = Node("Label", nullptr, {0, 0}, {800, 120});
    Text& label = go.AddComponent<Text>();
    label.SetFontSize(60);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetText("<link=\"" + c.link + "\">the help pages</link>");
    go.AddComponent<OpenLinkText>();
    Frame();
    // The label is centred on this point and its words are centred in it, so the click lands on
    // the link.
    Click({960, 540});
    EXPECT_EQ(launched.size(), c.opened);
    // The label spans x from 560 to 1360, so a click at 570 is inside it but left of the words,
    // and the count must not change.
    Click({960 - 390, 540});  // beside the words: no link
    EXPECT_EQ(launched.size(), c.opened);
    // The next label takes the same place, so this one must stop receiving clicks.
    go.SetActive(false);
  }
}

}  // namespace
}  // namespace zeve::test

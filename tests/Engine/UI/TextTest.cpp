/*
 * Checks how text is drawn and measured: which font face serves a character, how lines break and
 * size themselves, how tags, links and language changes show, and when layout is skipped. The font
 * chain tests call its static functions without a scene. The others place a Text on the fixture's
 * canvas and let an update or a frame pass before reading sizes, lines or shown words, since those
 * come from layout. The font chain, the language and the layout count are shared by the whole
 * process, so tests close the chain, set the language or compare counts rather than trust a
 * starting value.
 */
#include "Engine/UI/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Render/FontChain.h"
#include "UIFixture.h"
#include "support/TempDir.h"

namespace zeve::test {
namespace {

class TextTest : public UIFixture {
 protected:
  // The node sits at the canvas centre, so several texts made in one test overlap; that does no
  // harm because they are measured, not looked at. No layout runs here: the caller updates first,
  // then reads.
  Text& MakeText(const std::string& s, Vector2 size = {800, 200}, float fontSize = 40) {
    GameObject& go = Node("Text", nullptr, {0, 0}, size);
    Text& t = go.AddComponent<Text>();
    t.SetFontSize(fontSize);
    t.SetText(s);
    return t;
  }
};

TEST(FontChainTest, CoversEveryScriptOfTheFiveLanguages) {
  // Plain and accented Latin, Cyrillic, both kana, simplified and traditional characters,
  // full-width punctuation and a symbol. A failure prints the code point as a number, because a
  // char32_t does not print as a letter.
  const char32_t letters[] = {U'A', U'é', U'Ж', U'я', U'あ', U'カ', U'漢', U'简', U'體', U'。', U'！', U'♥'};
  for (char32_t cp : letters) EXPECT_TRUE(FontChain::Covers(cp)) << static_cast<unsigned>(cp);
  // The rounded face draws Latin; Cyrillic (its forms there read as cursive) and CJK punctuation
  // (tiny there) fall through to faces that draw them plainly.
  EXPECT_NE(FontChain::FaceFor(U'т', false), FontChain::FaceFor(U'A', false));
  EXPECT_EQ(FontChain::FaceFor(U'Ж', false), FontChain::FaceFor(U'т', false));
  EXPECT_NE(FontChain::FaceFor(U'あ', false), FontChain::FaceFor(U'A', false));
  EXPECT_EQ(FontChain::FaceFor(U'。', false), FontChain::FaceFor(U'あ', false));
  EXPECT_EQ(FontChain::FaceFor(U'！', false), FontChain::FaceFor(U'あ', false));
  EXPECT_NE(FontChain::FaceFor(U'A', true), FontChain::FaceFor(U'A', false)) << "bold is a face of its own";
}

// The caches keep their answers while far more letters are asked for than they keep room for.
TEST(FontChainTest, AnswersStayTheSameAfterTheCachesGrow) {
  // Starts from a closed chain, so the first answers do not come from what an earlier test had
  // cached.
  FontChain::Close();
  const char32_t letters[] = {U'A', U'g', U'é', U'Ж', U'あ', U'漢', U'。', U'♥'};
  struct Answer {
    int face;
    GlyphMetrics m;
  };
  std::vector<Answer> first;
  // Two weights times eight letters give 16 answers. The check below walks them with one running
  // index, so both loops must keep the same order.
  for (bool bold : {false, true})
    for (char32_t cp : letters) {
      Answer a{FontChain::FaceFor(cp, bold), {}};
      EXPECT_TRUE(FontChain::Metrics(a.face, 24, cp, a.m)) << static_cast<unsigned>(cp);
      first.push_back(a);
    }
  // Runs from U+4E00 to U+5827. None of the recorded letters lies in that range, so nothing here
  // asks for them again before the check. The results are ignored: only the cache growth matters.
  for (char32_t cp = 0x4E00; cp < 0x4E00 + 2600; ++cp) {
    GlyphMetrics m;
    FontChain::Metrics(FontChain::FaceFor(cp, false), 24, cp, m);
  }
  size_t i = 0;
  for (bool bold : {false, true})
    for (char32_t cp : letters) {
      const Answer& a = first[i++];
      GlyphMetrics m;
      EXPECT_EQ(FontChain::FaceFor(cp, bold), a.face) << static_cast<unsigned>(cp);
      // Stops the test on failure, since the comparison below would read metrics that were never
      // filled in.
      ASSERT_TRUE(FontChain::Metrics(a.face, 24, cp, m));
      EXPECT_EQ(std::tie(m.minX, m.maxX, m.minY, m.maxY, m.advance),
                std::tie(a.m.minX, a.m.maxX, a.m.minY, a.m.maxY, a.m.advance))
          << static_cast<unsigned>(cp);
    }
}

TEST(FontChainTest, BrokenSettingsFallBackToOneFace) {
  TempDir dir;
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before LoadFrom opens it. The JSON itself is valid, but one entry has a number for its name
  // and the other is no object.
  std::ofstream(dir / "Fonts.json") << R"({"chain": [{"name": 3}, "nonsense"]})";
  EXPECT_TRUE(FontChain::LoadFrom((dir / "Fonts.json").string()));
  EXPECT_TRUE(FontChain::Covers(U'A'));
  // A skip range that is not two code points in order costs only its entry.
  std::ofstream(dir / "Ranges.json") << R"({"chain": [{"name": "A", "family": "DejaVu Sans", "skipRanges": [["U+0041"]]},
      {"name": "B", "family": "DejaVu Sans", "skipRanges": [["U+0042", "U+0041"]]},
      {"name": "C", "family": "DejaVu Sans", "skipRanges": [["U+110000", "U+110001"]]},
      {"name": "D", "family": "DejaVu Sans", "skipRanges": [["U+0041", "U+005A"]]}]})";
  {
    // The capture has to be alive while the file loads. The three messages belong to entries A, B
    // and C in turn: a range with one end, one from U+0042 down to U+0041, and one beyond
    // U+10FFFF.
    LogCapture log;
    EXPECT_TRUE(FontChain::LoadFrom((dir / "Ranges.json").string()));
    EXPECT_TRUE(log.Contains("two code points"));
    EXPECT_TRUE(log.Contains("runs backwards"));
    EXPECT_TRUE(log.Contains("past the last code point"));
    // Had A, B or C been kept without its bad range, it would cover this letter. Only D is left,
    // and it skips U+0041 to U+005A, which leaves out the small letter U+0061.
    EXPECT_FALSE(FontChain::Covers(U'A')) << "the one entry left skips A to Z";
    EXPECT_TRUE(FontChain::Covers(U'a'));
  }
  // Balanced brackets nested 500 deep, with an array at the top instead of an object holding a
  // chain. Loading still has to report success.
  std::ofstream(dir / "Deep.json") << std::string(500, '[') << std::string(500, ']');
  EXPECT_TRUE(FontChain::LoadFrom((dir / "Deep.json").string()));
  FontChain::Close();  // the next user reloads the real chain
}

TEST_F(TextTest, WrapsAtSpacesAndBetweenCjkCharacters) {
  Text& t = MakeText("one two three four five six", {200, 400});
  UISystem::Update();
  EXPECT_GT(t.lineCount(), 1);
  EXPECT_LE(t.textSize().x, 200.5f);
  // Nineteen characters at size 40: with each about 40 wide, some five fit in 200, which makes
  // about four lines. The half unit allowed on the width is for rounding.
  Text& cjk = MakeText("ゆっくりしていってね。カフェへようこそ", {200, 400});
  UISystem::Update();
  EXPECT_GT(cjk.lineCount(), 2) << "no spaces, still broken into lines";
  EXPECT_LE(cjk.textSize().x, 200.5f);
  cjk.SetWrap(false);
  UISystem::Update();
  EXPECT_EQ(cjk.lineCount(), 1);
}

TEST_F(TextTest, AutoSizeShrinksToFitWithinItsBounds) {
  Text& t = MakeText("A rather long sentence for a small box", {300, 60}, 40);
  // The range runs from 10 to 60, so it reaches above the 40 set by hand. That is why the short
  // text further down may grow past 50.
  t.SetAutoSize(true, 10, 60);
  UISystem::Update();
  EXPECT_LT(t.shownFontSize(), 40);
  EXPECT_GE(t.shownFontSize(), 10);
  EXPECT_LE(t.textSize().y, 60.5f);
  t.SetText("Hi");
  UISystem::Update();
  EXPECT_GT(t.shownFontSize(), 50) << "short words grow until the line fills the height";
  EXPECT_LE(t.textSize().y, 60.5f);
}

TEST_F(TextTest, RichTextTagsStyleAndUnknownTagsShowAsWritten) {
  Text& t = MakeText("<b>Bold</b> <color=#ff0000>red</color> <size=200%>big</size> <wave>x</wave>");
  UISystem::Update();
  EXPECT_NE(t.shownText().find("<wave>"), std::string::npos);
  // The same string is measured with tags read and with tags as letters. Only the second has to
  // find room for the seven tag characters.
  Text& plain = MakeText("<b>Bold</b>");
  plain.SetRichText(false);
  UISystem::Update();
  Text& boldOnly = MakeText("<b>Bold</b>");
  UISystem::Update();
  EXPECT_LT(boldOnly.textSize().x, plain.textSize().x) << "tags are letters when rich text is off";
  Text& big = MakeText("<size=200%>M</size>");
  Text& small = MakeText("M");
  UISystem::Update();
  // Asks for 1.5 times the height rather than the full double, so the test does not hang on exact
  // line metrics.
  EXPECT_GT(big.textSize().y, small.textSize().y * 1.5f);
}

TEST_F(TextTest, LinkUnderThePointerIsFoundAndClicked) {
  Text& t = MakeText("Read the <link=\"manual\">player manual</link> first", {1200, 100});
  t.SetAlignment(TextAnchor::MiddleLeft);
  Frame();
  std::vector<std::string> clicked;
  t.onLinkClick.Add([&](const std::string& id) { clicked.push_back(id); });
  // "Read the " is about a third as long as the linked words.
  float left = 960 - 600;
  // The box is 1200 wide around x 960, so the words start at 360. The loop steps 4 pixels at a
  // time and adds one more step after the hit, which leaves scan 4 past the first point found in
  // the link.
  float scan = left;
  std::string first;
  for (; scan < left + 1200 && first.empty(); scan += 4) first = t.LinkAt({scan, 540});
  ASSERT_EQ(first, "manual");
  EXPECT_GT(scan, left + 60) << "the words before the link are no link";
  EXPECT_EQ(t.LinkAt({left + 2, 540}), "");
  // The box is 100 high around y 540, so y 620 is also outside the box, not just under the words.
  EXPECT_EQ(t.LinkAt({scan + 20, 540 + 80}), "") << "below the line";
  Click({scan + 20, 540});
  EXPECT_EQ(clicked, (std::vector<std::string>{"manual"}));
  Click({left + 2, 540});
  EXPECT_EQ(clicked.size(), 1u);
}

class LanguageSwitchTest : public TextTest {
 protected:
  // The base set-up comes first because it makes the canvas. The three files have to exist before
  // LoadFrom reads the folder, and English is chosen explicitly so that a language left by another
  // test does not matter.
  void SetUp() override {
    TextTest::SetUp();
    DataFolder();
    Write("en.json", R"({"code":"en","terms":{"UI/Hello":"Hello","UI/Tea":"Tea"}})");
    Write("ru.json", R"({"code":"ru","terms":{"UI/Hello":"Привет","UI/Tea":"Чай"}})");
    Write("zh-TW.json", R"({"code":"zh-TW","terms":{"UI/Hello":"你好","UI/Tea":"茶"}})");
    Localization::LoadFrom(dir_ / "loc");
    Localization::SetLanguage("en");
  }
  void Write(const std::string& name, const std::string& text) { WriteResource("loc/" + name, text); }
  const TempDir& dir_ = folder();
};

TEST_F(LanguageSwitchTest, EveryShownTextRefreshesOnALanguageChange) {
  Text& hello = MakeText("");
  hello.SetTerm("UI/Hello");
  Text& tea = MakeText("");
  tea.SetTerm("UI/Tea");
  Text& fixed = MakeText("42");
  GameObject& hidden = Node("Hidden");
  Text& later = hidden.AddComponent<Text>();
  later.SetTerm("UI/Tea");
  // Hidden before the first frame, so this text is never shown in English and must pick up its
  // words when it is activated.
  hidden.SetActive(false);
  Frame();
  EXPECT_EQ(hello.shownText(), "Hello");
  // Ends with English again, so going back to the first language is checked as well.
  struct {
    const char* code;
    const char* hello;
    const char* tea;
  } cases[] = {{"ru", "Привет", "Чай"}, {"zh-TW", "你好", "茶"}, {"en", "Hello", "Tea"}};
  for (auto& c : cases) {
    ASSERT_TRUE(Localization::SetLanguage(c.code));
    Frame();
    EXPECT_EQ(hello.shownText(), c.hello);
    EXPECT_EQ(tea.shownText(), c.tea);
    EXPECT_EQ(fixed.shownText(), "42");
    // The translated words must also have glyphs: a right string drawn with gaps would fail here.
    EXPECT_EQ(hello.MissingGlyphs(), 0) << c.code;
  }
  Localization::SetLanguage("ru");
  Frame();
  hidden.SetActive(true);
  Frame();
  EXPECT_EQ(later.shownText(), "Чай") << "a text shown after the switch has the new words";
}

TEST_F(TextTest, UnchangedTextIsNotLaidOutAgain) {
  Text& t = MakeText("Steady words");
  Frame();
  // The count covers all texts, not just this one, so only its change from here on means
  // something.
  auto before = Text::LayoutCount();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Text::LayoutCount(), before);
  // Both changes are counted together, so the last check holds whether or not a colour alone costs
  // a layout.
  t.SetColor({1, 0, 0, 1});
  Frame();
  t.SetText("Steady words!");
  Frame();
  EXPECT_GT(Text::LayoutCount(), before);
}

}  // namespace
}  // namespace zeve::test

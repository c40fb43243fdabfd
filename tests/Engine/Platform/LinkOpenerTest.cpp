/*
 * Feeds addresses and document names to the link opener and checks which ones get through to a
 * browser. The table tests install a RecordingBrowser, whose shown list holds what was passed on,
 * so a refusal can be told from a launch without starting anything. The last two tests go through
 * the real launch instead: they point PATH at a temporary folder, with or without an xdg-open
 * script in it. PATH belongs to the whole process, so their fixture saves it before the test and
 * puts it back afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Platform/LinkOpener.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

// Only https: addresses and the one document open; whatever else a link holds is refused
// before anything is started.
TEST(LinkOpenerTest, OpensOnlyHttpsAndTheOneDocument) {
  test::TempDir dir;
  const auto manual = dir / "Documents" / "manual.pdf";
  std::filesystem::create_directories(manual.parent_path());
  std::ofstream(manual) << "%PDF";
  const auto other = dir / "other.pdf";
  std::ofstream(other) << "%PDF";
  const auto linked = dir / "linked.pdf";
  // In the case built on this link, the address and the allowed document are the same path, so the
  // refusal is due to the symlink and not to a mismatch.
  std::filesystem::create_symlink(other, linked);

  struct Case {
    std::string url;
    // The one file a file: address may name; the https cases leave it empty.
    std::filesystem::path document;
    bool opens;
  };
  const Case cases[] = {
      {"https://zeve.example.org/manual", {}, true},
      {"HTTPS://zeve.example.org", {}, true},
      {"http://zeve.example.org/manual", {}, false},
      {"javascript:alert(1)", {}, false},
      {"file:///etc/passwd", manual, false},
      {"https://", {}, false},
      {"https://user@zeve.example.org", {}, false},
      {"https://zeve.example.org/a b", {}, false},
      {"https://zeve.example.org/\n--help", {}, false},
      {"-https://zeve.example.org", {}, false},
      {"", {}, false},
      {LinkOpener::FileAddress(manual), manual, true},
      {LinkOpener::FileAddress(other), manual, false},
      {LinkOpener::FileAddress(linked), linked, false},
      {LinkOpener::FileAddress(dir / "missing.pdf"), dir / "missing.pdf", false},
  };
  RecordingBrowser& browser = LinkOpener::UseBrowser<RecordingBrowser>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // The browser outlives the loop turn, so without clearing, an earlier opened address would be
    // counted against the next case.
    browser.shown.clear();
    EXPECT_EQ(LinkOpener::Open(c.url, c.document), c.opens);
    EXPECT_EQ(browser.shown.size(), c.opens ? 1u : 0u);
  }
}

// The game's own pages open by name from Data/Documents/, percent-encoded; nothing outside the
// folder and no missing page opens.
class DocumentTest : public ::testing::Test, public test::TestWorld {};

TEST_F(DocumentTest, OpensPagesInsideTheDocumentsFolderOnly) {
  ResourceFolder();
  WriteResource("Data/Documents/Help/a b#%ü.html", "<p>help</p>");
  WriteResource("Data/secret.txt", "no");
  // The link's own path lies inside Documents, but its target does not; a check of the name alone
  // would let it through.
  std::filesystem::create_symlink(folder() / "Data/secret.txt", folder() / "Data/Documents/Help/link.html");
  RecordingBrowser& browser = LinkOpener::UseBrowser<RecordingBrowser>();
  // The expected address is compared as text, so symlinks in the temporary folder's own path are
  // resolved first.
  const std::string root = LinkOpener::FileAddress(std::filesystem::weakly_canonical(folder() / "Data/Documents"));
  struct Case {
    std::string name;
    std::string shown;  // empty: refused
  };
  // A space becomes %20, # becomes %23, % becomes %25 and ü becomes its two UTF-8 bytes, %C3%BC;
  // the slash between folders stays as it is.
  const Case cases[] = {{"Help/a b#%ü.html", root + "/Help/a%20b%23%25%C3%BC.html"},
                        {"Help/missing.html", ""},
                        {"../secret.txt", ""},
                        {"Help/link.html", ""},
                        {"/etc/passwd", ""},
                        {"Help", ""},
                        {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    browser.shown.clear();
    // A new capture for each name, so that the message of an earlier refusal cannot satisfy this
    // one.
    LogCapture log;
    EXPECT_EQ(LinkOpener::OpenDocument(c.name), !c.shown.empty());
    if (c.shown.empty()) {
      EXPECT_TRUE(browser.shown.empty());
      EXPECT_TRUE(log.Contains("There is no document")) << log.Text();
    } else {
      EXPECT_EQ(browser.shown, std::vector<std::string>{c.shown});
    }
  }
}

// The desktop's browser: xdg-open found on PATH gets the address as its one argument; without
// it the link says what to install.
class XdgOpenTest : public ::testing::Test, public test::TestWorld {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
  }
  // GoogleTest runs this after a failed ASSERT as well, so a failure here does not leave later
  // tests with the temporary PATH.
  void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }
  std::string oldPath_;
};

TEST_F(XdgOpenTest, PassesTheAddressAsItsOneArgument) {
  test::TempDir dir;
  const auto script = dir / "xdg-open";
  const auto out = dir / "args.txt";
  // The script prints the argument count and then the arguments, each followed by a bar. It writes
  // to a .tmp file and renames it, so the polling test never reads a half-written result. mv has
  // its full path because PATH holds nothing but the temporary folder.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out.string() << ".tmp'\n/bin/mv '"
                        << out.string() << ".tmp' '" << out.string() << "'\n";
  chmod(script.c_str(), 0755);
  setenv("PATH", dir.path().c_str(), 1);
  // Both command substitutions must arrive as literal text; the exact comparison below fails if a
  // shell expands them.
  const std::string url = "https://zeve.example.org/a?b=1&c=$(touch${IFS}x)&d=`touch${IFS}x`";
  ASSERT_TRUE(LinkOpener::Open(url));
  // The script runs in its own process, so its result is waited for. After 30 seconds the
  // comparison fails on empty text instead of the test hanging.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::stringstream args;
  args << std::ifstream(out).rdbuf();
  EXPECT_EQ(args.str(), "1|" + url + "|");
  EXPECT_FALSE(std::filesystem::exists(dir / "x")) << "no shell read the address";
}

TEST_F(XdgOpenTest, AMissingXdgOpenIsLogged) {
  test::TempDir dir;
  setenv("PATH", dir.path().c_str(), 1);
  LogCapture log;
  EXPECT_FALSE(LinkOpener::Open("https://zeve.example.org"));
  EXPECT_EQ(log.Count("xdg-open is missing: install xdg-utils to open https://zeve.example.org"), 1) << log.Text();
}

}  // namespace
}  // namespace zeve

/*
 * Runs a table of links through LinkOpener::Open and checks that its answer matches what was
 * launched. A recording launcher stands in for the real one, so the test starts no program. The
 * files are made first because the document cases need real ones on disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Scripts/UI/MainMenu/LinkOpener.h"
#include "support/TempDir.h"

namespace {

// Only https: addresses and the one document open; whatever else a link holds is refused
// before anything is started.
TEST(LinkOpenerTest, OpensOnlyHttpsAndTheOneDocument) {
  zeve::test::TempDir dir;
  const auto manual = dir / "Documents" / "manual.pdf";
  std::filesystem::create_directories(manual.parent_path());
  std::ofstream(manual) << "%PDF";
  const auto other = dir / "other.pdf";
  std::ofstream(other) << "%PDF";
  const auto linked = dir / "linked.pdf";
  // A link to a real PDF. Its case names the link itself as the document, and it must still be
  // refused.
  std::filesystem::create_symlink(other, linked);

  struct Case {
    std::string url;
    // The one file this call may open; an empty path means none.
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
  std::vector<std::string> launched;
  LinkOpener::launcher = [&](const std::string& url) {
    launched.push_back(url);
    return true;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Cleared for each case, so a refusal must show no launch and an accepted link exactly one.
    launched.clear();
    EXPECT_EQ(LinkOpener::Open(c.url, c.document), c.opens);
    EXPECT_EQ(launched.size(), c.opens ? 1u : 0u);
  }
}

}  // namespace

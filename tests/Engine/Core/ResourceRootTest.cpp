// Where the game finds Data/ and Assets/ from where its executable is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Core/Paths.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

namespace fs = std::filesystem;

// The environment variable and the executable path belong to the whole process, so the fixture
// clears ZEVE_ROOT before a test, puts its old value back afterwards and resets the path.
class ResourceRootTest : public ::testing::Test, public test::TestWorld {
 protected:
  void SetUp() override {
    // Copied into a string before unsetenv, since the pointer from getenv may not outlive a change
    // to the environment.
    if (const char* root = std::getenv("ZEVE_ROOT")) oldRoot_ = root;
    unsetenv("ZEVE_ROOT");
  }
  void TearDown() override {
    if (oldRoot_.empty()) unsetenv("ZEVE_ROOT");
    else setenv("ZEVE_ROOT", oldRoot_.c_str(), 1);
    Paths::SetExecutablePath({});
  }
  std::string oldRoot_;
};

TEST_F(ResourceRootTest, AnInstallReadsShareZeveAndALoneCopyNothing) {
  test::TempDir dir;
  fs::create_directories(dir / "p/share/zeve/Data/Scenes");
  fs::create_directories(dir / "p/bin");
  fs::create_directories(dir / "flat/Data/Scenes");  // data beside the executable: not an install
  fs::create_directories(dir / "flat/bin");
  fs::create_directories(dir / "solo");
  struct Case {
    fs::path exe;
    const char* env;
    fs::path root;
  };
  // Only folders are created, never the executables, so the root follows from the path alone. An
  // install is recognised by ../share/zeve, also through "bin/../bin"; the "flat" cases give an
  // empty root; ZEVE_ROOT is returned as it stands.
  const Case cases[] = {
      {dir / "p/bin/zeve", nullptr, dir / "p/share/zeve"},
      {dir / "p/bin/../bin/zeve", nullptr, dir / "p/share/zeve"},
      {dir / "flat/zeve", nullptr, {}},
      {dir / "flat/bin/zeve", nullptr, {}},
      {dir / "solo/zeve", nullptr, {}},
      {dir / "solo/zeve", "/somewhere/else", "/somewhere/else"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exe.string() + (c.env ? std::string(" ZEVE_ROOT=") + c.env : ""));
    if (c.env) setenv("ZEVE_ROOT", c.env, 1);
    else unsetenv("ZEVE_ROOT");
    // An explicit root is cleared and the new path set before the root is read, so one case cannot
    // answer for the next.
    Paths::SetResourceRoot({});
    Paths::SetExecutablePath(c.exe);
    EXPECT_EQ(Paths::ResourceRoot(), c.root);
  }
}

}  // namespace
}  // namespace zeve

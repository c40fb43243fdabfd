// Folders mounted at run time: what a mounted path reaches, and what it refuses (links, "..",
// folders, devices, unknown mounts), through Paths, asset keys and sprites alike.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "Engine/Assets/AssetLoader.h"
#include "Engine/Assets/AssetKey.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Render/Sprite.h"
#include "support/TestWorld.h"

namespace {
namespace fs = std::filesystem;
using zeve::Paths;
using zeve::test::TempDir;

// The first bytes of a PNG: enough for the header the sprite reads.
std::string PngHeader(unsigned width, unsigned height) {
  std::string b("\x89PNG\r\n\x1a\n", 8);
  // The length is given because the text starts with zero bytes, where a plain C string would end.
  // They belong to the big-endian chunk length 13: four bytes of width, four of height and the
  // five appended last.
  b += std::string("\0\0\0\x0dIHDR", 8);
  // PNG stores numbers with the highest byte first: 5000 is 0x1388 and goes out as 00 00 13 88.
  for (unsigned v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<char>((v >> shift) & 0xff));
  b += std::string(5, '\0');
  return b;
}

class MountedFolderTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  // The refused entries really exist on disk, so a refusal comes from the rule under test and not
  // from a missing file. The tree is built before the mount, which needs the folder to be there.
  MountedFolderTest() {
    WriteResource("pack/a.txt", "inside");
    WriteResource("pack/sub/b.txt", "deeper");
    WriteResource("outside.txt", "secret");
    WriteResource("pack/pic.png", PngHeader(32, 16));
    WriteResource("pack/huge.png", PngHeader(5000, 5000));
    WriteResource("elsewhere/x.txt", "secret");
    fs::create_symlink(dir / "outside.txt", dir / "pack/link.txt");
    fs::create_directory_symlink(dir / "elsewhere", dir / "pack/linkdir");
    fs::create_directory_symlink(dir / "pack", dir / "packlink");
    ::mkfifo((dir / "pack/pipe").c_str(), 0600);
    std::string why;
    EXPECT_TRUE(Paths::Mount("@pack", dir / "pack", &why)) << why;
  }
  // Declared after the constructor but bound before its body runs, so the body can already use it.
  const TempDir& dir = folder();
};

TEST_F(MountedFolderTest, OnlyRegularFilesReachedWithoutLinksResolve) {
  struct Case {
    const char* path;
    // One flag drives three checks: a path comes back, no reason is given, and the asset key
    // resolves. A refusal must flip all three together.
    bool found;
  } cases[] = {
      {"@pack/a.txt", true},         {"@pack/sub/b.txt", true},     {"@pack/../outside.txt", false},
      {"@pack/link.txt", false},     {"@pack/linkdir/x.txt", false}, {"@pack/pipe", false},
      {"@pack/sub", false},          {"@pack/none.txt", false},     {"@pack", false},
      {"@pack/", false},             {"@other/a.txt", false},       {"@pack//a.txt", false},
      {"@pack/sub\\b.txt", false},   {"pack/a.txt", false},
  };
  for (const Case& c : cases) {
    std::string why;
    fs::path file = Paths::MountedPath(c.path, &why);
    EXPECT_EQ(!file.empty(), c.found) << c.path;
    EXPECT_EQ(why.empty(), c.found) << c.path << " needs a reason when refused";
    EXPECT_EQ(zeve::AssetKey::Resolve(c.path).empty(), !c.found) << c.path;
  }
  EXPECT_EQ(Paths::MountedPath("@pack/sub/b.txt"), dir / "pack/sub/b.txt");

  std::string error;
  auto text = zeve::AssetLoader::LoadNow<zeve::TextAsset>("@pack/a.txt", &error);
  ASSERT_NE(text, nullptr) << error;
  EXPECT_EQ(text->text, "inside");
  // The link's target is a readable text file, so null here means that the loader keeps the same
  // link rule as the path lookup.
  EXPECT_EQ(zeve::AssetLoader::LoadNow<zeve::TextAsset>("@pack/link.txt", &error), nullptr);

  Paths::Unmount("@pack");
  EXPECT_TRUE(Paths::MountedPath("@pack/a.txt").empty()) << "an unmounted folder is out of reach";
}

// The folder "pack" mounts under "@pack2", so the refusals of "pack", "@", "@a/b" and "@.." are
// about the name. "@link" points at that same folder through a link and is refused for the link
// alone.
TEST_F(MountedFolderTest, OnlyRealFoldersMountUnderAPlainName) {
  struct Case {
    const char* name;
    const char* folder;
    bool ok;
  } cases[] = {{"@pack2", "pack", true},  {"pack", "pack", false},     {"@", "pack", false},
               {"@a/b", "pack", false},   {"@..", "pack", false},      {"@link", "packlink", false},
               {"@file", "outside.txt", false}, {"@none", "missing", false}};
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(Paths::Mount(c.name, dir / c.folder, &why), c.ok) << c.name;
    EXPECT_EQ(why.empty(), c.ok) << c.name;
    // Runs for refused names too, so no case leaves a mount behind for the next one.
    Paths::Unmount(c.name);
  }
  EXPECT_TRUE(zeve::AssetKey::IsValidKey("@pack/sub/b.txt"));
  EXPECT_FALSE(zeve::AssetKey::IsValidKey("@pack/../b.txt"));
  // A mount name alone names no file, so it is no valid key even while "@pack" is mounted.
  EXPECT_FALSE(zeve::AssetKey::IsValidKey("@pack"));
}

TEST_F(MountedFolderTest, SpritesLoadFromAMountWithinTheSizeCap) {
  zeve::LogCapture log;
  // The file holds a header and no pixels, so a sprite that loads with 32 by 16 got its size from
  // the header.
  const zeve::Sprite* pic = zeve::Sprite::Load("@pack/pic.png");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->width(), 32);
  EXPECT_EQ(pic->height(), 16);
  EXPECT_EQ(zeve::Sprite::Load("@pack/huge.png"), nullptr);
  // The linked folder holds x.txt but no x.png; the "symbolic link" message shows that the link is
  // noticed before the missing file is.
  EXPECT_EQ(zeve::Sprite::Load("@pack/linkdir/x.png"), nullptr);
  EXPECT_TRUE(log.Contains("more than the 1024"));
  EXPECT_TRUE(log.Contains("symbolic link"));
}

}  // namespace

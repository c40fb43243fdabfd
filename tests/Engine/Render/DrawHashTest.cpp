// Two draw states that differ anywhere, or only in how their bytes were split or how long they
// are, must hash apart; the same state always hashes the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Render/DrawHash.h"

namespace zeve {
namespace {

std::uint64_t HashOf(const std::vector<std::string>& pieces) {
  DrawHash h;
  for (const std::string& p : pieces) h.AddBytes(p.data(), p.size());
  return h.value();
}

TEST(DrawHash, EqualStatesHashAlikeAndAnyChangedByteShows) {
  std::string base(37, 'x');
  for (size_t i = 0; i < base.size(); ++i) base[i] = static_cast<char>('a' + i % 26);
  EXPECT_EQ(HashOf({base}), HashOf({base}));
  for (size_t i = 0; i < base.size(); ++i) {
    std::string changed = base;
    changed[i] ^= 1;
    EXPECT_NE(HashOf({base}), HashOf({changed})) << "byte " << i;
  }
}

TEST(DrawHash, SplitsAndLengthsHashApart) {
  const std::string z(1, '\0');
  const struct {
    std::vector<std::string> a, b;
  } cases[] = {
      {{"ab", "c"}, {"a", "bc"}},
      {{"abcdefgh", "i"}, {"abcdefghi"}},
      {{"a"}, {"a" + z}},                    // a trailing zero byte is still a byte
      {{"abcdefgh"}, {"abcdefgh" + z}},      // so is one after a whole word
      {{""}, {z}},
      {{"", "a"}, {"a"}},                    // an empty piece still counts
  };
  for (const auto& c : cases) EXPECT_NE(HashOf(c.a), HashOf(c.b)) << c.a.size() << " vs " << c.b.size();
}

TEST(DrawHash, WordsAndValuesAreOrderSensitive) {
  DrawHash a, b;
  a.AddWord(1);
  a.AddWord(2);
  b.AddWord(2);
  b.AddWord(1);
  EXPECT_NE(a.value(), b.value());
  DrawHash f, g;
  f.Add(1.0f);
  g.Add(-1.0f);
  EXPECT_NE(f.value(), g.value());
}

}  // namespace
}  // namespace zeve

/*
 * Fills FlatTable with packed 64-bit keys and reads every value back, across growth, replacement,
 * reserving and clearing. room is what the table can work with and size what it holds; the tests
 * keep the two apart.
 */
#include "Engine/Core/FlatTable.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Keys as the font caches pack them: fields side by side, so many differ only in high bits.
std::uint64_t Key(int face, int size, std::uint32_t cp) {
  // The code point has the low 22 bits, enough for 0x10FFFF, which needs 21; size starts at bit 22
  // and face at bit 42, so sizes below 2^20 cannot run into the face.
  return (static_cast<std::uint64_t>(face) << 42) | (static_cast<std::uint64_t>(size) << 22) | cp;
}

TEST(FlatTable, EveryValueIsFoundAgainAfterTheTableOutgrowsItsRoom) {
  zeve::FlatTable<int> table;
  table.Reserve(16);
  const size_t room = table.room();
  EXPECT_GE(room, 16u);
  // 3 faces, 40 sizes and 5 code points make 600 entries. The first key is 0, which must count as
  // a key like any other.
  int n = 0;
  for (int face = 0; face < 3; ++face)
    for (int size = 0; size < 40; ++size)
      for (std::uint32_t cp : {0u, 1u, 0x41u, 0x3042u, 0x10FFFFu}) table.Set(Key(face, size, cp), n++);
  EXPECT_EQ(table.size(), static_cast<size_t>(n));
  EXPECT_GT(table.room(), room) << "it grew";
  // The second walk repeats the first one's order, so counting again from 0 gives each key's
  // value.
  n = 0;
  for (int face = 0; face < 3; ++face)
    for (int size = 0; size < 40; ++size)
      for (std::uint32_t cp : {0u, 1u, 0x41u, 0x3042u, 0x10FFFFu}) {
        const int* v = table.Find(Key(face, size, cp));
        ASSERT_NE(v, nullptr) << face << " " << size << " " << cp;
        EXPECT_EQ(*v, n++);
      }
  EXPECT_EQ(table.Find(Key(3, 0, 0)), nullptr);
  EXPECT_EQ(table.Find(Key(0, 40, 0x41)), nullptr);
}

TEST(FlatTable, SettingAKeyAgainReplacesItsValueAndClearKeepsTheRoom) {
  zeve::FlatTable<int> table;
  EXPECT_EQ(table.Find(0), nullptr) << "an empty table answers without room";
  table.Set(0, 1);
  table.Set(0, 2);
  ASSERT_NE(table.Find(0), nullptr);
  EXPECT_EQ(*table.Find(0), 2);
  EXPECT_EQ(table.size(), 1u);
  table.Reserve(100);
  const size_t room = table.room();
  EXPECT_EQ(*table.Find(0), 2) << "reserving keeps what is there";
  table.Clear();
  EXPECT_EQ(table.size(), 0u);
  EXPECT_EQ(table.Find(0), nullptr);
  EXPECT_EQ(table.room(), room);
  // These keys are alike in their low 40 bits, so a table that placed them by low bits alone would
  // pile them all up.
  for (int i = 0; i < 100; ++i) table.Set(static_cast<std::uint64_t>(i) << 40, i);
  EXPECT_EQ(table.room(), room) << "what was reserved holds what was asked for";
  EXPECT_EQ(*table.Find(std::uint64_t{99} << 40), 99);
}

}  // namespace

/*
 * Checks the life of pooled blocks by comparing addresses: a record is made, its handles are
 * dropped, and the next record made shows whether the same block came back. A block returns only
 * when the last shared or weak handle is gone, and a reused one holds a newly built record. The
 * sanitizer test at the end is built only when ZEVE_POOL_ASAN is defined.
 */
#include "Engine/Core/PooledAllocator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Record {
  int id = 0;
  std::string note;
  zeve::PooledVector<int> lines;
};

TEST(PooledAllocator, AFreedBlockIsReusedAndTheRecordInItStartsFresh) {
  std::shared_ptr<Record> first = zeve::MakePooled<Record>();
  first->id = 7;
  first->note = "a note long enough to live outside the string";
  first->lines = {1, 2, 3};
  // Kept only to compare addresses; after the reset below it must not be read through.
  const void* block = first.get();
  first.reset();
  std::shared_ptr<Record> second = zeve::MakePooled<Record>();
  EXPECT_EQ(second.get(), block) << "the freed block is taken again";
  EXPECT_EQ(second->id, 0);
  EXPECT_TRUE(second->note.empty());
  EXPECT_TRUE(second->lines.empty());
}

TEST(PooledAllocator, AWeakHandleKeepsItsBlockFromBeingReused) {
  std::shared_ptr<Record> held = zeve::MakePooled<Record>();
  held->id = 3;
  std::weak_ptr<Record> watcher = held;
  const void* block = held.get();
  // Destroys the record, as this was the only owner, while the watcher still holds the block.
  held.reset();
  std::shared_ptr<Record> next = zeve::MakePooled<Record>();
  EXPECT_NE(next.get(), block) << "the count block still serves the weak handle";
  EXPECT_TRUE(watcher.expired());
  EXPECT_EQ(watcher.lock(), nullptr);
  watcher.reset();
  std::shared_ptr<Record> after = zeve::MakePooled<Record>();
  EXPECT_EQ(after.get(), block) << "once the last handle is gone";
}

TEST(PooledAllocator, KeptRoomAndLargeBuffersGoBackWhereTheyCameFrom) {
  zeve::KeepPooledRoom<Record>(3);
  zeve::KeepPooledBufferRoom<int>(2, 8);
  std::shared_ptr<Record> a = zeve::MakePooled<Record>(), b = zeve::MakePooled<Record>();
  EXPECT_NE(a, b);
  zeve::PooledVector<int> big(5000, 1);  // past the kept sizes: the heap's own, and back to it
  zeve::PooledVector<int> small{4, 3, 2, 1};
  // Assigning four values leaves the capacity for 5000 in place; shrink_to_fit is what asks for a
  // smaller buffer and lets the large one go.
  big.assign(small.begin(), small.end());
  big.shrink_to_fit();
  EXPECT_EQ(big, small);
}

}  // namespace

#ifdef ZEVE_POOL_ASAN
// With the address sanitizer, a kept block is out of bounds until it is handed out again, so a
// stale pointer into a freed order is still caught.
TEST(PooledAllocator, AKeptBlockIsPoisonedUntilItIsTakenAgain) {
  std::shared_ptr<Record> record = zeve::MakePooled<Record>();
  Record* stale = record.get();
  EXPECT_FALSE(__asan_address_is_poisoned(stale));
  record.reset();
  // Taking the address of a member reads no memory, so the probe itself does not set off the
  // sanitizer.
  EXPECT_TRUE(__asan_address_is_poisoned(&stale->note));
  std::shared_ptr<Record> again = zeve::MakePooled<Record>();
  ASSERT_EQ(again.get(), stale);
  EXPECT_FALSE(__asan_address_is_poisoned(&again->note));
}
#endif

/*
 * Checks the slot map's handle rules with a small record that owns a buffer. Storing a record
 * gives back a handle made of a slot index, a generation and a store identity, and a read succeeds
 * only while all three still match. The tests free, refill, grow and clear stores, then try old
 * handles against them. The last test reads records through a reference type that finds its store
 * by calling a function, so it depends on the file-wide pointer being set first.
 */
#include "Engine/Core/SlotMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Note {
  int id = 0;
  std::vector<int> lines;
};

// NoteRef takes the address of NoteStore as a template argument, so the store has to be reached
// through a global. Null stands for an owner that is gone. A test that points this at a local
// store must set it back to null before that store is destroyed, or the pointer dangles into later
// tests.
zeve::SlotMap<Note>* liveStore = nullptr;
zeve::SlotMap<Note>* NoteStore() { return liveStore; }
using NoteRef = zeve::SlotRef<Note, &NoteStore>;

TEST(SlotMap, AHandleReadsItsRecordUntilFreedAndNeverTheNextRecordOfItsSlot) {
  zeve::SlotMap<Note> store;
  const auto first = store.Emplace(Note{1, {}});
  const auto second = store.Emplace(Note{2, {}});
  ASSERT_NE(store.Get(first), nullptr);
  EXPECT_EQ(store.Get(first)->id, 1);
  EXPECT_EQ(store.Get(second)->id, 2);
  EXPECT_TRUE(store.Erase(first));
  EXPECT_EQ(store.Get(first), nullptr) << "freed";
  EXPECT_FALSE(store.Erase(first)) << "freed once";
  const auto reused = store.Emplace(Note{3, {}});
  EXPECT_EQ(reused.index, first.index) << "the freed slot is taken again";
  EXPECT_EQ(store.Get(first), nullptr) << "the old generation does not name the new record";
  EXPECT_EQ(store.Get(reused)->id, 3);
  EXPECT_EQ(store.Get(second)->id, 2);
  EXPECT_EQ(store.size(), 2u);
  EXPECT_EQ(store.Get(zeve::SlotHandle<Note>{}), nullptr) << "an empty handle names nothing";
  // The store identity is a real one here, so the index 99 is what has to be turned down: this
  // store has made two slots.
  EXPECT_EQ(store.Get(zeve::SlotHandle<Note>{99, 1, first.store}), nullptr) << "a slot never made";
}

TEST(SlotMap, ReservedSlotsHoldRecordsInPlaceAndRecycledValuesKeepTheirRoom) {
  zeve::SlotMap<Note> store;
  store.Reserve(4);
  // No record exists yet, so this must reach the reserved, still free slots. The capacity checks
  // below rely on it.
  store.ForEachSlot([](Note& n) { n.lines.reserve(8); });
  std::vector<zeve::SlotHandle<Note>> made;
  std::vector<const Note*> where;
  for (int i = 0; i < 4; ++i) {
    // The callback is handed the value already lying in the slot, leftovers included, so it has to
    // set each field itself. Without the clear, lines from an earlier record would remain.
    made.push_back(store.Recycle([i](Note& n) {
      n.id = i;
      n.lines.clear();
      n.lines.push_back(i);
    }));
    where.push_back(store.Get(made.back()));
  }
  // Adds 36 records to the 4 already there, ten times the reserve, while the addresses in where
  // must stay valid.
  for (int i = 4; i < 40; ++i) store.Emplace(Note{i, {}});  // grows past the reserve
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(store.Get(made[static_cast<size_t>(i)]), where[static_cast<size_t>(i)]) << "a record does not move";
    EXPECT_GE(where[static_cast<size_t>(i)]->lines.capacity(), 8u);
  }
  store.Erase(made[1]);
  const auto again = store.Recycle([](Note& n) {
    n.id = 7;
    n.lines.clear();
  });
  EXPECT_EQ(store.Get(again), where[1]);
  EXPECT_GE(store.Get(again)->lines.capacity(), 8u) << "the slot's buffer kept its room";
}

TEST(SlotMap, ClearFreesEveryRecordAndKeepsTheSlots) {
  zeve::SlotMap<Note> store;
  const auto a = store.Emplace(Note{1, {}});
  const auto b = store.Emplace(Note{2, {}});
  store.Clear();
  EXPECT_EQ(store.Get(a), nullptr);
  EXPECT_EQ(store.Get(b), nullptr);
  EXPECT_EQ(store.size(), 0u);
  // room counts slots, not live records, so both slots are still there after the clear.
  EXPECT_EQ(store.room(), 2u);
  const auto c = store.Emplace(Note{3, {}});
  // Whichever slot the new record took, its generation must differ from the one the old handle
  // holds.
  EXPECT_EQ(store.Get(a), nullptr);
  EXPECT_EQ(store.Get(b), nullptr);
  EXPECT_EQ(store.Get(c)->id, 3);
}

TEST(SlotMap, AHandleNamesOnlyRecordsOfTheStoreThatMadeIt) {
  zeve::SlotHandle<Note> kept;
  {
    zeve::SlotMap<Note> gone;
    kept = gone.Emplace(Note{1, {}});
  }
  // A later store fills the same slot at the same generation.
  zeve::SlotMap<Note> later;
  const auto fresh = later.Emplace(Note{2, {}});
  // These two asserts set up the case: with index and generation equal, only the store identity
  // can tell the handles apart.
  ASSERT_EQ(fresh.index, kept.index);
  ASSERT_EQ(fresh.generation, kept.generation);
  EXPECT_EQ(later.Get(kept), nullptr) << "a handle of a store that is gone";
  EXPECT_EQ(later.Get(fresh)->id, 2);
  zeve::SlotMap<Note> beside;
  beside.Emplace(Note{3, {}});
  EXPECT_EQ(beside.Get(fresh), nullptr) << "a handle of another live store";
}

TEST(SlotRef, ReadsThroughItsOwnersStoreAndEmptyOnceTheRecordOrTheOwnerIsGone) {
  zeve::SlotMap<Note> store;
  liveStore = &store;
  const NoteRef ref(store.Emplace(Note{5, {}}));
  const NoteRef same = ref;
  const NoteRef other(store.Emplace(Note{5, {}}));
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->id, 5);
  EXPECT_EQ(ref, same);
  EXPECT_NE(ref, other) << "identity, not equal contents";
  EXPECT_FALSE(NoteRef{}) << "an empty ref";
  EXPECT_FALSE(NoteRef(nullptr));
  // The record is still in the store; only the way to it is cut. Putting the pointer back before
  // the erase makes the next empty read the work of the erase alone.
  liveStore = nullptr;
  EXPECT_FALSE(ref) << "the owner is gone";
  liveStore = &store;
  store.Erase(ref.handle());
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_TRUE(other);
  liveStore = nullptr;
}

}  // namespace

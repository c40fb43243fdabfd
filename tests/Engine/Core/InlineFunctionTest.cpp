/*
 * Checks that InlineFunction owns its closure exactly once, whether stored in place or on the
 * heap. A shared_ptr captured by the closures serves as the meter: its use count shows when one is
 * copied, moved or released.
 */
#include "Engine/Core/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace zeve {
namespace {

using Fn = InlineFunction<int(int), 32>;

TEST(InlineFunction, SmallAndLargeClosuresCallMoveAndReleaseWhatTheyHold) {
  auto token = std::make_shared<int>(7);
  {
    Fn small = [token](int x) { return *token + x; };
    std::array<int, 16> big{};
    big[15] = 5;
    Fn large = [big, token](int x) { return big[15] + *token + x; };  // over the capacity: on the heap
    EXPECT_EQ(small(1), 8);
    EXPECT_EQ(large(1), 13);
    // The local token and one copy in each closure make three.
    EXPECT_EQ(token.use_count(), 3);
    Fn moved = std::move(large);
    EXPECT_FALSE(large);
    EXPECT_EQ(moved(0), 12);
    small = std::move(moved);  // the old closure goes, the moved one takes its place
    // The assignment released the copy in the old small closure; the local token and the moved
    // closure remain.
    EXPECT_EQ(token.use_count(), 2);
    EXPECT_EQ(small(0), 12);
    small = nullptr;
    EXPECT_EQ(token.use_count(), 1);
  }
  EXPECT_EQ(token.use_count(), 1);
}

TEST(InlineFunction, AnEmptyStdFunctionOrNullPointerMakesAnEmptyOne) {
  Fn fromEmpty = std::function<int(int)>{};
  EXPECT_FALSE(fromEmpty);
  EXPECT_THROW(fromEmpty(1), std::bad_function_call);
  int (*none)(int) = nullptr;
  // A null function pointer must be noticed on construction; wrapped as an ordinary callable, it
  // would look full and crash when called.
  EXPECT_FALSE(Fn(none));
  Fn wrapped = std::function<int(int)>([](int x) { return x * 2; });
  EXPECT_EQ(wrapped(4), 8);
}

}  // namespace
}  // namespace zeve

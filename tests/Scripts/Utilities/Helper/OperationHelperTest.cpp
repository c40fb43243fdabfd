#include "Scripts/Utilities/Helper/OperationHelper.h"

#include <gtest/gtest.h>

#include <limits>

#include "Engine/Core/Log.h"

TEST(OperationHelperTest, FormatTime) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {
      {0, "0:00:00"},
      {5, "0:00:05"},
      {59.4f, "0:00:59"},
      {59.5f, "0:00:60"},    // "00" rounds halves up
      {59.996f, "0:00:60"},  // floored to 59.99, then printed as 60
      {60, "0:01:00"},
      {3599.99f, "0:59:60"},
      {3600, "1:00:00"},
      {3725, "1:02:05"},  // no leading zero on hours
      {36000 * 10 + 61, "100:01:01"},
  };
  for (const Case& c : cases) EXPECT_EQ(OperationHelper::FormatTime(c.seconds), c.text) << c.seconds;
  // Far past what an int holds: still a defined text.
  EXPECT_EQ(OperationHelper::FormatTime(1e12f).rfind("277777792:", 0), 0u);
}

TEST(OperationHelperTest, NotANumberShowsZeroAndIsLogged) {
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    zeve::LogCapture log;
    EXPECT_EQ(OperationHelper::FormatTime(bad), "0:00:00");
    EXPECT_TRUE(log.Contains("FormatTime"));
  }
}

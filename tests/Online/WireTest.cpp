// The online wire read as outside input: capped, typed, never throwing.
#include <gtest/gtest.h>

#include "Online/Wire/Wire.h"

namespace online {
namespace {

TEST(OnlineWire, ParseCapsSizeAndDepth) {
  std::string why;
  // At 200,000 characters this text is well under the 1 MiB cap, so it is the depth limit that has
  // to reject it, with its own message.
  EXPECT_FALSE(wire::Parse(std::string(100000, '[') + std::string(100000, ']'), &why));
  EXPECT_EQ(why, "the JSON is nested too deep");
  // The two quotes push the text two bytes past kMaxJsonBytes, so the cap covers the whole
  // document and not just the string inside it.
  EXPECT_FALSE(wire::Parse("\"" + std::string(wire::kMaxJsonBytes, 'x') + "\"", &why));
  EXPECT_EQ(why, "the JSON is over 1 MiB");
  EXPECT_FALSE(wire::Parse("{\"a\":", &why));
  EXPECT_TRUE(wire::Parse(R"({"a":"[[[[[[[[[[[[[[[[[[[[[[["})"));  // brackets in a string are text
  // Sixteen levels of nesting are still accepted.
  EXPECT_TRUE(wire::Parse(std::string(16, '[') + std::string(16, ']')));
}

TEST(OnlineWire, WrongTypesReadAsNothing) {
  // Each text is valid JSON, so Parse succeeds and the refusal has to come from ListsFrom: a
  // friend with a numeric id, two lists absent, an object in place of a list, and roots that are
  // not objects.
  for (const char* text : {R"({"friends":[{"id":1,"name":"x"}],"incoming":[],"outgoing":[],"blocks":[]})",
                           R"({"friends":[],"incoming":[]})", R"({"friends":{},"incoming":[],"outgoing":[],"blocks":[]})",
                           R"([1,2])", R"("text")"}) {
    auto j = wire::Parse(text);
    ASSERT_TRUE(j) << text;
    EXPECT_FALSE(wire::ListsFrom(*j)) << text;
  }
  // PushFrom takes raw text, so broken JSON and badly typed fields end in the same empty result.
  // The id of 29 nines is too large for a 64-bit integer.
  for (const char* text : {R"({"type":"dm","message":{"id":"x"}})", R"({"type":"relationship","other":"-1"})",
                           R"({"type":"dm","message":{"id":"99999999999999999999999999999","senderId":"1",
                              "senderName":"a","recipientId":"2","text":"t","receivedAt":1}})",
                           R"({"type":7})", "not json"}) {
    EXPECT_FALSE(wire::PushFrom(text)) << text;
  }
  DirectMessage m{5, 2, "Bob#0002", 1, "Tomato,3,enjoy", 1767225600000, false, false};
  auto back = wire::PushFrom(wire::PushFrame(Event{Event::Kind::Dm, 1, m, 0}));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->message, m);
}

}  // namespace
}  // namespace online

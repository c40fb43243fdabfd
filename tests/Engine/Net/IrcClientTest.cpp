// Reading IRC lines and chat addresses: both come from outside the game.
#include <gtest/gtest.h>

#include "Engine/Net/IrcClient.h"

namespace zeve {
namespace {

TEST(IrcMessage, ReadsTagsPrefixCommandAndParams) {
  IrcMessage m;
  ASSERT_TRUE(IrcMessage::Parse(
      "@badges=subscriber/3;display-name=A\\sb\\:c\\\\;flag :nick!user@host privmsg #chan :hello : there\r\n", m));
  EXPECT_EQ(m.tags["display-name"], "A b;c\\");
  EXPECT_EQ(m.tags["badges"], "subscriber/3");
  EXPECT_TRUE(m.tags.contains("flag"));
  EXPECT_EQ(m.Nick(), "nick");
  // Sent in lower case; the parser raises it.
  EXPECT_EQ(m.command, "PRIVMSG");
  // The last parameter starts after " :" and runs to the line end, so its inner colon and spaces
  // stay.
  EXPECT_EQ(m.params, (std::vector<std::string>{"#chan", "hello : there"}));
  // Reuses the same message: params must be replaced, not added to.
  ASSERT_TRUE(IrcMessage::Parse(":irc.test 001 bot :Welcome", m));
  EXPECT_EQ(m.command, "001");
  EXPECT_EQ(m.params, (std::vector<std::string>{"bot", "Welcome"}));
  // None of these holds a command, even where tags or a prefix are present.
  for (const char* empty : {"", "\r\n", "@a=b", ":prefix.only"}) EXPECT_FALSE(IrcMessage::Parse(empty, m)) << empty;
}

TEST(IrcAddress, TakesOnlyIrcAndIrcsWithAHostAndPort) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    int port;
    bool tls;
  } cases[] = {
      {"irc://127.0.0.1:6667", true, "127.0.0.1", 6667, false},
      {"ircs://chat.example:7000/", true, "chat.example", 7000, true},
      {"ircs://chat.example", true, "chat.example", 6697, true},
      {"http://chat.example", false, "", 0, false},
      {"irc://chat.example:0", false, "", 0, false},
      {"irc://chat.example:65535", true, "chat.example", 65535, false},
      {"irc://chat.example:65536", false, "", 0, false},
      {"irc://chat.example:99999", false, "", 0, false},
      {"irc://user@chat.example", false, "", 0, false},
      {"irc://", false, "", 0, false},
  };
  // Without a port, ircs takes 6697. Port 65535 is the highest accepted, 0 and 65536 are refused,
  // and so is a user name before the host.
  for (const Case& c : cases) {
    IrcAddress a;
    std::string error;
    ASSERT_EQ(IrcAddress::Parse(c.text, a, error), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(a.host, c.host);
    EXPECT_EQ(a.port, c.port);
    EXPECT_EQ(a.tls, c.tls);
  }
}

}  // namespace
}  // namespace zeve

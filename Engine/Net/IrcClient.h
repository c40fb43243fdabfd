#pragma once
// An IRC client on a network thread of its own, for reading a chat channel. It registers, answers
// PING, joins the channels asked for once the server has welcomed it, and keeps every other line
// it receives for the game to collect on the main thread with Poll. Addresses are
// "irc://host:port" (plain) or "ircs://host:port" (TLS, checked against the system's certificates
// and the host's name, plus any certificates the settings trust). What the server sends is outside
// input: a line longer than IRC allows (kMaxTagsBytes of tags, both caps together in all) is
// dropped with an error and the link goes on, and the number kept waiting is bounded. A link that
// falls silent is asked with PING and closed when nothing answers; a server that stops reading
// what the client sends is dropped once the lines waiting to go out pass their cap. The password
// is sent and never logged.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zeve {

// One IRC line: "@tags :prefix COMMAND params :trailing".
struct IrcMessage {
  std::map<std::string, std::string> tags;  // values unescaped
  std::string prefix;
  std::string command;  // upper-case word or three-digit numeric
  std::vector<std::string> params;  // the trailing one last

  std::string Nick() const { return prefix.substr(0, prefix.find('!')); }
  // False when the line holds no command.
  static bool Parse(std::string_view line, IrcMessage& out);
};

struct IrcAddress {
  std::string host;
  std::uint16_t port = 6667;
  bool tls = false;
  // False, with `error` set, for anything but irc:// or ircs:// with a host and an optional port.
  static bool Parse(std::string_view text, IrcAddress& out, std::string& error);
};

struct IrcLogin {
  std::string nick;
  std::string password;  // empty: no PASS line
  std::vector<std::string> capabilities;  // asked with CAP REQ before registering
};

struct IrcLinkSettings {
  double connectTimeoutSeconds = 10;  // to connect and finish TLS
  double pingAfterSeconds = 60;       // of silence before the client sends a PING
  double pongWithinSeconds = 15;      // after that PING: no line by then and the link is dead
  std::string trustFile;              // PEM certificates trusted besides the system's
};

class IrcClient {
 public:
  // Numeric the client itself reports (as a message with this command) when the link fails or
  // is lost; its only parameter says why.
  static constexpr const char* kNoConnection = "499";

  IrcClient();
  ~IrcClient();  // disconnects
  IrcClient(const IrcClient&) = delete;
  IrcClient& operator=(const IrcClient&) = delete;

  // Starts connecting and registering; a client that is already open is closed first.
  void Connect(const IrcAddress& address, const IrcLogin& login, const IrcLinkSettings& settings = {});
  // Sends JOIN now, or once the server has welcomed the client.
  void Join(const std::string& channel);
  void Part(const std::string& channel);
  // Closes the link and joins the thread; nothing is received after it returns.
  void Disconnect();
  // Connecting or connected: neither Disconnect nor a failure has closed the link.
  bool IsOpen() const;

  // The messages received since the last call, oldest first (main thread).
  std::vector<IrcMessage> Poll();

  // The longest line taken, as message tags allow: the tags from '@' to the space after them,
  // and the whole line with its CR LF at most both caps together (the rest may use what short
  // tags leave, as chat servers' long messages need).
  static constexpr std::size_t kMaxTagsBytes = 8191;
  static constexpr std::size_t kMaxRestBytes = 512;
  static constexpr std::size_t kMaxWaiting = 1024;
  // Lines written and not yet taken by the server (they wait here only once the kernel's buffers
  // are full); past either cap the link is dropped.
  static constexpr std::size_t kMaxOutgoingLines = 256;
  static constexpr std::size_t kMaxOutgoingBytes = 64 * 1024;

 private:
  struct Link;
  std::shared_ptr<Link> link_;
  std::thread thread_;
};

}  // namespace zeve

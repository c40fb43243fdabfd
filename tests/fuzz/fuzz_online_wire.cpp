// Both ends of the online wire: any bytes, read as the server's request body on every JSON route
// and as the client's answer or push frame, give a refusal or a checked value, never a crash or
// an exception past the edge.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Online/Core/Crypto.h"
#include "Online/Core/OnlineCore.h"
#include "Online/Server/Routes.h"
#include "Online/Sqlite/SqliteStorage.h"
#include "Online/Wire/Wire.h"

using namespace online;

namespace {
struct Service {
  SqliteStorage storage{":memory:"};
  OnlineCore core{storage};
  server::Routes routes{core};
  std::string auth, other;
  Service() {
    auto a = core.SignInDevice(RandomBytes(32)).value();
    auto b = core.SignInDevice(RandomBytes(32)).value();
    auth = "Bearer " + a.token;
    other = std::to_string(b.player);
    core.AddFriendById(a.player, other);
    core.AddFriendById(b.player, std::to_string(a.player));
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Service service;
  const std::string text(reinterpret_cast<const char*>(data), size);

  // The client's readers.
  if (auto j = wire::Parse(text)) {
    wire::ListsFrom(*j);
    wire::MessagesFrom(*j);
    wire::SentFrom(*j);
    wire::RelationshipFrom(*j);
    wire::ProfileFrom(*j);
    wire::String(*j, "token");
    wire::Int(*j, "code");
  }
  wire::PushFrom(text);

  // The server's routes, with the bytes as the body.
  static const struct {
    const char* method;
    const char* target;
  } routes[] = {{"POST", "/v1/auth/device"}, {"PUT", "/v1/me/name"},  {"POST", "/v1/friends"},
                {"POST", "/v1/messages"},    {"GET", "/v1/friends"}, {"PUT", "/v1/cloud/public/1/fuzz"}};
  for (const auto& r : routes) {
    server::Request req{r.method, r.target, service.auth, text, "127.0.0.1"};
    server::Response res = service.routes.Handle(req);
    if (res.status < 200 || res.status > 599) __builtin_trap();
  }
  // And as a target: ids, queries and keys from outside.
  server::Request get{"GET", "/v1/messages?with=" + text.substr(0, 64) + "&limit=" + text.substr(0, 8), service.auth, "",
                      "127.0.0.1"};
  service.routes.Handle(get);
  return 0;
}

// zeve-online's routes as a client meets them: the status and refusal code of each failure.
#include <gtest/gtest.h>

#include <utility>  // before Boost 1.74's Asio, which uses std::exchange without it

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include "Online/Core/Codes.h"
#include "Online/Core/Crypto.h"
#include "support/OnlineServer.h"
#include "support/TempDir.h"

namespace online {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using nlohmann::json;

// What a test needs from one HTTP response. `code` stays 0 when the body carries no integer code,
// which is how the tables below write a success.
struct Answer {
  int status = 0;
  int code = 0;
  std::string body;
  std::string retryAfter;
};

// Sends one blocking request on a connection of its own, without the game's client, so that
// malformed input reaches the server as written.
Answer Raw(int port, http::verb method, const std::string& target, const std::string& body = "",
           const std::string& token = "") {
  asio::io_context io;
  beast::tcp_stream stream(io);
  stream.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)));
  http::request<http::string_body> req{method, target, 11};
  req.set(http::field::host, "127.0.0.1");
  // An empty token leaves the header out altogether, which is the case of the "no token" row.
  if (!token.empty()) req.set(http::field::authorization, "Bearer " + token);
  req.body() = body;
  // Sets Content-Length from the body, so it has to come after the body is assigned.
  req.prepare_payload();
  beast::error_code wrote;
  http::write(stream, req, wrote);  // a refusal may come before the whole body is sent
  beast::flat_buffer buf;
  http::response<http::string_body> res;
  beast::error_code ec;
  http::read(stream, buf, res, ec);
  Answer a;
  a.status = res.result_int();
  a.body = res.body();
  a.retryAfter = std::string(res[http::field::retry_after]);
  // With `false` a body that is not JSON gives a discarded value instead of an exception. It is no
  // object, so the code stays 0; stored bytes and empty bodies take this path.
  auto j = json::parse(a.body, nullptr, false);
  if (j.is_object() && j.contains("code") && j["code"].is_number_integer()) a.code = j["code"].get<int>();
  return a;
}

struct Player {
  std::string id, token;
};

// Each call makes a fresh 32-byte secret, sent as 64 hex digits, and so a new player. Each call
// also uses up one sign-in of the address's limit, which the end of the first test counts on.
Player SignIn(int port) {
  auto a = Raw(port, http::verb::post, "/v1/auth/device", json{{"secret", ToHex(RandomBytes(32))}}.dump());
  auto j = json::parse(a.body);
  return {j["playerId"].get<std::string>(), j["token"].get<std::string>()};
}

// One server and three players serve the whole test, so its parts build on each other: the rows
// set up relationships and use up attempts that the two limit checks afterwards include in their
// sums.
TEST(OnlineServerRoutes, StatusAndCodeOfEveryRefusal) {
  zeve::test::TempDir dir;
  zeve::test::OnlineServer server(dir / "online.sqlite3");
  const int port = server.port();
  EXPECT_NE(server.banner().find("zeve-online "), std::string::npos);
  EXPECT_NE(server.banner().find(" serving http://127.0.0.1:"), std::string::npos);
  EXPECT_NE(server.banner().find("(sqlite " + (dir / "online.sqlite3").string() + ")"), std::string::npos);

  Player a = SignIn(port), b = SignIn(port), c = SignIn(port);
  Raw(port, http::verb::put, "/v1/me/name", R"({"name":"Alice"})", a.token);
  // The server picks the digits after "Bob#", so the full name can only come from its answer. The
  // "a request" row uses it.
  auto bName = json::parse(Raw(port, http::verb::put, "/v1/me/name", R"({"name":"Bob"})", b.token).body)["name"];

  struct Row {
    const char* what;
    http::verb method;
    std::string target, body, token;
    int status, code;
  };
  // c has no relationship with a at first, so it can stand for a stranger until the last rows
  // block it.
  const std::string stranger = c.id, aId = a.id, bId = b.id;
  // The order matters: "a request" must come before its repeat, and the block before c's refused
  // request. Some rows also show which check comes first. The 17 KiB body is all spaces and so no
  // JSON, yet it gets 413 and not 400, because size is judged before content. The 40 nested
  // brackets are well-formed JSON and are refused for their depth alone.
  const std::vector<Row> rows = {
      {"no token", http::verb::get, "/v1/friends", "", "", 401, code::kUnauthorized},
      {"an unknown or expired token", http::verb::get, "/v1/friends", "", std::string(64, 'f'), 401, code::kUnauthorized},
      {"bad JSON", http::verb::post, "/v1/friends", "{\"name\":", a.token, 400, code::kBadRequest},
      {"JSON nested too deep", http::verb::post, "/v1/messages", std::string(40, '[') + std::string(40, ']'), a.token, 400,
       code::kBadRequest},
      {"a wrong type", http::verb::post, "/v1/friends", R"({"memberId":12})", a.token, 400, code::kBadRequest},
      {"an oversized body", http::verb::post, "/v1/messages", std::string(17 * 1024, ' '), a.token, 413, code::kTooLarge},
      {"an unknown route", http::verb::get, "/v1/nothing", "", a.token, 404, code::kNoRoute},
      {"a bad name", http::verb::put, "/v1/me/name", R"({"name":"An"})", a.token, 400, code::kBadName},
      {"a request", http::verb::post, "/v1/friends", json{{"name", bName}}.dump(), a.token, 200, 0},
      {"24003 a repeat", http::verb::post, "/v1/friends", json{{"memberId", bId}}.dump(), a.token, 409,
       code::kRelationshipExists},
      {"24004 nobody", http::verb::post, "/v1/friends", R"({"name":"Nobody#0001"})", a.token, 404, code::kNotFound},
      {"24005 yourself", http::verb::post, "/v1/friends", json{{"memberId", aId}}.dump(), a.token, 400, code::kSelf},
      {"24004 not a friend", http::verb::delete_, "/v1/friends/" + stranger, "", a.token, 404, code::kNotFound},
      {"a 30-digit id", http::verb::delete_, "/v1/friends/" + std::string(30, '9'), "", a.token, 400, code::kBadRequest},
      {"a long message", http::verb::post, "/v1/messages", json{{"to", bId}, {"text", std::string(1025, 'x')}}.dump(),
       a.token, 400, code::kBadText},
      {"a message to a stranger", http::verb::post, "/v1/messages", json{{"to", stranger}, {"text", "hi"}}.dump(), a.token,
       404, code::kNotFound},
      {"a negative limit", http::verb::get, "/v1/messages?with=" + bId + "&limit=-1", "", a.token, 400, code::kBadRequest},
      {"a bad key", http::verb::put, "/v1/cloud/public/" + aId + "/no.dots", "x", a.token, 400, code::kBadKey},
      {"another player's data", http::verb::put, "/v1/cloud/public/" + bId + "/saveFile", "x", a.token, 403,
       code::kForbidden},
      {"public data over 4 MiB", http::verb::put, "/v1/cloud/public/" + aId + "/saveFile",
       std::string((4u << 20) + 1, 'z'), a.token, 413, code::kTooLarge},
      {"no such key", http::verb::get, "/v1/cloud/public/" + aId + "/saveFile", "", b.token, 404, code::kNoKey},
      {"24020 blocked", http::verb::put, "/v1/blocks/" + stranger, "", a.token, 200, 0},
      {"24020 blocked", http::verb::post, "/v1/friends", json{{"memberId", aId}}.dump(), c.token, 403, code::kBlocked},
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports all wrong rows, each with its
  // label and the server's body.
  for (const Row& row : rows) {
    Answer got = Raw(port, row.method, row.target, row.body, row.token);
    EXPECT_EQ(got.status, row.status) << row.what << ": " << got.body;
    EXPECT_EQ(got.code, row.code) << row.what << ": " << got.body;
  }
  // The limits a full list answers with travel as conflicts.
  for (int c2 : {code::kContactsFull, code::kOutgoingFull, code::kTheirIncomingFull}) EXPECT_EQ(StatusForCode(c2), 409);

  // 30 messages a minute, attempts counted (two were refused above).
  Raw(port, http::verb::post, "/v1/friends", json{{"memberId", aId}}.dump(), b.token);
  // By now b has added a back, which accepts the request made in the rows, so the messages below
  // go between friends.
  int sent = 0;
  Answer limited;
  // The long message and the one to a stranger have used 2 of the 30, so 28 go through and the
  // last three tries are refused. The oversized and the deeply nested bodies did not count.
  // `limited` keeps the last answer, which must be a refusal.
  for (int i = 0; i < 31; ++i) {
    limited = Raw(port, http::verb::post, "/v1/messages", json{{"to", bId}, {"text", "EM,0,hi"}}.dump(), a.token);
    sent += limited.status == 200;
  }
  EXPECT_EQ(sent, 28);
  EXPECT_EQ(limited.status, 429);
  EXPECT_EQ(limited.code, code::kRateLimited);
  // A limited client is told in the Retry-After header how long to wait.
  EXPECT_FALSE(limited.retryAfter.empty());
  // 10 sign-ins a minute from one address (three made above).
  int signIns = 0;
  Answer refused;
  // 3 + 7 = 10, so the eighth try is refused. Every try has a new secret, which shows that the
  // limit belongs to the address and not to a player.
  for (int i = 0; i < 8; ++i) {
    refused = Raw(port, http::verb::post, "/v1/auth/device", json{{"secret", ToHex(RandomBytes(32))}}.dump());
    signIns += refused.status == 200;
  }
  EXPECT_EQ(signIns, 7);
  EXPECT_EQ(refused.status, 429);
  EXPECT_TRUE(server.Stop());
}

TEST(OnlineServerRoutes, HeadersOver8KiBAreRefused) {
  zeve::test::TempDir dir;
  zeve::test::OnlineServer server(dir / "online.sqlite3");
  // The 9000 characters of the token alone take the headers past 8192 bytes. The answer is 400 and
  // not 401, so the size is refused before the token is looked up.
  Answer a = Raw(server.port(), http::verb::get, "/v1/friends", "", std::string(9000, 'a'));
  EXPECT_EQ(a.status, 400);
  EXPECT_EQ(a.code, code::kBadRequest);
}

}  // namespace
}  // namespace online

/*
 * Turns a parsed request into a Response by matching path and method, calling the core and putting
 * its outcome into JSON or raw bytes. Handle wraps Route, which notes the matched pattern and the
 * player on the side so that its many early returns need not. Health and device sign-in come
 * first; the branches after them need a player from Authenticate. Sign-ins, friend requests and
 * messages pass a RateLimiter before they reach the core. BodyLimitFor and Authenticate are also
 * called by the HTTP server outside Handle.
 */
#include "Online/Server/Routes.h"

#include <string_view>
#include <vector>

#include "Online/Core/Crypto.h"
#include "Online/Core/Text.h"
#include "Online/Wire/Wire.h"

namespace online::server {

using nlohmann::json;

// Returns 0 and counts the call when it is allowed, otherwise the seconds to wait. A key's window
// starts with its first call and is replaced by the first call after it ends.
int RateLimiter::Take(const std::string& key, TimeMs now) {
  std::lock_guard lock(mutex_);
  // Only finished windows go, so a sweep never gives a limited caller a fresh start.
  if (buckets_.size() > 100000)  // forget windows that are over
    std::erase_if(buckets_, [&](const auto& kv) { return now - kv.second.start >= window_; });
  Bucket& b = buckets_[key];
  if (now - b.start >= window_) b = Bucket{now, 0};
  // Rounds up to whole seconds: 1,500 ms left gives 2, 1 ms left gives 1. It cannot come out as 0,
  // which would mean allowed, because a window with no time left was replaced above.
  if (b.used >= limit_) return static_cast<int>((b.start + window_ - now + 999) / 1000);
  ++b.used;
  return 0;
}

namespace {

struct Target {
  std::vector<std::string> parts;  // "/v1/friends/12" -> {"v1", "friends", "12"}
  std::map<std::string, std::string> query;
};

// Empty segments are skipped, so "/v1//friends/" gives the same parts as "/v1/friends". Nothing is
// percent-decoded.
Target Split(const std::string& target) {
  Target t;
  std::string_view s(target);
  auto q = s.find('?');
  std::string_view path = s.substr(0, q);
  std::size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '/') {
      ++i;
      continue;
    }
    auto j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    t.parts.emplace_back(path.substr(i, j - i));
    i = j;
  }
  if (q != std::string_view::npos) {
    std::string_view rest = s.substr(q + 1);
    while (!rest.empty()) {
      auto amp = rest.find('&');
      std::string_view pair = rest.substr(0, amp);
      auto eq = pair.find('=');
      // A key without "=" gets an empty value, only the first "=" splits, and a repeated key keeps
      // its last value: "a=1&b&a=2=3" gives a "2=3" and b "".
      t.query[std::string(pair.substr(0, eq))] = eq == std::string_view::npos ? "" : std::string(pair.substr(eq + 1));
      if (amp == std::string_view::npos) break;
      rest = rest.substr(amp + 1);
    }
  }
  return t;
}

Response Json(int status, const json& body) {
  Response r;
  r.status = status;
  r.body = body.dump();
  return r;
}

Response Refused(int code, std::string_view text) { return Json(StatusForCode(code), wire::Refusal(code, text)); }

// toJson runs only on success; a refusal keeps the core's own code and text.
template <class T, class F>
Response Answer(const Outcome<T>& o, F&& toJson) {
  if (!o) return Refused(o.code(), o.refusal().text);
  return Json(200, toJson(o.value()));
}

// On nullopt the refusal has been filled in, and the caller returns it as it is.
std::optional<json> Body(const Request& req, Response& refusal) {
  std::string why;
  auto j = wire::Parse(req.body, &why);
  if (!j || !j->is_object()) {
    refusal = Refused(code::kBadRequest, j ? "the body is a JSON object" : why);
    return std::nullopt;
  }
  return j;
}

}  // namespace

// Decided from the request line alone, because the server needs the limit before it reads the
// body.
std::size_t BodyLimitFor(const std::string& method, const std::string& target) {
  if (method == "PUT" && target.rfind("/v1/cloud/public/", 0) == 0) return Limits::kBlobBytes;
  return kJsonBodyBytes;
}

PlayerId Routes::Authenticate(const std::string& authorization) {
  constexpr std::string_view kBearer = "Bearer ";
  // A header that is just "Bearer " with no token is turned away here. The result 0 stands for
  // nobody in the whole class.
  if (authorization.size() <= kBearer.size() || authorization.compare(0, kBearer.size(), kBearer) != 0) return 0;
  auto who = core_.Authenticate(std::string_view(authorization).substr(kBearer.size()));
  return who ? who.value() : 0;
}

Response Routes::Handle(const Request& request) {
  Response out;
  Response r = Route(request, out);
  // A value set on the response itself wins over the one noted in out.
  if (r.route.empty()) r.route = out.route;
  if (!r.player) r.player = out.player;
  return r;
}

Response Routes::Route(const Request& req, Response& out) {
  const Target t = Split(req.target);
  const auto& p = t.parts;
  const std::string& m = req.method;
  // Records the pattern and not the path, so the log shows "/v1/friends/{id}" without the id.
  auto route = [&](const char* pattern) { out.route = pattern; };
  // The size test comes first: the code below reads p[1] without checking again.
  if (p.size() < 2 || p[0] != "v1") {
    route("?");
    return Refused(code::kNoRoute, "no such route");
  }

  if (p[1] == "health" && p.size() == 2 && m == "GET") {
    route("/v1/health");
    return Json(200, json{{"ok", true}, {"instance", instance_}, {"version", ZEVE_VERSION}});
  }
  if (p[1] == "auth" && p.size() == 3 && p[2] == "device" && m == "POST") {
    route("/v1/auth/device");
    // Keyed by address, as there is no player yet, and taken before the body is parsed, so
    // malformed attempts count too.
    if (int wait = signIns_.Take(req.address, core_.Now())) {
      Response r = Refused(code::kRateLimited, "too many sign-ins");
      r.retryAfter = wait;
      return r;
    }
    Response bad;
    auto body = Body(req, bad);
    if (!body) return bad;
    auto secret = wire::String(*body, "secret");
    if (!secret) return Refused(code::kBadRequest, "a secret is 64 hex digits");
    auto session = core_.SignInDevice(FromHex(*secret));
    // Lets the log line of the sign-in name the player it produced.
    if (session) out.player = session.value().player;
    return Answer(session, [](const Session& s) {
      return json{{"playerId", std::to_string(s.player)}, {"token", s.token}, {"expiresAt", s.expiresAt}};
    });
  }

  // Everything else is a signed-in player's.
  const PlayerId me = Authenticate(req.authorization);
  out.player = me;
  auto needMe = [&]() { return Refused(code::kUnauthorized, "sign in first"); };
  auto lists = [&]() -> json {
    auto l = core_.Lists(me);
    // The change has already been made when this runs, so a failure to read the lists gives an
    // empty object and not a refusal.
    return l ? wire::ToJson(l.value()) : json::object();
  };
  // The operation has finished by the time its outcome is passed in, so the lists sent back
  // already include it.
  auto afterChange = [&](const Outcome<Done>& o) {
    if (!o) return Refused(o.code(), o.refusal().text);
    return Json(200, json{{"lists", lists()}});
  };

  if (p[1] == "me") {
    if (p.size() == 2 && m == "GET") {
      route("/v1/me");
      if (!me) return needMe();
      auto g = t.query.find("generate");
      return Answer(core_.Me(me, g != t.query.end() && g->second == "1"), [](const Profile& pr) { return wire::ToJson(pr); });
    }
    if (p.size() == 3 && p[2] == "name" && m == "PUT") {
      route("/v1/me/name");
      if (!me) return needMe();
      Response bad;
      auto body = Body(req, bad);
      if (!body) return bad;
      auto name = wire::String(*body, "name");
      if (!name) return Refused(code::kBadName, "a name is text");
      return Answer(core_.SetName(me, *name), [](const Profile& pr) { return wire::ToJson(pr); });
    }
  }

  if (p[1] == "friends") {
    if (p.size() == 2 && m == "GET") {
      route("/v1/friends");
      if (!me) return needMe();
      return Answer(core_.Lists(me), [](const FriendLists& l) { return wire::ToJson(l); });
    }
    if (p.size() == 2 && m == "POST") {
      route("/v1/friends");
      if (!me) return needMe();
      Response bad;
      auto body = Body(req, bad);
      if (!body) return bad;
      auto name = wire::String(*body, "name");
      auto member = wire::String(*body, "memberId");
      // True when both are given or neither is; exactly one must be there.
      if (!name == !member) return Refused(code::kBadRequest, "a name or a memberId");
      // Taken after the body checks, so a malformed request does not use up the player's
      // allowance.
      if (int wait = friendRequests_.Take(std::to_string(me), core_.Now())) {
        Response r = Refused(code::kRateLimited, "too many friend requests");
        r.retryAfter = wait;
        return r;
      }
      auto made = name ? core_.AddFriendByName(me, *name) : core_.AddFriendById(me, *member);
      if (!made) return Refused(made.code(), made.refusal().text);
      return Json(200, json{{"relationship", wire::ToJson(made.value())}, {"lists", lists()}});
    }
    // The number of parts tells the two DELETE forms apart: "/v1/friends/12" removes a friend,
    // "/v1/friends/incoming/12" a request.
    if (m == "DELETE" && p.size() == 3) {
      route("/v1/friends/{id}");
      if (!me) return needMe();
      return afterChange(core_.DeleteFriend(me, p[2]));
    }
    if (m == "DELETE" && p.size() == 4 && (p[2] == "incoming" || p[2] == "outgoing")) {
      route(p[2] == "incoming" ? "/v1/friends/incoming/{id}" : "/v1/friends/outgoing/{id}");
      if (!me) return needMe();
      return afterChange(p[2] == "incoming" ? core_.DeleteIncoming(me, p[3]) : core_.DeleteOutgoing(me, p[3]));
    }
  }

  if (p[1] == "blocks" && p.size() == 3 && (m == "PUT" || m == "DELETE")) {
    route("/v1/blocks/{id}");
    if (!me) return needMe();
    return afterChange(m == "PUT" ? core_.Block(me, p[2]) : core_.Unblock(me, p[2]));
  }

  if (p[1] == "messages" && p.size() == 2) {
    if (m == "POST") {
      route("/v1/messages");
      if (!me) return needMe();
      Response bad;
      auto body = Body(req, bad);
      if (!body) return bad;
      auto to = wire::String(*body, "to");
      auto text = wire::String(*body, "text");
      if (!to || !text) return Refused(code::kBadRequest, "a message has a to and a text");
      if (int wait = messages_.Take(std::to_string(me), core_.Now())) {
        Response r = Refused(code::kRateLimited, "too many messages");
        r.retryAfter = wait;
        return r;
      }
      return Answer(core_.Send(me, *to, *text), [](const SentMessage& s) { return wire::ToJson(s); });
    }
    if (m == "GET") {
      route("/v1/messages");
      if (!me) return needMe();
      auto with = t.query.find("with");
      auto limit = t.query.find("limit");
      if (with == t.query.end()) return Refused(code::kBadRequest, "with whom?");
      std::int64_t n = 198;
      if (limit != t.query.end()) {
        const std::string& s = limit->second;
        // The sign is taken off for ParseId and put back after: for "-20" it is given "20" and the
        // result is negated. "0" is settled before the parse result is looked at. Judging the
        // range is left to the core.
        bool negative = !s.empty() && s[0] == '-';
        auto v = ParseId(negative ? std::string_view(s).substr(1) : std::string_view(s));
        if (s == "0") n = 0;
        else if (!v) return Refused(code::kBadRequest, "a limit is a number");
        else n = negative ? -*v : *v;
      }
      return Answer(core_.History(me, with->second, n), [](const std::vector<DirectMessage>& list) {
        json a = json::array();
        for (const auto& msg : list) a.push_back(wire::ToJson(msg));
        return json{{"messages", a}};
      });
    }
  }

  if (p[1] == "cloud" && p.size() == 5 && p[2] == "public") {
    route("/v1/cloud/public/{player}/{key}");
    if (!me) return needMe();
    // The core is given both the caller and the owner; no rule about whose data may be touched is
    // applied here.
    const std::string& owner = p[3];
    const std::string& key = p[4];
    if (m == "PUT") {
      auto o = core_.PutPublic(me, owner, key, req.body);
      if (!o) return Refused(o.code(), o.refusal().text);
      return Json(200, json{{"ok", true}, {"instance", instance_}, {"version", ZEVE_VERSION}});
    }
    if (m == "GET") {
      auto o = core_.GetPublic(me, owner, key);
      if (!o) return Refused(o.code(), o.refusal().text);
      // Two layers: the outcome says whether the core refused, the optional inside it whether the
      // key exists.
      if (!o.value()) return Refused(code::kNoKey, "no such key");
      Response r;
      r.body = std::move(*o.value());
      r.contentType = "application/octet-stream";
      return r;
    }
    if (m == "HEAD") {
      auto o = core_.HasPublic(me, owner, key);
      if (!o) return Refused(o.code(), o.refusal().text);
      Response r;
      // Existence is told by the status alone. A core refusal above does carry a body, which the
      // server clears for HEAD.
      r.status = o.value() ? 200 : 404;
      r.contentType = "application/octet-stream";
      return r;
    }
  }

  // A known path with a method no branch takes ends here too, with the same refusal as an unknown
  // path.
  route("?");
  return Refused(code::kNoRoute, "no such route");
}

}  // namespace online::server

#pragma once
// Refusal codes of the online service. The friends codes are the ones the game's friends service
// answers with; the rest are the service's own, numbered after the HTTP status they travel with
// (code / 100).
#include <string>

namespace online {

namespace code {
inline constexpr int kRelationshipExists = 24003;
inline constexpr int kNotFound = 24004;  // no such player, or not a friend
inline constexpr int kSelf = 24005;
inline constexpr int kContactsFull = 24010;   // 50 friends plus outgoing requests
inline constexpr int kOutgoingFull = 24011;   // 10 outgoing requests
inline constexpr int kTheirIncomingFull = 24012;  // 50 incoming requests
inline constexpr int kBlocked = 24020;

inline constexpr int kBadRequest = 40000;   // malformed input: bad UTF-8, an id that is no id, ...
inline constexpr int kBadName = 40001;      // a name base outside its rules
inline constexpr int kBadText = 40002;      // a message that is not UTF-8 or too long
inline constexpr int kBadKey = 40003;       // a public-data key outside [A-Za-z0-9_-]{1,32}
inline constexpr int kUnauthorized = 40100; // no session, or an expired one
inline constexpr int kForbidden = 40300;    // someone else's data
inline constexpr int kNoRoute = 40400;
inline constexpr int kNoKey = 40404;        // the public data has no such key
inline constexpr int kNameTaken = 40900;    // every discriminator of a base is in use
inline constexpr int kTooLarge = 41300;     // a value over 4 MiB, or a fifth key
inline constexpr int kRateLimited = 42900;
inline constexpr int kInternal = 50000;
}  // namespace code

// The HTTP status a refusal travels with.
int StatusForCode(int code);

struct Refusal {
  int code = 0;
  std::string text;
};

}  // namespace online

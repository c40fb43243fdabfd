/*
 * Turns a failed call into one log line: the kind's name, its code unless that is 0, then a colon
 * and the text unless empty.
 */
#include "Engine/Online/Call.h"

namespace online {

const char* ErrorKindName(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::Auth: return "Auth";
    case ErrorKind::Friends: return "Friends";
    case ErrorKind::Request: return "Request";
    case ErrorKind::Transport: return "Transport";
  }
  return "Unknown";
}

std::string Error::Describe() const {
  std::string out = ErrorKindName(kind);
  if (code) out += " " + std::to_string(code);
  if (!text.empty()) out += ": " + text;
  return out;
}

}  // namespace online

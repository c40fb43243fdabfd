#pragma once
// Outcome<T>: what a core operation gives back, a value or a coded refusal.
#include <utility>
#include <variant>

#include "Online/Core/Codes.h"

namespace online {

struct Done {
  bool operator==(const Done&) const = default;
};

template <class T>
class Outcome {
 public:
  Outcome(T value) : v_(std::move(value)) {}  // NOLINT: a value is a success
  Outcome(Refusal refusal) : v_(std::move(refusal)) {}  // NOLINT
  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  const T& value() const { return std::get<0>(v_); }
  T& value() { return std::get<0>(v_); }
  const Refusal& refusal() const { return std::get<1>(v_); }
  int code() const { return ok() ? 0 : refusal().code; }

 private:
  std::variant<T, Refusal> v_;
};

inline Refusal Refuse(int code, std::string text) { return Refusal{code, std::move(text)}; }

}  // namespace online

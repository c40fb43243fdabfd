#pragma once
// Thrown by the save-file library when a file cannot be read or written, or a stored value does
// not have the type asked for. Callers at the save edge catch it, log it and fall back.
#include <stdexcept>
#include <string>

namespace zeve::zsv {

class SaveError : public std::runtime_error {
 public:
  explicit SaveError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace zeve::zsv

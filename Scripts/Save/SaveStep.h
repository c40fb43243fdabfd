#pragma once
// Runs one step at the save edge and turns whatever it threw into a message for the log.
#include <exception>
#include <optional>
#include <string>

namespace Save {

template <class F>
std::optional<std::string> TrySaveStep(F&& step) {
  try {
    step();
    return std::nullopt;
  } catch (const std::exception& e) {
    return std::string(e.what());
  } catch (...) {
    return std::string("unknown error");
  }
}

}  // namespace Save

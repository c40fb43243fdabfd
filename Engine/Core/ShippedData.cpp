#include "Engine/Core/ShippedData.h"

#include "Engine/Core/Log.h"

namespace zeve::ShippedData {
namespace {
bool watching = false;
std::string first;
}  // namespace

void Watch(bool on) { watching = on; }

void ReportProblem(const std::string& what) {
  if (!watching || !first.empty()) return;
  first = what.empty() ? std::string("a problem in the game's data") : what;
  Log::Error("The game's own data did not load whole (" + first +
             "); saving is off until the game starts with its data repaired");
}

bool IsWhole() { return first.empty(); }
const std::string& FirstProblem() { return first; }

void Reset() {
  watching = false;
  first.clear();
}

}  // namespace zeve::ShippedData

/*
 * Keeps the first data problem reported while watching is on; the data counts as whole as long as
 * that text is empty.
 */
#include "Engine/Core/ShippedData.h"

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"

namespace zeve::ShippedData {
namespace {
struct State {
  bool watching = false;
  std::string first;  // the first problem found
  void Reset() { *this = State(); }
};
State& S() { return EngineState::Of<State>(); }
}  // namespace

void Watch(bool on) { S().watching = on; }

void ReportProblem(const std::string& what) {
  std::string& first = S().first;
  if (!S().watching || !first.empty()) return;
  // An empty text would leave IsWhole true and let a later report in, so a stock phrase replaces
  // it.
  first = what.empty() ? std::string("a problem in the game's data") : what;
  Log::Error("The game's own data did not load whole (" + first +
             "); saving is off until the game starts with its data repaired");
}

bool IsWhole() { return S().first.empty(); }
const std::string& FirstProblem() { return S().first; }

void Reset() { S().Reset(); }

}  // namespace zeve::ShippedData

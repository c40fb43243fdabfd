#pragma once
// Task types for the runner's tests: they write what happened to a transcript.
//   TestStep  {name, ticks (extra ticks it runs, -1 for ever), result: Success | Failure}
//   TestAnswer {value (bool input), name}
//   TestFlag {flag (a bool variable)}: sets it.
//   TestSwitch {graph}: switches its owner to another graph;  TestDestroy: destroys its owner.
#include <string>

namespace zeve::test {
// Space-separated: "a" when a step starts, "a~" when it is stopped, "a?" when asked.
std::string& GraphTranscript();
}  // namespace zeve::test

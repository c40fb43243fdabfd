#pragma once
// Whether the game's own data (scenes, templates, data assets under Data/) loaded whole this
// run. With damaged data the world lacks what failed to build (pieces whose template did not
// read, say), so a save would write a café with them missing: the save system refuses to save
// over a slot until the data is whole again, that is, until a start with it repaired.
//
// Reports count only once the game watches (from start-up on); tests turn it on where they need it.
#include <string>

namespace zeve::ShippedData {

void Watch(bool on);
// Notes a problem with the shipped data; the first one is kept to say why saving is off.
void ReportProblem(const std::string& what);
bool IsWhole();
const std::string& FirstProblem();
void Reset();  // whole again and not watched

}  // namespace zeve::ShippedData

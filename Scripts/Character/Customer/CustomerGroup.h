#pragma once
// The customers who came together, known by their group id (the work board keeps the groups
// that finished eating).
struct CustomerGroup {
  int id = 0;
};

#pragma once
// The customers who came together, known by their group id.
struct CustomerGroup {
  int id = 0;
};

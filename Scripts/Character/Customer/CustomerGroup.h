#pragma once
// The customers who came together. Only the group id so far; the customers add members,
// dishes, waiter and table.
struct CustomerGroup {
  int id = 0;
};

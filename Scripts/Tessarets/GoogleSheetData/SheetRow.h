#pragma once
// A sheet row, and the import package by name, for the interfaces that only pass them along;
// the package itself (and the whole JSON library its tables need) is PackageCookingDatalist.h.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

// One sheet row: its key and its cells by column name, in the sheet's column order.
using SheetRow = std::pair<std::string, nlohmann::ordered_json>;

struct PackageCookingDatalist;

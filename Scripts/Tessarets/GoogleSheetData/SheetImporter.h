#pragma once
// The developers' import of the cooking sheets into the catalogue's designer files: it reads
// exported sheets (the sheet service's wrapped JSON or CSV), makes an asset for every row that
// has none yet, lets every asset read its row, hands the package to the receivers listed by
// AllManageSOUsingDataFromSheetSO, and writes the touched files back under Data/Assets/.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

// The sheets the import reads, by export file name (without extension).
inline const std::vector<std::string> kSheets = {"CookingStation", "ProcessStation", "FoodSubGroup",
                                                 "Ingredient",     "ProcessedIngredient", "Menu",
                                                 "CookingLevel",   "CookingUpgrade",      "ProcessedUpgrade"};

using Records = nlohmann::ordered_json;  // a JSON array of row objects (column -> cell text)
using Sheets = std::map<std::string, Records>;

// CSV (RFC 4180 quoting, first line the header) -> records; a short line gives "" for the
// missing cells. False (and why) for an unterminated quote or a file without a header.
bool ReadCsv(std::string_view text, Records& records, std::string* error = nullptr);
// One export file: ".json" is the service's wrapped answer, ".csv" a CSV export.
bool ReadExport(const std::filesystem::path& file, Records& records, std::string* error = nullptr);
// Every sheet of kSheets from `folder` (NAME.json or NAME.csv); a missing sheet is a problem.
bool ReadExports(const std::filesystem::path& folder, Sheets& sheets, std::vector<std::string>& problems);

struct ImportResult {
  std::vector<std::string> problems;      // rows skipped, cells not understood, files not written
  std::vector<std::string> createdAssets; // rows that had no asset yet
  std::vector<std::string> writtenFiles;  // relative to Data/Assets
  bool ok = false;                        // the files were written
};

// Imports `sheets` into the designer data under dataDir (a Data/ folder; its art in ../Assets).
ImportResult ImportSheets(const std::filesystem::path& dataDir, const Sheets& sheets);

}  // namespace sheet

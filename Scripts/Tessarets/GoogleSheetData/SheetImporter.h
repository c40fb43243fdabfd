#pragma once
// The developers' import of the cooking, farm and furniture sheets into the catalogue's designer
// files: it reads exported sheets (the sheet service's wrapped JSON or CSV) named by the
// GoogleSheetSaveData asset, makes an asset for every row that has none yet, lets every asset
// read its row, hands the package to the receivers listed by AllManageSOUsingDataFromSheetSO,
// and writes the touched files back under Data/Assets/.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Tessarets/GoogleSheetData/GoogleSheetSaveData.h"

namespace sheet {

using Records = nlohmann::ordered_json;  // a JSON array of row objects (column -> cell text)
using Sheets = std::map<std::string, Records>;

// CSV (RFC 4180 quoting, first line the header) -> records; a short line gives "" for the
// missing cells. False (and why) for an unterminated quote or a file without a header.
bool ReadCsv(std::string_view text, Records& records, std::string* error = nullptr);
// One export file: ".json" is the service's wrapped answer, ".csv" a CSV export.
bool ReadExport(const std::filesystem::path& file, Records& records, std::string* error = nullptr);
// The import's settings: the GoogleSheetSaveData asset under dataDir/Assets. False (and why)
// when there is none, or when it names a sheet badly (no name, a name used twice, no asset
// class, or a file outside Data/Assets).
bool ReadSettings(const std::filesystem::path& dataDir, GoogleSheetSaveData& settings,
                  std::vector<std::string>& problems);
// The sheets the settings name, by export file name: the row sheets in reading order, then the
// dish level table and the two station level tables.
std::vector<std::string> SheetNames(const GoogleSheetSaveData& settings);
// The spreadsheet a sheet is published in: the farm sheets' address, the furniture sheets' or,
// for every other sheet, the cooking spreadsheet's. Empty when the settings give none.
std::string SpreadsheetOf(const GoogleSheetSaveData& settings, const std::string& sheetName);
// One sheet's query address: the spreadsheet's address with "sheet=<name>" (percent-encoded)
// added to its query.
std::string SheetAddress(const std::string& spreadsheet, const std::string& sheetName);
// Every sheet of `names` from `folder` (NAME.json or NAME.csv); a missing sheet is a problem.
bool ReadExports(const std::filesystem::path& folder, const std::vector<std::string>& names, Sheets& sheets,
                 std::vector<std::string>& problems);

struct ImportResult {
  std::vector<std::string> problems;      // rows skipped, cells not understood, files not written
  std::vector<std::string> createdAssets; // rows that had no asset yet
  std::vector<std::string> writtenFiles;  // relative to Data/Assets
  bool ok = false;                        // the files were written
};

// Imports `sheets` into the designer data under dataDir (a Data/ folder; its art in ../Assets),
// as its GoogleSheetSaveData asset says.
ImportResult ImportSheets(const std::filesystem::path& dataDir, const Sheets& sheets);

}  // namespace sheet

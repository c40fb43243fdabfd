// sheet_import: the developers' spreadsheet import.
//   sheet_import import DATA_DIR EXPORT_DIR   reads the sheets that DATA_DIR's GoogleSheetSaveData
//       names (cooking, farm, furniture), exported into EXPORT_DIR (NAME.json as the sheet service
//       answers, or NAME.csv), and writes the catalogue's files under DATA_DIR/Assets; run
//       catalogue_check DATA_DIR afterwards.
//   sheet_import fetch-all DATA_DIR EXPORT_DIR downloads every sheet DATA_DIR's GoogleSheetSaveData
//       names from the spreadsheet addresses it gives, into EXPORT_DIR as NAME.json.
//   sheet_import fetch URL [SAVE_AS]          downloads one published sheet (plain http://
//       addresses), logs it and its rows' names, and saves the answer as an export when asked.
// Exit 0 when clean, 1 on any problem, 2 for a bad command line.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <vector>

#include "Engine/Core/CommandLine.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/HttpGet.h"
#include "Scripts/Tessarets/GoogleSheetData/GoogleSheetVizFetcher.h"
#include "Scripts/Tessarets/GoogleSheetData/SheetImporter.h"

namespace {

int Import(const std::string& dataDir, const std::string& exportDir) {
  sheet::Sheets sheets;
  std::vector<std::string> problems;
  GoogleSheetSaveData settings;
  if (!sheet::ReadSettings(dataDir, settings, problems)) {
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    std::printf("sheet_import: the import's settings cannot be read; nothing written\n");
    return 1;
  }
  if (!sheet::ReadExports(exportDir, sheet::SheetNames(settings), sheets, problems)) {
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    std::printf("sheet_import: the exports cannot be read; nothing written\n");
    return 1;
  }
  sheet::ImportResult result = sheet::ImportSheets(dataDir, sheets);
  for (const auto& a : result.createdAssets) std::printf("new asset: %s\n", a.c_str());
  for (const auto& f : result.writtenFiles) std::printf("wrote Assets/%s\n", f.c_str());
  for (const auto& p : result.problems) std::printf("%s\n", p.c_str());
  std::printf("sheet_import: %zu problem%s\n", result.problems.size(), result.problems.size() == 1 ? "" : "s");
  return result.ok && result.problems.empty() ? 0 : 1;
}

// Writes through a temporary file and a rename, so a failed download never leaves half an export.
bool SaveExport(const std::filesystem::path& file, const std::string& body) {
  std::filesystem::path temp = file;
  temp += ".fetch-tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << body;
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

int FetchAll(const std::string& dataDir, const std::string& exportDir) {
  GoogleSheetSaveData settings;
  std::vector<std::string> problems;
  if (!sheet::ReadSettings(dataDir, settings, problems)) {
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(exportDir, ec);
  int failed = 0;
  for (const std::string& name : sheet::SheetNames(settings)) {
    const std::string spreadsheet = sheet::SpreadsheetOf(settings, name);
    if (spreadsheet.empty()) {
      std::printf("%s: GoogleSheetSaveData gives no address for its spreadsheet\n", name.c_str());
      ++failed;
      continue;
    }
    zeve::HttpGetResult got = zeve::HttpGet(sheet::SheetAddress(spreadsheet, name));
    std::string raw, error;
    nlohmann::ordered_json records;
    if (!got.ok) error = "Error fetching JSON: " + got.error;
    else if (GoogleSheetVizFetcher::CutWrapper(got.body, raw, &error) && GoogleSheetVizFetcher::Reshape(raw, records, &error))
      error.clear();
    else if (error.empty()) error = "not a sheet";
    if (error.empty() && !SaveExport(std::filesystem::path(exportDir) / (name + ".json"), got.body))
      error = "cannot write " + name + ".json";
    if (!error.empty()) {
      std::printf("%s: %s; not saved\n", name.c_str(), error.c_str());
      ++failed;
      continue;
    }
    std::printf("%s: %zu rows\n", name.c_str(), records.size());
  }
  return failed == 0 ? 0 : 1;
}

int Fetch(const std::string& url, const char* saveAs) {
  if (!saveAs) {
    GoogleSheetVizFetcher fetcher;
    fetcher.jsonUrl = url;
    return fetcher.StartDownloadSheet() ? 0 : 1;
  }
  zeve::HttpGetResult got = zeve::HttpGet(url);
  if (!got.ok) {
    zeve::Log::Error("Error fetching JSON: " + got.error);
    return 1;
  }
  std::string raw, error;
  nlohmann::ordered_json records;
  if (!GoogleSheetVizFetcher::CutWrapper(got.body, raw, &error) || !GoogleSheetVizFetcher::Reshape(raw, records, &error)) {
    zeve::Log::Error("Sheet: " + error + "; nothing saved");
    return 1;
  }
  std::ofstream out(saveAs, std::ios::binary | std::ios::trunc);
  out << got.body;
  if (!out.flush()) {
    zeve::Log::Error(std::string("Sheet: cannot write ") + saveAs);
    return 1;
  }
  zeve::Log::Info("Sheet: " + std::to_string(records.size()) + " rows saved to " + saveAs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The developers' spreadsheet import.", "sheet_import"};
  app.require_subcommand(1);
  std::string dataDir, exportDir, url, saveAs;
  CLI::App* import = app.add_subcommand("import", "reads the exported sheets in EXPORT_DIR and writes the catalogue's files");
  CLI::App* fetchAll = app.add_subcommand("fetch-all", "downloads every sheet DATA_DIR names into EXPORT_DIR");
  for (CLI::App* sub : {import, fetchAll}) {
    sub->add_option("DATA_DIR", dataDir, "a Data/ folder")->required();
    sub->add_option("EXPORT_DIR", exportDir, "the folder of the exports")->required();
  }
  CLI::App* fetch = app.add_subcommand("fetch", "downloads one published sheet and logs its rows");
  fetch->add_option("URL", url, "the sheet's address (plain http://)")->required();
  fetch->add_option("SAVE_AS", saveAs, "keep the answer as an export here");
  if (std::optional<int> rc = zeve::HandleCommandLine(app, argc, argv)) return *rc;
  zeve::Log::SetEcho(true);
  if (import->parsed()) return Import(dataDir, exportDir);
  if (fetchAll->parsed()) return FetchAll(dataDir, exportDir);
  return Fetch(url, saveAs.empty() ? nullptr : saveAs.c_str());
}

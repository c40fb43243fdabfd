/*
 * Turns the sheet service's wrapped JSON into row records. StartDownloadSheet runs the whole path:
 * HttpGet, CutWrapper, Reshape, then GenerateTessaret to list the names, ending at the first of
 * the download, cutting or reshaping steps that fails. CutWrapper and Reshape are static and keep
 * no state, so a saved export can go through them without a download.
 */
#include "Scripts/Tessarets/GoogleSheetData/GoogleSheetVizFetcher.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/HttpGet.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

using nlohmann::ordered_json;

bool GoogleSheetVizFetcher::CutWrapper(std::string_view response, std::string& json, std::string* error) {
  size_t open = response.find('(');
  if (open == std::string_view::npos) {
    if (error) *error = "the answer holds no \"(\" (not the service's wrapped JSON)";
    return false;
  }
  // What is cut: everything up to "(" and the closing ");".
  if (response.size() < open + 1 + 2) {
    if (error) *error = "the answer is too short to hold wrapped JSON";
    return false;
  }
  // In "f({});" the bracket is at 1 and the size is 6, which leaves 6 - 1 - 1 - 2 = 2 characters:
  // "{}". The last two are dropped without a look, so the text must end right at ");".
  json.assign(response.substr(open + 1, response.size() - open - 1 - 2));
  return true;
}

namespace {

// The text a cell's "v" gives: numbers without a needless ".0", strings as they are, null "".
std::string CellText(const ordered_json& cell) {
  if (!cell.is_object()) return "";
  auto v = cell.find("v");
  if (v == cell.end() || v->is_null()) return "";
  if (v->is_string()) return v->get<std::string>();
  if (v->is_number() || v->is_boolean()) {
    // Wrapped in an object of one key so that sheet::Text can apply its number rules: 3.0 gives
    // "3", 2.5 gives "2.5" and true gives "true".
    ordered_json one = ordered_json::object();
    one["v"] = *v;
    return sheet::Text(one, "v");
  }
  return "";  // objects and arrays are no cell values
}

}  // namespace

bool GoogleSheetVizFetcher::Reshape(std::string_view rawJson, ordered_json& records, std::string* error) {
  ordered_json doc;
  std::string why;
  if (!zeve::ParseJson(rawJson, doc, &why)) {
    if (error) *error = "not JSON: " + why;
    return false;
  }
  auto fail = [&](const char* what) {
    if (error) *error = what;
    return false;
  };
  if (!doc.is_object()) return fail("the document is not an object");
  auto table = doc.find("table");
  if (table == doc.end() || !table->is_object()) return fail("the document has no \"table\" object");
  auto cols = table->find("cols");
  auto rows = table->find("rows");
  if (cols == table->end() || !cols->is_array()) return fail("the table has no \"cols\" list");
  if (rows == table->end() || !rows->is_array()) return fail("the table has no \"rows\" list");
  std::vector<std::string> headers;
  for (const auto& col : *cols) {
    // A column without a text label gets the header "". Columns with equal headers share one key
    // in the record, and the last of them gives the value.
    auto label = col.is_object() ? col.find("label") : col.end();
    headers.push_back(col.is_object() && label != col.end() && label->is_string() ? label->get<std::string>() : "");
  }
  ordered_json out = ordered_json::array();
  for (const auto& row : *rows) {
    const ordered_json* cells = nullptr;
    if (row.is_object())
      if (auto c = row.find("c"); c != row.end() && c->is_array()) cells = &*c;
    ordered_json record = ordered_json::object();
    // The headers decide the record's keys: a short row is filled up with "", and cells beyond the
    // last header are dropped.
    for (size_t i = 0; i < headers.size(); ++i)
      record[headers[i]] = cells && i < cells->size() ? CellText((*cells)[i]) : "";
    out.push_back(std::move(record));
  }
  // Assigned only here, so the caller's records stay as they were on each failure above.
  records = std::move(out);
  return true;
}

std::string GoogleSheetVizFetcher::FormatJson(const std::string& rawJson) {
  ordered_json records;
  std::string error;
  if (!Reshape(rawJson, records, &error)) {
    zeve::Log::Error("Sheet: " + error);
    return "[]";
  }
  return records.dump();
}

void GoogleSheetVizFetcher::GenerateTessaret(const std::string& json) {
  ordered_json doc;
  std::string error;
  if (!zeve::ParseJson(json, doc, &error) || !doc.is_array()) {
    zeve::Log::Error("Sheet: the rows are not a JSON list " + error);
    return;
  }
  for (size_t i = 0; i < doc.size(); ++i) {
    // An element that is no object also gives "", so it is reported as a row without a name. Rows
    // are counted from 1.
    std::string name = sheet::Text(doc[i], "Name");
    if (name.empty())
      zeve::Log::Warning("Sheet: row " + std::to_string(i + 1) + " has no Name");
    else
      zeve::Log::Info(name);
  }
}

bool GoogleSheetVizFetcher::StartDownloadSheet(ordered_json* product) {
  zeve::HttpGetResult got = zeve::HttpGet(jsonUrl);
  if (!got.ok) {
    zeve::Log::Error("Error fetching JSON: " + got.error);
    return false;
  }
  std::string raw, error;
  if (!CutWrapper(got.body, raw, &error)) {
    zeve::Log::Error("Sheet: " + error);
    return false;
  }
  zeve::Log::Info("Raw JSON: " + raw);
  ordered_json records;
  if (!Reshape(raw, records, &error)) {
    zeve::Log::Error("Sheet: " + error);
    return false;
  }
  // Must come before the move below, which empties records.
  GenerateTessaret(records.dump());
  if (product) *product = std::move(records);
  return true;
}

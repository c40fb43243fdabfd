#pragma once
// Downloads a published sheet from the sheet service's JSON query output and turns it into
// row records (column label -> cell text). Developer tooling: nothing in the game runs it.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class GoogleSheetVizFetcher {
 public:
  std::string jsonUrl;  // the query endpoint's address; set by whoever runs the download

  // GET jsonUrl, cut the wrapper, log "Raw JSON: ...", reshape and list the rows' names.
  // Returns whether rows were produced; `product`, when given, receives them. Every failure
  // is logged ("Error fetching JSON: ..." for the request itself).
  bool StartDownloadSheet(nlohmann::ordered_json* product = nullptr);

  // The service wraps its JSON in a function call: "prefix(" ... ");". False (and why) when
  // the text is too short or holds no "(".
  static bool CutWrapper(std::string_view response, std::string& json, std::string* error = nullptr);
  // "table"."cols"[i]."label" -> text of "table"."rows"[r]."c"[i]."v"; a missing, null or
  // non-object cell gives "". False (and why) when the text is not such a table.
  static bool Reshape(std::string_view rawJson, nlohmann::ordered_json& records, std::string* error = nullptr);
  // Reshape as JSON array text; "[]" (logged) when the text is not a table.
  static std::string FormatJson(const std::string& rawJson);
  // Logs the "Name" of every record; records without one are reported, not fatal.
  static void GenerateTessaret(const std::string& json);
};

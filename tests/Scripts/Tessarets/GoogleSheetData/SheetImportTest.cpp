// The spreadsheet import: the service's wrapped answer and CSV exports reshaped into rows, the
// loopback download treated as outside input, and sheets imported into a copy of the catalogue.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fstream>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <thread>
#include <tuple>
#include <unistd.h>

#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Net/HttpGet.h"
#include "Scripts/Tessarets/GoogleSheetData/GoogleSheetVizFetcher.h"
#include "Scripts/Tessarets/GoogleSheetData/SheetImporter.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

TEST(SheetReshape, CellsBecomeTextByColumnPosition) {
  json rows;
  // Six input rows must give six output rows, even for a row without cells or a plain string, so
  // row positions still match the sheet. Only "v" is read: a cell with just the formatted "f"
  // becomes empty, 2.0 becomes "2" and true becomes "true".
  ASSERT_TRUE(GoogleSheetVizFetcher::Reshape(R"({"table": {"cols": [{"label": "Name"}, {"label": "No"}, {"label": "Time"}, {"id": "D"}],
      "rows": [
        {"c": [{"v": "Stove"}, {"v": 7}, {"v": 3.5}, {"v": true}]},
        {"c": [{"v": "Oven"}, null, {"f": "1"}]},
        {"c": [{"v": null}, {"v": 2.0}, {"v": {"x": 1}}, {"v": [1]}]},
        {"c": []},
        {},
        "not a row"
      ]}})",
                                             rows));
  EXPECT_EQ(rows, json::parse(R"([
    {"Name": "Stove", "No": "7", "Time": "3.5", "": "true"},
    {"Name": "Oven", "No": "", "Time": "", "": ""},
    {"Name": "", "No": "2", "Time": "", "": ""},
    {"Name": "", "No": "", "Time": "", "": ""},
    {"Name": "", "No": "", "Time": "", "": ""},
    {"Name": "", "No": "", "Time": "", "": ""}])"))
      << "a missing, null or non-object cell is \"\"; a label-less column keeps its place";
}

TEST(SheetReshape, NoTableIsAnErrorNotACrash) {
  // Two hundred unclosed brackets are both invalid and deeply nested; they must end in an ordinary
  // error like the shorter bad texts.
  std::string deep(200, '[');
  for (const std::string& text : std::vector<std::string>{"", "{", "[]", R"({"table": 1})", R"({"table": {"cols": [], "rows": {}}})",
                                 R"({"table": {"rows": []}})", deep}) {
    // Starts with a marker so the last check can show that a failed call leaves the caller's rows
    // as they were.
    json rows = json::array({"kept"});
    std::string error;
    EXPECT_FALSE(GoogleSheetVizFetcher::Reshape(text, rows, &error)) << text.substr(0, 40);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(rows, json::array({"kept"}));
  }
  zeve::LogCapture capture;
  // This variant has no error result: bad input gives the text of an empty array plus one log
  // line.
  EXPECT_EQ(GoogleSheetVizFetcher::FormatJson("nonsense"), "[]");
  EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(SheetReshape, WrapperIsCheckedBeforeItIsCut) {
  struct Case {
    std::string answer;
    bool ok;
    std::string json;
  };
  // What stands between the parentheses is cut out, and an answer without both of them is refused.
  // "f();" passes with an empty text, so a good cut does not yet mean usable JSON; Reshape has to
  // refuse the empty text itself, as the test above checks.
  for (const Case& c : std::vector<Case>{{"/*O_o*/\nsetResponse({\"a\":1});", true, "{\"a\":1}"},
                                         {"f();", true, ""},
                                         {"", false, ""},
                                         {"(", false, ""},
                                         {"f(x", false, ""},
                                         {"{\"table\": {}}", false, ""}}) {
    // On failure the output must still hold this word, so a caller never sees half-cut text.
    std::string out = "untouched";
    EXPECT_EQ(GoogleSheetVizFetcher::CutWrapper(c.answer, out), c.ok) << c.answer;
    EXPECT_EQ(out, c.ok ? c.json : "untouched") << c.answer;
  }
}

TEST(SheetReshape, ListingReportsRowsWithoutName) {
  zeve::LogCapture capture;
  // Rows are counted from 1, so the object without a Name is row 2 and the bare 5 is row 3. Each
  // is reported and the listing goes on, whereas "{}" is no array at all and gives the single
  // error in the fourth line.
  GoogleSheetVizFetcher::GenerateTessaret(R"([{"Name": "Stove"}, {"No": 3}, 5])");
  GoogleSheetVizFetcher::GenerateTessaret("{}");
  std::vector<std::string> texts;
  for (const auto& line : capture.Lines()) texts.push_back(line.text);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "Stove");
  EXPECT_EQ(texts[1], "Sheet: row 2 has no Name");
  EXPECT_EQ(texts[2], "Sheet: row 3 has no Name");
  EXPECT_EQ(capture.Lines()[3].level, zeve::LogLevel::Error);
}

TEST(SheetCsv, QuotingShortLinesAndLineEnds) {
  json rows;
  // The text opens with a UTF-8 byte order mark, which has to be dropped or the first column would
  // not be called "Name". It also covers a comma, a doubled quote and a line break inside quotes,
  // a short line filled up with empty cells, a blank line that makes no row, and a last line
  // without a line end.
  ASSERT_TRUE(sheet::ReadCsv("\xEF\xBB\xBFName,Note,Price\r\n\"Fish, grilled\",\"say \"\"hi\"\"\",5\r\nEgg\r\n\r\n"
                             "\"two\nlines\",,7",
                             rows));
  EXPECT_EQ(rows, json::parse(R"([
    {"Name": "Fish, grilled", "Note": "say \"hi\"", "Price": "5"},
    {"Name": "Egg", "Note": "", "Price": ""},
    {"Name": "two\nlines", "Note": "", "Price": "7"}])"));
  std::string error;
  // A quote that is still open at the end of the text is an error, not a cell that runs to the
  // end; a text without even a header line is refused too.
  EXPECT_FALSE(sheet::ReadCsv("Name\n\"open", rows, &error));
  EXPECT_FALSE(sheet::ReadCsv("", rows, &error));
}

// Serves one canned answer per connection on 127.0.0.1, or holds the connection open silently.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string answer, bool stall = false) : answer_(std::move(answer)), stall_(stall) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one; tests need no fixed port and
    // cannot collide over it.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 4);
    // The chosen port is known only after bind and has to be read back for Url(). The socket is
    // already listening before the thread starts, so a client may connect as soon as the
    // constructor returns.
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // The thread accepts one connection and then ends, so a server answers a single request and
    // each case needs its own.
    thread_ = std::thread([this] {
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      char buf[4096];
      std::string request;
      // TCP may deliver the request in pieces, so it is gathered until the blank line that ends
      // the header. A closed connection or an error also ends the loop.
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      // Stored before the answer goes out, so a client that has its answer can find its own
      // request here.
      request_ = request;
      // The client may hang up before a long answer is fully sent. MSG_NOSIGNAL turns this into a
      // failed send; without it, SIGPIPE would end the whole test program.
      if (stall_) {
        ::recv(c, buf, sizeof buf, 0);  // until the client gives up and closes
      } else {
        ::send(c, answer_.data(), answer_.size(), MSG_NOSIGNAL);
      }
      ::close(c);
    });
  }
  // On Linux, shutting down the listening socket wakes a thread still blocked in accept, which
  // then returns on the negative result. Without that, the join would wait for a client that never
  // came.
  ~LoopbackServer() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    // Needed because destroying a std::thread that is still joinable terminates the program.
    thread_.join();
  }
  std::string Url(const std::string& target = "/sheet/gviz/tq?tqx=out:json") const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
  }
  const std::string& request() const { return request_; }

 private:
  std::string answer_;
  bool stall_;
  int fd_ = -1;
  int port_ = 0;
  // Started in the constructor's body, when all members are already built, including request_
  // declared after it.
  std::thread thread_;
  std::string request_;
};

// Each line in extra must bring its own line end, because the "\r\n" that follows it is the blank
// line closing the header. No Content-Length is added unless the caller passes one.
std::string Http(const std::string& status, const std::string& body, const std::string& extra = "") {
  return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\n" + extra + "\r\n" + body;
}

TEST(SheetFetch, DownloadsReshapesAndListsTheRows) {
  // The second row is one cell short of the two columns, so its "Max Lv" must come out as an empty
  // text.
  const std::string body = "/*O_o*/\nsetResponse({\"table\": {\"cols\": [{\"label\": \"Name\"}, {\"label\": \"Max Lv\"}],"
                           " \"rows\": [{\"c\": [{\"v\": \"Stove\"}, {\"v\": 5}]}, {\"c\": [{\"v\": \"Oven\"}]}]}});";
  LoopbackServer server(Http("200 OK", body, "Content-Length: " + std::to_string(body.size()) + "\r\n"));
  GoogleSheetVizFetcher fetcher;
  fetcher.jsonUrl = server.Url();
  json product;
  zeve::LogCapture capture;
  // One call downloads, unwraps, reshapes and lists. The log shows the order: the raw JSON first,
  // then one line per row name, three lines in all.
  ASSERT_TRUE(fetcher.StartDownloadSheet(&product));
  EXPECT_EQ(product, json::parse(R"([{"Name": "Stove", "Max Lv": "5"}, {"Name": "Oven", "Max Lv": ""}])"));
  // rfind with position 0 can match only at the very start, so this is a prefix check, here and in
  // the log checks.
  EXPECT_EQ(server.request().rfind("GET /sheet/gviz/tq?tqx=out:json HTTP/1.0\r\n", 0), 0u) << server.request();
  ASSERT_EQ(capture.Lines().size(), 3u);
  EXPECT_EQ(capture.Lines()[0].text.rfind("Raw JSON: {\"table\"", 0), 0u);
  EXPECT_EQ(capture.Lines()[1].text, "Stove");
  EXPECT_EQ(capture.Lines()[2].text, "Oven");
}

TEST(SheetFetch, BadAnswersAreLoggedErrors) {
  struct Case {
    const char* what;
    std::string answer;
    std::string logged;
    bool stall = false;
  };
  // Each answer fails at a different stage: status, HTTP form, length, size limit, wrapper, JSON,
  // timeout. "cut short" promises 99 bytes but sends 6, and "too large" sends 5000 against the
  // limit of 4096 set below.
  std::vector<Case> cases = {
      {"not found", Http("404 Not Found", "no"), "Error fetching JSON: HTTP status 404"},
      {"not HTTP", "hello there", "Error fetching JSON: answer is not HTTP"},
      {"cut short", Http("200 OK", "f({});", "Content-Length: 99\r\n"), "Error fetching JSON: answer was cut short"},
      {"too large", Http("200 OK", std::string(5000, 'x')), "Error fetching JSON: answer is larger than"},
      {"no wrapper", Http("200 OK", "{\"table\": {}}"), "Sheet: the answer holds no \"(\""},
      {"wrapped garbage", Http("200 OK", "f(not json);"), "Sheet: not JSON"},
      {"silent server", "", "Error fetching JSON: receive: timed out", true},
  };
  for (const Case& c : cases) {
    LoopbackServer server(c.answer, c.stall);
    zeve::LogCapture capture;
    zeve::HttpGetOptions options;
    options.maxBytes = 4096;
    options.timeoutMs = 300;
    bool ok = true;
    // These two cases need the small limits in options, so they call HttpGet directly. The test
    // writes the log line itself to share the checks below, which means only the text after the
    // prefix comes from the code under test.
    if (std::string(c.what) == "too large" || c.stall) {
      zeve::HttpGetResult got = zeve::HttpGet(server.Url(), options);
      ok = got.ok;
      zeve::Log::Error("Error fetching JSON: " + got.error);
    } else {
      GoogleSheetVizFetcher fetcher;
      fetcher.jsonUrl = server.Url();
      ok = fetcher.StartDownloadSheet();
    }
    EXPECT_FALSE(ok) << c.what;
    ASSERT_FALSE(capture.Lines().empty()) << c.what;
    EXPECT_EQ(capture.Lines().back().level, zeve::LogLevel::Error) << c.what;
    // Only the last line is compared, since other lines may be logged before the error, and only
    // its start, so the message may go on with details.
    EXPECT_EQ(capture.Lines().back().text.rfind(c.logged, 0), 0u) << c.what << ": " << capture.Lines().back().text;
  }
}

TEST(SheetFetch, MalformedAddressesAreRefusedBeforeAnyConnection) {
  // Covers other schemes, an empty host, a user part, an IPv6 literal, a host starting with a
  // dash, ports outside 1 to 65535 and a blank in the path. Status 0 means that no HTTP answer was
  // read.
  for (const char* url : {"https://127.0.0.1/", "ftp://127.0.0.1/", "http:///x", "http://user@127.0.0.1/",
                          "http://[::1]/", "http://-host/", "http://127.0.0.1:0/", "http://127.0.0.1:99999/",
                          "http://127.0.0.1/a b"}) {
    zeve::HttpGetResult got = zeve::HttpGet(url);
    EXPECT_FALSE(got.ok) << url;
    EXPECT_EQ(got.status, 0) << url;
  }
  // By contrast this address is well formed, so a connection is tried and the error must speak of
  // connecting. It relies on nothing listening on port 1 of the machine.
  zeve::HttpGetResult refused = zeve::HttpGet("http://127.0.0.1:1/");
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.error.find("connect"), std::string::npos) << refused.error;
}

// A copy of the shipped Data/ beside the real art, and the fixture sheets made from it.
class SheetImportTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override {
    const fs::path src = ZEVE_SOURCE_DIR;
    // Data is copied because the imports write into it. Assets is only linked, so anything a test
    // wrote below it would land in the real folder.
    fs::copy(src / "Data", tmp_ / "Data", fs::copy_options::recursive);
    fs::create_directory_symlink(src / "Assets", tmp_ / "Assets");
    sheetsDir_ = src / "tests/Scripts/Tessarets/GoogleSheetData/sheets";
    std::vector<std::string> problems;
    // The order matters: the settings give the sheet names, and the names tell ReadExports which
    // files to look for. An assert that fails in SetUp also keeps the test body from running.
    ASSERT_TRUE(sheet::ReadSettings(tmp_ / "Data", settings_, problems)) << problems.front();
    names_ = sheet::SheetNames(settings_);
    ASSERT_TRUE(sheet::ReadExports(sheetsDir_, names_, sheets_, problems)) << problems.front();
  }
  // Reads the file from disk on every call, so a check sees what the import wrote and not what is
  // held in memory.
  nlohmann::json Asset(const std::string& file, const std::string& name) {
    nlohmann::json doc;
    EXPECT_TRUE(zeve::ReadJsonFile(tmp_ / "Data/Assets" / file, doc));
    // A file holds either a list under "assets" or one asset at its top level; the single one is
    // wrapped in an array so that one loop serves both.
    for (const auto& e : doc.contains("assets") ? doc["assets"] : nlohmann::json::array({doc}))
      if (e["name"] == name) return e["fields"];
    ADD_FAILURE() << name << " not in " << file;
    return {};
  }

  const zeve::test::TempDir& tmp_ = folder();
  fs::path sheetsDir_;
  GoogleSheetSaveData settings_;
  std::vector<std::string> names_;
  // Rows by sheet name. Tests edit them here in memory before importing, so the fixture files stay
  // unchanged.
  sheet::Sheets sheets_;
};

TEST_F(SheetImportTest, ExportsReadInBothForms) {
  ASSERT_EQ(sheets_.size(), names_.size());
  ASSERT_EQ(names_.size(), 22u) << "8 cooking and farm row sheets, 11 furniture sheets, 3 tables";
  EXPECT_EQ(sheets_["Menu"][1]["Name"], "Pancake");
  EXPECT_EQ(sheets_["Menu"][1]["Ingredient4"], "") << "a null cell of the wrapped form";
  EXPECT_EQ(sheets_["CookingUpgrade"][0]["InteractDuration"], "4");
  EXPECT_EQ(sheets_["ProcessedUpgrade"][3]["Level"], "") << "an empty CSV cell";
  std::vector<std::string> problems;
  sheet::Sheets none;
  // The temporary folder has no exports at its top level. One problem per name shows that reading
  // goes on after the first missing sheet.
  EXPECT_FALSE(sheet::ReadExports(tmp_.path(), names_, none, problems));
  EXPECT_EQ(problems.size(), names_.size());
}

TEST_F(SheetImportTest, RowsAreReadAndCountersLinkedByTheThirdNamePart) {
  // The counters forget their stations first: the import must link them again by name.
  std::string counters;
  ASSERT_TRUE(zeve::ReadFileBytes(tmp_ / "Data/Assets/Station/Counters.json", counters));
  // Searching for the colon, the blank and the quoted name hits values only, never a key. The 2
  // added to the length covers the colon and blank, and each replacement removes a match, so the
  // inner loop ends.
  for (const char* station : {"\"Stove\"", "\"Oven\"", "\"Mill\"", "\"Churn\""}) {
    for (size_t at; (at = counters.find(std::string(": ") + station)) != std::string::npos;)
      counters.replace(at, 2 + std::string(station).size(), ": null");
  }
  std::ofstream(tmp_ / "Data/Assets/Station/Counters.json", std::ios::trunc) << counters;

  sheet::ImportResult result = sheet::ImportSheets(tmp_ / "Data", sheets_);
  ASSERT_TRUE(result.ok);
  // The text after << is evaluated only when the check fails, and then front() has an element to
  // show.
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  EXPECT_TRUE(result.createdAssets.empty());
  EXPECT_EQ(Asset("Food/Dishes.json", "Pancake")["basePrice"], 24) << "the sheet's value";
  EXPECT_EQ(Asset("Food/Dishes.json", "Pancake")["ingredients"], nlohmann::json::parse(R"(["Flour", "Egg", "Milk"])"));
  EXPECT_EQ(Asset("Food/Dishes.json", "Pancake")["menuName"], "Menu/Pancake") << "fields the sheet lacks stay";
  // The links were set to null above, so these names can only have come from the import.
  EXPECT_EQ(Asset("Station/Counters.json", "201_Cooking_Stove")["cookingStationDataSo"], "Stove");
  EXPECT_EQ(Asset("Station/Counters.json", "202_Cooking_Oven")["cookingStationDataSo"], "Oven");
  EXPECT_EQ(Asset("Station/Counters.json", "251_Preparation_Mill")["processedStationData"], "Mill");
  EXPECT_EQ(Asset("Station/Counters.json", "252_Preparation_Churn")["processedStationData"], "Churn");
  EXPECT_EQ(Asset("Station/CookingStations.json", "Stove")["upgradeKitchen"], nlohmann::json::parse("[3, 5]"));
  EXPECT_EQ(Asset("Station/CookingStations.json", "Stove")["priceList"], nlohmann::json::parse("[0, 250, 600]"));
}

TEST_F(SheetImportTest, BadRowsAreReportedAndTheRestImported) {
  json& menu = sheets_["Menu"];
  // A copy of a good row keeps every other cell valid, so Waffle tests nothing but the making of a
  // new dish.
  json extra = menu[0];
  extra["Name"] = "Waffle";
  extra["No"] = "77";
  menu.push_back(extra);                                     // a new dish: a new asset
  // The JSON library reads a list of pairs that begin with a string as an object, so this is
  // {"Name": ""} and not an array.
  menu.push_back(json{{"Name", ""}});                        // no name
  menu.push_back(json{{"Name", "Stove"}});                   // a station's name
  menu.push_back(menu[0]);                                   // named twice
  // For an ingredient, an unknown picture leaves the sprite null without adding a problem; the
  // three problems expected below all belong to Menu.
  sheets_["Ingredient"].push_back(json{{"Name", "Saffron"}, {"IngredientSprite", "NoSuchPicture"}});
  sheet::ImportResult result = sheet::ImportSheets(tmp_ / "Data", sheets_);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.createdAssets, (std::vector<std::string>{"IngredientData Saffron", "MenuData Waffle"}));
  // Rows count from 1 and Waffle went in as row 25, so the bad rows after it are 26 to 28. Adding
  // dishes to the fixture sheet shifts these numbers.
  ASSERT_EQ(result.problems.size(), 3u);
  EXPECT_EQ(result.problems[0], "Menu row 26: no Name; row skipped");
  EXPECT_EQ(result.problems[1], "Menu row 27: Stove is already a CookingStationDataSO; row skipped");
  EXPECT_EQ(result.problems[2], "Menu row 28: FriedEgg is named twice in the sheet; the later row skipped");
  EXPECT_EQ(Asset("Food/Dishes.json", "Waffle")["menuID"], 77);
  EXPECT_TRUE(Asset("Food/Ingredients.json", "Saffron")["ingredientSprite"].is_null());
  EXPECT_EQ(Asset("Food/MenuCollection.json", "MenuCollection")["menuList"].back(), "Waffle");
  // The import also extends the stock list: Saffron is added at the end with amount 0, while
  // entries already there keep theirs.
  const auto stock = Asset("Inventory/InventorySO.json", "InventorySO")["allIngredientData"];
  EXPECT_EQ(stock.front()["ingredientDataSO"], "Egg");
  EXPECT_EQ(stock.front()["availableAmount"], 10) << "a stocked ingredient keeps the designer's amount";
  EXPECT_EQ(stock.back()["ingredientDataSO"], "Saffron");
  EXPECT_EQ(stock.back()["availableAmount"], 0);
}

TEST_F(SheetImportTest, FarmAndFurnitureRowsChangeOnlyWhatTheSheetsChange) {
  sheet::ImportResult result = sheet::ImportSheets(tmp_ / "Data", sheets_);
  ASSERT_TRUE(result.ok);
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  // The sheets carry the shipped values but for two prices; every other value stays as it was.
  for (const auto& [file, name, price] : {std::tuple{"Farm/Farm.json", "807_Animal_Hen", 160},
                                          std::tuple{"Furniture/Furniture.json", "101_Table_Round", 125}}) {
    nlohmann::json before, after;
    ASSERT_TRUE(zeve::ReadJsonFile(fs::path(ZEVE_SOURCE_DIR) / "Data/Assets" / file, before));
    ASSERT_TRUE(zeve::ReadJsonFile(tmp_ / "Data/Assets" / file, after));
    // The new price is checked and then replaced by the shipped one, so comparing the whole files
    // proves that no other value changed.
    for (auto& e : after["assets"])
      if (e["name"] == name) {
        EXPECT_EQ(e["fields"]["price"], price) << name;
        for (auto& o : before["assets"])
          if (o["name"] == name) e["fields"]["price"] = o["fields"]["price"];
      }
    EXPECT_EQ(after, before) << file;
  }
}

TEST_F(SheetImportTest, NewKindsAreMadeAndBadCellsReported) {
  auto row = [](std::initializer_list<std::pair<const char*, const char*>> cells) {
    json r = json::object();
    for (const auto& [column, text] : cells) r[column] = text;
    return r;
  };
  // "lots" cannot be read as a price, but the asset is still made from the other cells.
  sheets_["TableData"].push_back(row({{"Name", "105_Table_Oak"}, {"Price", "lots"}, {"StylePoint", "4"},
                                      {"Sprite", "101_Table_Round"}}));
  sheets_["CarpetData"].push_back(row({{"Name", "209_Carpet_Huge"}, {"Size", "Huge"}, {"Sprite", "NoSuchPicture"}}));
  sheets_["AnimalData"].push_back(row({{"Name", "811_Animal_Duck"}, {"AnimalType", "Swim"}, {"SellPrice", "90"},
                                       {"ProductIngredient", "Egg"}}));
  json& wheat = sheets_["PlantData"][0];
  // The edits below are meant for this plant; if the fixture's first row changed, the test stops
  // here and does not spoil another one.
  ASSERT_EQ(wheat["Name"], "801_Plant_Wheat");
  wheat["ProductIngredient"] = "Flour";  // a processed ingredient cannot grow
  // The shipped value is 60. If the refused row were applied in part, this 1 would show up in the
  // last check.
  wheat["GrowDuration"] = "1";

  sheet::ImportResult result = sheet::ImportSheets(tmp_ / "Data", sheets_);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.createdAssets, (std::vector<std::string>{"AnimalDataSO 811_Animal_Duck",
                                                            "CarpetFurnitureSO 209_Carpet_Huge", "TableSO 105_Table_Oak"}));
  std::string all;
  for (const auto& p : result.problems) all += p + "\n";
  EXPECT_NE(all.find("PlantData row 1: 801_Plant_Wheat: [FarmImport]Row 801_Plant_Wheat: product Flour is a processed"),
            std::string::npos) << all;
  EXPECT_NE(all.find("CarpetData row 4: 209_Carpet_Huge: Size \"Huge\" names no footprint; X1Y1 taken"), std::string::npos) << all;
  EXPECT_NE(all.find("CarpetData row 4: 209_Carpet_Huge: no picture NoSuchPicture_0"), std::string::npos) << all;
  EXPECT_NE(all.find("TableData row 3: 105_Table_Oak: Price \"lots\" is not a number"), std::string::npos) << all;
  // The searches above allow for further problems, so the count rules them out. The unknown
  // AnimalType "Swim" is not among the four, as it falls back to Water without a report.
  EXPECT_EQ(result.problems.size(), 4u) << all;

  const auto oak = Asset("Furniture/Furniture.json", "105_Table_Oak");
  EXPECT_EQ(oak["furnitureName"], "Furniture/105_Table_Oak");
  EXPECT_EQ(oak["furnitureCategoryBase"], "Table");
  EXPECT_EQ(oak["furnitureID"], 105) << "the number comes from the name";
  EXPECT_EQ(oak["zoneCanPlace"], json::parse(R"(["Diner"])"));
  EXPECT_EQ(oak["stylePoint"], 4);
  EXPECT_FALSE(oak.contains("price")) << "an unreadable price is left at the kind's default";
  // One Sprite cell stands for a numbered series: "101_Table_Round" gives three pictures, and the
  // one at index 2 ends in _2. The carpet's missing picture was likewise reported with _0 added.
  EXPECT_EQ(oak["furnitureSpriteList"].size(), 3u);
  EXPECT_EQ(oak["furnitureSpriteList"][2], "Furniture/Table/101_Table_Round_2.svg");
  const auto duck = Asset("Farm/Farm.json", "811_Animal_Duck");
  EXPECT_EQ(duck["animalType"], "Water") << "an unknown movement is a water animal";
  EXPECT_EQ(duck["price"], 90);
  EXPECT_EQ(duck["productIngredient"], "Egg");
  EXPECT_EQ(Asset("Farm/Farm.json", "801_Plant_Wheat")["growDuration"], 60) << "a skipped row changes nothing";
}

TEST_F(SheetImportTest, SettingsThatPointOutsideTheDataAreRefused) {
  const fs::path file = tmp_ / "Data/Assets/GoogleSheetData/GoogleSheetSaveData.json";
  nlohmann::json original;
  ASSERT_TRUE(zeve::ReadJsonFile(file, original));
  // Each case replaces one value under fields[member][key]. An absolute path is tried besides
  // "../" because joining one to a folder with std::filesystem drops the folder altogether.
  struct Case {
    const char* member;
    const char* key;
    const char* value;
    const char* problem;
  } cases[] = {
      {"TableData", "FolderPath", "../../outside.json", "is not a .json file inside Data/Assets"},
      {"TableData", "FolderPath", "/tmp/outside.json", "is not a .json file inside Data/Assets"},
      {"TableData", "FolderPath", "Furniture/Furniture.txt", "is not a .json file inside Data/Assets"},
      {"TableData", "SheetName", "../TableData", "is not a plain file name"},
      {"TableData", "SheetName", "Menu", "sheet Menu is named twice"},
      {"TableData", "SheetName", "", "a row sheet names no sheet"},
      {"TableData", "Script", "", "names no asset class"},
      {"TableData", "SpriteFolderPath", "../../..", "is not inside Assets/"},
  };
  for (const Case& c : cases) {
    // Starting from the original each time leaves one bad value per case, which is why exactly one
    // problem is expected.
    nlohmann::json edited = original;
    edited["fields"][c.member][c.key] = c.value;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before ReadSettings opens it.
    std::ofstream(file, std::ios::trunc) << edited.dump(2);
    GoogleSheetSaveData settings;
    std::vector<std::string> problems;
    EXPECT_FALSE(sheet::ReadSettings(tmp_ / "Data", settings, problems)) << c.value;
    ASSERT_EQ(problems.size(), 1u) << c.value;
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    // The rows were read with good settings in SetUp, so the refusal must come from the settings
    // file, and it has to come before anything is written.
    sheet::ImportResult result = sheet::ImportSheets(tmp_ / "Data", sheets_);
    EXPECT_FALSE(result.ok) << c.value;
    EXPECT_TRUE(result.writtenFiles.empty());
  }
}

}  // namespace

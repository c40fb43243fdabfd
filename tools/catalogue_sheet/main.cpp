// catalogue_sheet --out FILE.png [--lang CODE] [--data DIR]: draws a contact sheet of every dish,
// ingredient, station counter look, furniture variant, plant stage and animal frame with its name in one language, so art and names can be
// looked at together. DIR is the Data/ folder (default: the source tree's); art comes from the
// Assets/ folder beside it.
#include "BuildPaths.h"
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/CommandLine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/FontRaster.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"
#include "tools/catalogue_sheet/Sheet.h"

namespace {

namespace fs = std::filesystem;
using zeve::Bitmap;
using zeve::Color32;

constexpr int kIcon = 64;     // the size the game's lists show
// The card drawn in a cell is 8 pixels narrower than this, and its texts may take 10 less, 122
// pixels.
constexpr int kCellW = 132;
constexpr int kCellH = 134;  // room for a name on two lines
// Ten cells and two margins make the sheet 10 * 132 + 32 = 1352 pixels wide.
constexpr int kColumns = 10;
constexpr int kMargin = 16;
constexpr int kHeading = 34;

using sheet::Section;
using sheet::Tile;

// A font with CJK glyphs when the system has one; else the default.
std::string FontFor() {
  // The first path that exists wins, so the regular weight is preferred to the bold one.
  for (const char* p : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                        "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"})
    if (fs::exists(p)) return p;
  return zeve::FontRaster::DefaultFontPath();
}

// Lays src over dst with its top left corner at x0, y0. The tint multiplies both colour and alpha,
// which is how text gets its colour. Pixels that fall outside dst are skipped, so a text wider
// than the sheet's edge allows is cut and not written out of range.
void Blend(Bitmap& dst, const Bitmap& src, int x0, int y0, Color32 tint = {255, 255, 255, 255}) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      int dx = x0 + x, dy = y0 + y;
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      Color32 s = src.At(x, y), d = dst.At(dx, dy);
      int a = s.a * tint.a / 255;
      // The weights a and 255 - a add up to 255, so the result stays within a byte: source 200
      // under a white tint with a = 128 over 100 gives (200 * 128 + 100 * 127) / 255 = 150.
      auto mixc = [&](int sc, int tc, int dc) { return static_cast<std::uint8_t>((sc * tc / 255 * a + dc * (255 - a)) / 255); };
      dst.Set(dx, dy, {mixc(s.r, tint.r, d.r), mixc(s.g, tint.g, d.g), mixc(s.b, tint.b, d.b), 255});
    }
}

// Overwrites the pixels, alpha included, with no blending; the rectangle is clipped to the bitmap
// first.
void FillRect(Bitmap& dst, int x0, int y0, int w, int h, Color32 c) {
  for (int y = std::max(0, y0); y < std::min(dst.height, y0 + h); ++y)
    for (int x = std::max(0, x0); x < std::min(dst.width, x0 + w); ++x) dst.Set(x, y, c);
}

int g_textFailures = 0;  // a sheet without its names is no use for checking them

// Only the first error is printed, since one bad font would repeat it for each caption. The count
// still rises with each failure, and main refuses to save the sheet when it is above zero.
bool Render(const std::string& font, int size, const std::string& text, Bitmap& t) {
  std::string error;
  if (zeve::FontRaster::RenderFile(font, size, 0, zeve::TextAlignment::Center, text, t, &error)) return true;
  if (g_textFailures++ == 0) std::fprintf(stderr, "catalogue_sheet: cannot draw text: %s\n", error.c_str());
  return false;
}

// A line too wide for maxWidth shrinks a little, then breaks at its middle space into two lines,
// so long names stay readable.
// Returns the height drawn.
int DrawText(Bitmap& dst, const std::string& font, int size, const std::string& text, int cx, int y, Color32 c,
             int maxWidth) {
  Bitmap t;
  if (text.empty() || !Render(font, size, text, t)) return 0;
  const int smallest = std::max(9, size * 4 / 5);
  if (t.width > maxWidth && size > smallest) return DrawText(dst, font, size - 1, text, cx, y, c, maxWidth);
  // A text that already has a line break is not broken again.
  if (t.width > maxWidth && text.find('\n') == std::string::npos) {
    // Distance in bytes from the middle of the text. Subtracting the smaller from the larger keeps
    // the unsigned result from wrapping.
    const auto off = [&](size_t i) { return i > text.size() / 2 ? i - text.size() / 2 : text.size() / 2 - i; };
    size_t best = std::string::npos;
    // "Grilled Cheese Toast" has 20 bytes and spaces at 7 and 14, which are 3 and 4 away from 10,
    // so it breaks after "Grilled". On a tie the earlier space stays. Without any space the text
    // is drawn too wide, on one line.
    for (size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1))
      if (best == std::string::npos || off(i) < off(best)) best = i;
    if (best != std::string::npos) {
      std::string two = text;
      two[best] = '\n';
      if (!Render(font, size, two, t)) return 0;
    }
  }
  Blend(dst, t, cx - t.width / 2, y, c);
  return t.height;
}

void DrawHeading(Bitmap& dst, const std::string& font, const std::string& text, int x, int y) {
  Bitmap t;
  if (Render(font, 22, text, t)) Blend(dst, t, x, y, {107, 69, 50, 255});
}

void DrawSprite(Bitmap& dst, const zeve::Sprite* sprite, int x, int y, int box) {
  if (!sprite) {
    FillRect(dst, x, y, box, box, {230, 120, 120, 255});  // a missing picture shows red
    return;
  }
  // One factor for both sides keeps the proportions: a 32 by 16 sprite in a box of 64 is drawn 64
  // by 32, centred with 16 pixels above and below.
  float k = box / std::max(sprite->width(), sprite->height());
  // A very thin sprite still gets at least one pixel on its short side.
  int w = std::max(1, static_cast<int>(sprite->width() * k)), h = std::max(1, static_cast<int>(sprite->height() * k));
  Bitmap b;
  if (Bitmap::FromSvg(sprite->bytes(), w, h, b)) Blend(dst, b, x + (box - w) / 2, y + (box - h) / 2);
}

// Builds the sections in the order they are drawn, reading the loaded assets and the current
// language.
std::vector<Section> Collect() {
  std::vector<Section> sections;
  Section dishes{sheet::Title("Dishes"), {}};
  for (MenuData* d : zeve::AssetDatabase::All<MenuData>()) {
    const CookingStationDataSO* st = d->cookingStationDataSo.get();
    // A dish without a station gets an empty note, which DrawText skips.
    std::string note = st ? st->furnitureName.ToString() + " " + std::to_string(st->GetUnlockMenuLevel(d)) : "";
    dishes.tiles.push_back({d->foodSprite, d->menuName.ToString(), note});
  }
  Section raw{sheet::Title("Ingredients"), {}};
  // An ingredient that is both infinite and valuable shows only the infinity sign, as that is
  // tested first.
  for (IngredientData* i : zeve::AssetDatabase::All<IngredientData>())
    raw.tiles.push_back({i->ingredientSprite, i->ingredientName.ToString(),
                         i->isInfiniteIngredient ? "∞" : i->isValuable ? "★" : ""});
  // Processed ingredients follow the raw ones in the same section, with an arrow pointing back to
  // what they are made from.
  for (ProcessedIngredientData* p : zeve::AssetDatabase::All<ProcessedIngredientData>()) {
    const BaseIngredientData* base = p->baseIngredientData.get();
    raw.tiles.push_back({p->ingredientSprite, p->ingredientName.ToString(), base ? "← " + base->ingredientName.ToString() : ""});
  }
  Section stations{sheet::Title("Stations"), {}};
  auto addLooks = [&](BaseStationInCookingZone* s) {
    const auto* counter = s->furnitureBaseSo.get();
    size_t looks = counter ? counter->furnitureSpriteList.size() : 0;
    // Runs at least once, so a station with no counter or no sprites still gets a tile; its null
    // sprite shows as a red box.
    for (size_t k = 0; k < std::max<size_t>(looks, 1); ++k) {
      // The first look counts from level 1, look k from entry k - 1 of upgradeKitchen: with
      // entries 5 and 10, three looks read "Lv 1+", "Lv 5+" and "Lv 10+". A look without an entry
      // reads "Lv 0+".
      int from = k == 0 ? 1 : (k - 1 < s->upgradeKitchen.size() ? s->upgradeKitchen[k - 1] : 0);
      stations.tiles.push_back({k < looks ? counter->furnitureSpriteList[k] : nullptr, s->furnitureName.ToString(),
                                "Lv " + std::to_string(from) + "+"});
    }
  };
  for (auto* s : zeve::AssetDatabase::All<CookingStationDataSO>()) addLooks(s);
  for (auto* s : zeve::AssetDatabase::All<ProcessedStationDataSO>()) addLooks(s);
  sections.push_back(std::move(dishes));
  sections.push_back(std::move(raw));
  sections.push_back(std::move(stations));
  for (Section& s : sheet::CollectFurniture()) sections.push_back(std::move(s));
  return sections;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, lang = "en";
  fs::path data = fs::path(ZEVE_SOURCE_DIR) / "Data";
  CLI::App app{"Draws a contact sheet of the catalogue's art with its names in one language.", "catalogue_sheet"};
  app.add_option("--out", out, "the sheet to write")->type_name("FILE.png")->required();
  app.add_option("--lang", lang, "the language of the names")->type_name("CODE");
  app.add_option("--data", data, "the Data/ folder (default: the source tree's)")->type_name("DIR");
  if (std::optional<int> rc = zeve::HandleCommandLine(app, argc, argv)) return *rc;
  // Made absolute because a bare "Data" has no parent path to take the resource root from.
  data = fs::absolute(data).lexically_normal();
  // "/x/Data/" has an empty file name and its parent is "/x/Data"; without this step the resource
  // root would become the Data folder itself.
  if (data.filename().empty()) data = data.parent_path();
  zeve::Paths::SetResourceRoot(data.parent_path());
  // Switching language stores the choice; keep that away from the player's preferences.
  zeve::Paths::SetSaveDir(fs::temp_directory_path() / "zeve_catalogue_sheet");
  // The tables must be loaded before SetLanguage, and the language set before Collect, which
  // copies the names into the tiles.
  zeve::Localization::LoadFrom(data / "Localization");
  zeve::AssetDatabase::LoadFrom(data / "Assets");
  // A false return is an error only when the wanted language is not already the current one.
  if (!zeve::Localization::SetLanguage(lang) && lang != zeve::Localization::CurrentLanguageCode()) {
    std::fprintf(stderr, "catalogue_sheet: no language table \"%s\"\n", lang.c_str());
    return 1;
  }

  std::vector<Section> sections = Collect();
  int height = kMargin;
  // Rows are rounded up: 23 tiles need (23 + 9) / 10 = 3 rows, so the section takes 34 + 3 * 134 +
  // 8 = 444 pixels. The drawing loop below advances y by the same sum; change both together or the
  // last sections run off the sheet.
  for (const Section& s : sections) height += kHeading + ((static_cast<int>(s.tiles.size()) + kColumns - 1) / kColumns) * kCellH + 8;
  Bitmap sheet;
  sheet.Resize(kMargin * 2 + kColumns * kCellW, height + kMargin, {251, 244, 232, 255});
  const std::string font = FontFor();
  int y = kMargin;
  for (const Section& s : sections) {
    DrawHeading(sheet, font, s.title + " (" + std::to_string(s.tiles.size()) + ")", kMargin + 4, y);  // the cards' left edge
    y += kHeading;
    for (size_t i = 0; i < s.tiles.size(); ++i) {
      // Tile 23 goes to column 3 of row 2, counted from zero.
      int cx = kMargin + static_cast<int>(i % kColumns) * kCellW, cy = y + static_cast<int>(i / kColumns) * kCellH;
      FillRect(sheet, cx + 4, cy, kCellW - 8, kCellH - 6, {255, 252, 246, 255});
      DrawSprite(sheet, s.tiles[i].sprite, cx + (kCellW - kIcon) / 2, cy + 4, kIcon);
      int label = DrawText(sheet, font, 15, s.tiles[i].label, cx + kCellW / 2, cy + kIcon + 8, {59, 36, 24, 255}, kCellW - 10);
      // The note starts at least 20 pixels below the top of the name, so notes line up across a
      // row of short names and move down only under a taller one.
      DrawText(sheet, font, 11, s.tiles[i].note, cx + kCellW / 2, cy + kIcon + 8 + std::max(label, 20) + 2,
               {150, 110, 80, 255}, kCellW - 10);
    }
    y += ((static_cast<int>(s.tiles.size()) + kColumns - 1) / kColumns) * kCellH + 8;
  }
  // Comes after the last text, as DrawText needs the fonts until then.
  zeve::FontRaster::CloseAll();
  std::string error;
  if (g_textFailures > 0) {
    std::fprintf(stderr, "catalogue_sheet: %d texts could not be drawn\n", g_textFailures);
    return 1;
  }
  if (!sheet.SavePng(out, &error)) {
    std::fprintf(stderr, "catalogue_sheet: %s\n", error.c_str());
    return 1;
  }
  std::printf("catalogue_sheet: %s (%s)\n", out.c_str(), lang.c_str());
  return 0;
}

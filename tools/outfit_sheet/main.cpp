// outfit_sheet: draws ten hiring candidates, as the employee manager offers them with a seed,
// dressed in their outfits and colours, onto one PNG for looking at the outfit art.
//
//   outfit_sheet [--seed N] [--lang CODE] [--font FILE.ttf] [--count N] [--out FILE.png]
//                [--own-all yes] [--zoom N [--frame Walk_0] [--every-hair yes]]
//
// --every-hair yes draws the first candidate bare-headed once in every hair style, to see each
// hair's parts in front of and behind the head.
// With --zoom the sheet is only the idle figures at N times their size, side by side, for
// looking at edges and colours up close.
// Candidates wear only owned parts; --own-all yes owns every part first, to see all the art.
// Run from the repository root (or pass --root). Each card shows the idle frame large, the
// walk frames small, the name, the look indices and colours, and the attributes. The look
// catalogue, the candidate asset and the localisation come from Data/ as the game reads them.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/CommandLine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/FontRaster.h"
#include "Engine/Render/RecolorPalette.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Scripts/Character/Employee/EmployeeManager.h"

using namespace zeve;
using namespace Tessarets::EmployeeData;

namespace {

constexpr Color32 kPaper{0xf6, 0xed, 0xdc, 255};
constexpr Color32 kCard{0xff, 0xfa, 0xf0, 255};
constexpr Color32 kEdge{0xd9, 0xc4, 0xa5, 255};
constexpr Color32 kInk{0x5b, 0x3f, 0x32, 255};
constexpr Color32 kFaint{0x9a, 0x80, 0x6c, 255};
constexpr int kCardW = 300, kCardH = 440, kGap = 16;
constexpr int kBig = 3;  // the idle frame at three times its size

// Draws src over dst at (x, y), tinted when tint is given (white pictures such as text).
void Over(Bitmap& dst, const Bitmap& src, int x0, int y0, const Color32* tint = nullptr) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      int dx = x0 + x, dy = y0 + y;
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      Color32 s = src.At(x, y);
      if (tint) s = {tint->r, tint->g, tint->b, s.a};
      if (s.a == 0) continue;
      Color32 d = dst.At(dx, dy);
      float a = s.a / 255.0f;
      auto mixc = [a](std::uint8_t sc, std::uint8_t dc) { return static_cast<std::uint8_t>(sc * a + dc * (1 - a) + 0.5f); };
      dst.Set(dx, dy, {mixc(s.r, d.r), mixc(s.g, d.g), mixc(s.b, d.b), 255});
    }
}

void Fill(Bitmap& dst, int x0, int y0, int w, int h, Color32 c) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (x >= 0 && y >= 0 && x < dst.width && y < dst.height) dst.Set(x, y, c);
}

struct Sheet {
  const EmployeeAppearanceSO& looks;
  std::string font;

  // The palette a layer is drawn in, as a world figure draws it; empty for the own colours.
  RecolorPalette PaletteOf(BodyPart part, const ::EmployeeData& e) const {
    const EmployeeOutfitMaterialSO* m = looks.employeeOutfitMaterialSo.get();
    const RecolorMaterial* material = nullptr;
    switch (part) {
      case BodyPart::Body: break;
      case BodyPart::Cloth:
        if (m) material = m->GetOutfitWorldSpaceMaterial(looks.GetRealClothIndex(part, e.clothIndex), e.clothColorIndex);
        break;
      case BodyPart::Face:
        if (m) material = m->GetEyeWorldSpaceMaterial(looks.GetRealClothIndex(part, e.faceIndex), e.eyeColorIndex);
        break;
      case BodyPart::Hair: material = looks.GetHairMaterial(e.hairColorIndex); break;
      case BodyPart::Hat:
        if (m) material = m->GetHatWorldSpaceMaterial(looks.GetRealClothIndex(part, e.hatIndex), e.hatColorIndex);
        break;
    }
    return material ? material->palette : RecolorPalette{};
  }

  static int IndexOf(BodyPart part, const ::EmployeeData& e) {
    switch (part) {
      case BodyPart::Body: return e.bodyIndex;
      case BodyPart::Cloth: return e.clothIndex;
      case BodyPart::Face: return e.faceIndex;
      case BodyPart::Hair: return e.hairIndex;
      case BodyPart::Hat: return e.hatIndex;
    }
    return 0;
  }

  static std::string LibraryKey(const EmployeeAnimationPartData& data) {
    std::string key = data.partSpritesReference.key();
    if (key.rfind("Assets/", 0) == 0) key = key.substr(7);
    return key;
  }

  // The figure in one frame, every layer recoloured, at `scale` times the art's size.
  Bitmap Figure(const ::EmployeeData& e, const std::string& frame, int scale) const {
    Bitmap figure;
    figure.Resize(48 * scale, 96 * scale);
    // The hair behind the head goes under everything, as the back-hair layer does in the world.
    const EmployeeAnimationPartData* hair = looks.GetEmployeeAnimationPartData(BodyPart::Hair, e.hairIndex);
    if (const SpriteLibrary* library = hair ? SpriteLibrary::Load(LibraryKey(*hair)) : nullptr)
      if (const Sprite* sprite = library->GetSprite("BackHair", frame)) {
        Bitmap layer;
        std::string error;
        if (Bitmap::FromSvg(sprite->bytes(), figure.width, figure.height, layer, &error)) {
          RecolorBitmap(layer, PaletteOf(BodyPart::Hair, e));
          Over(figure, layer, 0, 0);
        }
      }
    for (BodyPart part : kAllBodyParts) {
      if (part == BodyPart::Hat && e.hatIndex == 0) continue;
      const EmployeeAnimationPartData* data = looks.GetEmployeeAnimationPartData(part, IndexOf(part, e));
      if (!data) continue;
      const SpriteLibrary* library = SpriteLibrary::Load(LibraryKey(*data));
      const Sprite* sprite = library ? library->GetSprite(std::string(ToString(part)), frame) : nullptr;
      if (!sprite) {  // what is worn on the face is not drawn from behind
        if (frame.find("Up_") == std::string::npos) Log::Error("outfit_sheet: " + data->id + " has no frame " + frame);
        continue;
      }
      Bitmap layer;
      std::string error;
      if (!Bitmap::FromSvg(sprite->bytes(), figure.width, figure.height, layer, &error)) {
        Log::Error("outfit_sheet: " + sprite->path() + ": " + error);
        continue;
      }
      RecolorBitmap(layer, PaletteOf(part, e));
      Over(figure, layer, 0, 0);
    }
    return figure;
  }

  void Text(Bitmap& dst, int x, int y, int size, const std::string& text, Color32 colour) const {
    Bitmap t;
    if (FontRaster::RenderFile(font, size, 0, TextAlignment::Left, text, t)) Over(dst, t, x, y, &colour);
  }

  void Card(Bitmap& dst, int x0, int y0, const ::EmployeeData& e, const std::vector<std::string>& attributes) const {
    Fill(dst, x0 - 1, y0 - 1, kCardW + 2, kCardH + 2, kEdge);
    Fill(dst, x0, y0, kCardW, kCardH, kCard);
    Over(dst, Figure(e, "Idle_0", kBig), x0 + 8, y0 + 6);
    const char* walks[] = {"Walk_0", "Walk_1", "Walk_2", "Walk_3"};
    for (int i = 0; i < 4; ++i) Over(dst, Figure(e, walks[i], 1), x0 + 156 + (i % 2) * 66, y0 + 14 + (i / 2) * 104);
    Over(dst, Figure(e, "Idle_1", 1), x0 + 189, y0 + 214);
    int y = y0 + 300;
    Text(dst, x0 + 12, y, 22, e.employeeName, kInk);
    y += 30;
    char look[160];
    std::snprintf(look, sizeof look, "body %d  cloth %d/%d  face %d/%d", e.bodyIndex, e.clothIndex, e.clothColorIndex,
                  e.faceIndex, e.eyeColorIndex);
    Text(dst, x0 + 12, y, 13, look, kFaint);
    y += 17;
    std::snprintf(look, sizeof look, "hair %d/%d  hat %d/%d", e.hairIndex, e.hairColorIndex, e.hatIndex,
                  e.hatColorIndex);
    Text(dst, x0 + 12, y, 13, look, kFaint);
    y += 22;
    for (const std::string& a : attributes) {
      Text(dst, x0 + 12, y, 15, "- " + a, kInk);
      y += 20;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  int seed = 1, count = 10, zoom = 0;
  std::string out = "outfit_sheet.png", root = std::filesystem::current_path().string(), lang = "en", ownAll = "no", everyHair = "no",
              font = FontRaster::DefaultFontPath(), frame = "Idle_0";
  CLI::App app{"Draws hiring candidates in their outfits and colours onto one PNG.", "outfit_sheet"};
  app.add_option("--seed", seed, "the candidates' seed")->type_name("N");
  app.add_option("--count", count, "how many candidates")->type_name("N")->check(CLI::PositiveNumber);
  app.add_option("--out", out, "the sheet to write")->type_name("FILE.png");
  app.add_option("--root", root, "the repository root (default: the current folder)")->type_name("DIR");
  app.add_option("--lang", lang, "the language of the names")->type_name("CODE");
  app.add_option("--own-all", ownAll, "yes: own every part first, to see all the art")->check(CLI::IsMember({"yes", "no"}));
  app.add_option("--font", font, "the font of the texts")->type_name("FILE.ttf");
  app.add_option("--zoom", zoom, "only the idle figures, at N times their size")->type_name("N")->check(CLI::NonNegativeNumber);
  app.add_option("--frame", frame, "with --zoom: the frame drawn")->type_name("NAME");
  app.add_option("--every-hair", everyHair, "with --zoom, yes: the first candidate in every hair style")
      ->check(CLI::IsMember({"yes", "no"}));
  if (std::optional<int> rc = HandleCommandLine(app, argc, argv)) return *rc;
  Paths::SetResourceRoot(root);

  Runtime::Reset();
  if (AssetDatabase::LoadAll() != 0) std::fprintf(stderr, "outfit_sheet: the data assets reported problems\n");
  Localization::LoadAll();
  if (!Localization::SetLanguage(lang)) std::fprintf(stderr, "outfit_sheet: no language %s, showing en\n", lang.c_str());

  EmployeeAppearanceSO* looks = AssetDatabase::Find<EmployeeAppearanceSO>("EmployeeAppearance");
  NewEmployEmployeeData* candidate = AssetDatabase::Find<NewEmployEmployeeData>("NewEmployEmployeeData");
  if (!looks || !candidate) {
    std::fprintf(stderr, "outfit_sheet: Data/ has no EmployeeAppearance or NewEmployEmployeeData asset\n");
    return 1;
  }
  if (ownAll == "yes")
    for (EmployeeAnimationPartData* part : AssetDatabase::All<EmployeeAnimationPartData>()) part->isUnlock = true;
  Scene& scene = SceneManager::CreateScene("OutfitSheet");
  auto& manager = scene.CreateGameObject("EmployeeManager").AddComponent<EmployeeManager>();
  manager.employeeAppearanceSo = looks;
  manager.newEmployEmployeeData = candidate;

  Sheet sheet{*looks, font};
  int hairs = 0;
  while (looks->GetEmployeeAnimationPartData(BodyPart::Hair, hairs)) ++hairs;
  if (zoom > 0 && everyHair == "yes") count = hairs;
  const int columns = std::min(count, 5), rows = (count + columns - 1) / columns;
  Bitmap page;
  if (zoom > 0)
    page.Resize(count * 48 * zoom, 96 * zoom, kCard);
  else
    page.Resize(kGap + columns * (kCardW + kGap), kGap + rows * (kCardH + kGap), kPaper);
  Random::Seed(static_cast<std::uint64_t>(seed));
  std::set<std::string> shown;  // a sheet of look-alikes is read by name: no name twice
  for (int i = 0; i < count; ++i) {
    if (everyHair == "yes" && zoom > 0 && i > 0) {
      ::EmployeeData e = candidate->employEmployee;
      e.hairIndex = i;
      e.hatIndex = 0;
      Over(page, sheet.Figure(e, frame, zoom), i * 48 * zoom, 0);
      continue;
    }
    manager.AddNewEmployEmployee();
    for (int tries = 0; tries < 64 && shown.count(candidate->employEmployee.employeeName); ++tries)
      manager.ResetEmployEmployeeName();
    shown.insert(candidate->employEmployee.employeeName);
    if (everyHair == "yes" && zoom > 0) {  // bare-headed, so the whole hair shows
      candidate->employEmployee.hairIndex = 0;
      candidate->employEmployee.hatIndex = 0;
    }
    const ::EmployeeData& e = candidate->employEmployee;
    std::vector<std::string> attributes = candidate->GetAttributeTextList();
    std::printf("%2d %-10s body %d cloth %d/%d face %d/%d hair %d/%d hat %d/%d |", i, e.employeeName.c_str(),
                e.bodyIndex, e.clothIndex, e.clothColorIndex, e.faceIndex, e.eyeColorIndex, e.hairIndex,
                e.hairColorIndex, e.hatIndex, e.hatColorIndex);
    for (const std::string& a : attributes) std::printf(" %s;", a.c_str());
    std::printf("\n");
    if (zoom > 0)
      Over(page, sheet.Figure(e, frame, zoom), i * 48 * zoom, 0);
    else
      sheet.Card(page, kGap + (i % columns) * (kCardW + kGap), kGap + (i / columns) * (kCardH + kGap), e, attributes);
  }
  std::string error;
  if (!page.SavePng(out, &error)) {
    std::fprintf(stderr, "outfit_sheet: cannot write %s: %s\n", out.c_str(), error.c_str());
    return 1;
  }
  std::printf("outfit_sheet: wrote %s (%dx%d)\n", out.c_str(), page.width, page.height);
  FontRaster::CloseAll();
  return 0;
}

// A character's name tag reads on every wall and floor style: its letters stand inside a halo
// of strong contrast that stays thick enough at the smallest zoom, whatever lies behind.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Core/Paths.h"

namespace {

// Depth first, a node before its children, and the first match wins. The result points into the
// caller's document, which must outlive it; null means no node has that name.
const nlohmann::json* FindTag(const nlohmann::json& node) {
  if (node.is_object() && node.value("name", "") == "NameTag") return &node;
  if (node.is_object() && node.contains("children"))
    for (const nlohmann::json& child : node["children"])
      if (const nlohmann::json* found = FindTag(child)) return found;
  return nullptr;
}

// Relative luminance of "#RRGGBB".
double Luminance(const std::string& hex) {
  // Takes the index of a channel's first hex digit, so 1, 3 and 5 skip the '#'. Each value is
  // scaled to 0..1 and made linear before weighting; white comes out as 1 and black as 0.
  auto channel = [&](size_t at) {
    const double c = std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(1) + 0.7152 * channel(3) + 0.0722 * channel(5);
}

TEST(NameTagLegibilityTest, EveryTagHasAThickContrastingHalo) {
  for (const char* name : {"Customer", "Employee"}) {
    SCOPED_TRACE(name);
    std::ifstream in(zeve::Paths::DataPath(std::string("Templates/Character/") + name + ".json"));
    // With exceptions off, a missing or malformed file gives a discarded value, in which FindTag
    // finds nothing, so the assertion below reports it.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json* tag = FindTag(doc);
    ASSERT_NE(tag, nullptr);
    nlohmann::json fields;
    for (const nlohmann::json& c : (*tag)["components"])
      if (c.value("type", "") == "TextRenderer") fields = c.value("fields", nlohmann::json::object());
    // Also fails when the tag has no TextRenderer, since fields is then still null.
    ASSERT_TRUE(fields.contains("fontSize"));
    const double size = fields["fontSize"].get<double>();
    const double halo = fields.value("outlineWidth", 0.0);
    const double fill = Luminance(fields.value("color", std::string("#FFFFFF")));
    const double ring = Luminance(fields.value("outlineColor", std::string("#000000")));
    EXPECT_GE(halo, 0.15 * size) << "a halo thinner than this vanishes when the café is zoomed out";
    // The 0.05 on both sides keeps the ratio finite for black: white on black gives 1.05 / 0.05 =
    // 21.
    EXPECT_GE((std::max(fill, ring) + 0.05) / (std::min(fill, ring) + 0.05), 7.0) << "letters and halo must contrast";
  }
}

}  // namespace

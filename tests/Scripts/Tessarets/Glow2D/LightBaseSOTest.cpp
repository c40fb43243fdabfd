/*
 * Checks light settings assets in both directions: JSON is loaded into AssetDatabase and applied
 * to a scene light with SetLight, and a point light asset reads a light back with SetValueToSo.
 * The first test passes one light through four kinds of asset in turn, so each check also sees
 * what earlier calls left on it. The second links the light through glow2DToSetSO before reading
 * it, then undoes the reading with ResetToDesigner.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/Glow2D/FreeformLightSO.h"
#include "Scripts/Tessarets/Glow2D/GlobalLightSO.h"
#include "Scripts/Tessarets/Glow2D/PointLightSO.h"
#include "Scripts/Tessarets/Glow2D/SpriteLightSO.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {
using namespace Tessarets::Glow2D;

class LightSettingTest : public ::testing::Test, public test::TestWorld {
 protected:
  Light2D& NewLight() {
    auto& l = world.Create("Light").AddComponent<Light2D>();
    // Starts disabled so that the later enabled() check can pass only if SetLight switched the
    // light on.
    l.SetEnabled(false);
    return l;
  }
};

TEST_F(LightSettingTest, AssetsReadFromDataAndApplyTheirKind) {
  ASSERT_EQ(AssetDatabase::LoadJson(nlohmann::json::parse(R"({"assets": [
    {"type": "PointLightSO", "name": "Lamp", "fields": {"localPosition": [1, 2], "localRotation": {"z": 90},
      "localScale": [2, 2, 1], "color": "#FFCC88", "intensity": 0.8, "pointLightInnerRadius": 0.2,
      "pointLightOuterRadius": 1.5, "pointLightInnerAngle": 40, "pointLightOuterAngle": 60, "fallOffStrength": 0.3}},
    {"type": "FreeformLightSO", "name": "Window", "fields": {"fallOff": 0.4, "fallOffStrength": 0.7,
      "shapePath": [[0, 0, 0], [1, 0, 0], [1, 1, 0]]}},
    {"type": "SpriteLightSO", "name": "Glow", "fields": {"lightSprite": null}},
    {"type": "GlobalLightSO", "name": "Sun", "fields": {"color": [0.5, 0.5, 0.5, 1], "intensity": 2}}]})")),
            0);
  Light2D& l = NewLight();
  AssetDatabase::Get<PointLightSO>("Lamp")->SetLight(&l);
  EXPECT_EQ(l.lightType, LightType::Point);
  EXPECT_TRUE(l.enabled());
  EXPECT_EQ(l.transform().localPosition, (Vector3{1, 2, 0}));
  EXPECT_NEAR(l.transform().localRotationZ, 90, 1e-3);
  EXPECT_EQ(l.transform().localScale, (Vector3{2, 2, 1}));
  EXPECT_FLOAT_EQ(l.intensity, 0.8f);
  EXPECT_FLOAT_EQ(l.pointLightOuterRadius, 1.5f);
  EXPECT_FLOAT_EQ(l.pointLightInnerAngle, 40);
  EXPECT_FLOAT_EQ(l.falloffIntensity, 0.3f);

  AssetDatabase::Get<FreeformLightSO>("Window")->SetLight(&l);
  EXPECT_EQ(l.lightType, LightType::Freeform);
  EXPECT_FLOAT_EQ(l.shapeLightFalloffSize, 0.4f);
  EXPECT_EQ(l.shapePath.size(), 3u);
  EXPECT_EQ(l.transform().localPosition, (Vector3{0, 0, 0}));  // the base fields apply too

  // Set by hand to a kind other than the Freeform just applied, so a type written by the global
  // asset would show up as a change from Point.
  l.lightType = LightType::Point;
  AssetDatabase::Get<GlobalLightSO>("Sun")->SetLight(&l);
  EXPECT_EQ(l.lightType, LightType::Point);  // the global kind sets only the common fields
  EXPECT_FLOAT_EQ(l.intensity, 2);
  AssetDatabase::Get<SpriteLightSO>("Glow")->SetLight(&l);
  EXPECT_EQ(l.lightType, LightType::Sprite);
  AssetDatabase::Get<SpriteLightSO>("Glow")->SetLight(nullptr);  // harmless
}

TEST_F(LightSettingTest, CaptureReadsTheSceneLightBack) {
  // With no fields given, the asset keeps its class defaults; the checks against 1 below rely on
  // that.
  AssetDatabase::LoadJson(nlohmann::json::parse(R"({"type": "PointLightSO", "name": "Lamp", "fields": {}})"));
  auto* so = AssetDatabase::Get<PointLightSO>("Lamp");
  so->SetValueToSo();  // no light to read: unchanged
  EXPECT_FLOAT_EQ(so->pointLightOuterRadius, 1);
  Light2D& l = NewLight();
  // The z of 9 is there to be dropped: the asset stores a Vector2, so {3, 4, 9} must come back as
  // {3, 4}.
  l.transform().localPosition = {3, 4, 9};
  l.transform().localRotationZ = -30;
  l.color = {0.2f, 0.4f, 0.6f, 1};
  l.intensity = 3;
  l.pointLightOuterRadius = 7;
  l.falloffIntensity = 0.9f;
  so->glow2DToSetSO = &l;
  so->SetValueToSo();
  EXPECT_EQ(so->localPosition, (Vector2{3, 4}));
  EXPECT_NEAR(ZDegrees(so->localRotation), -30, 1e-3);
  EXPECT_EQ(so->GetColor(), l.color);
  EXPECT_FLOAT_EQ(so->GetIntensity(), 3);
  EXPECT_FLOAT_EQ(so->pointLightOuterRadius, 7);
  EXPECT_FLOAT_EQ(so->fallOffStrength, 0.9f);
  // Goes back to the loaded state, so the captured intensity of 3 becomes 1 again.
  EXPECT_TRUE(AssetDatabase::ResetToDesigner(*so));
  EXPECT_FLOAT_EQ(so->GetIntensity(), 1);
}

}  // namespace
}  // namespace zeve

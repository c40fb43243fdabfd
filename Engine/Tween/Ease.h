#pragma once
// Easing curves for tweens: t in 0..1 to eased progress (OutBack overshoots past 1; OutBounce
// touches 1 three times before it settles there).
#include "Engine/Core/JsonMacros.h"

namespace zeve {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack, OutBounce, OutCirc };

NLOHMANN_JSON_SERIALIZE_ENUM(Ease, {{Ease::Linear, "Linear"},
                                    {Ease::InSine, "InSine"},
                                    {Ease::OutSine, "OutSine"},
                                    {Ease::InOutSine, "InOutSine"},
                                    {Ease::InQuad, "InQuad"},
                                    {Ease::OutQuad, "OutQuad"},
                                    {Ease::InOutQuad, "InOutQuad"},
                                    {Ease::InCubic, "InCubic"},
                                    {Ease::OutCubic, "OutCubic"},
                                    {Ease::InOutCubic, "InOutCubic"},
                                    {Ease::InBack, "InBack"},
                                    {Ease::OutBack, "OutBack"},
                                    {Ease::OutBounce, "OutBounce"},
                                    {Ease::OutCirc, "OutCirc"}})

// The ease a tween gets when none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace zeve

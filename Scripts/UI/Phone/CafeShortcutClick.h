#pragma once
// A click on a café prop that opens a phone app (a fridge's storage, the radio's radio app).
#include "Engine/Core/Component.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

class UIPhone;

// Nothing while the tutorial runs or a friend's café is visited. Otherwise the phone opens the app,
// the fridge's click sound plays (heard whether the prop is on screen or not), the prop squashes,
// and a click achievement is raised for `kind` (the prop's own piece's kind when null).
void AnswerCafeShortcutClick(zeve::Behaviour& prop, void (UIPhone::*openApp)(),
                             const Tessarets::FurnitureData::FurnitureBaseSO* kind = nullptr);

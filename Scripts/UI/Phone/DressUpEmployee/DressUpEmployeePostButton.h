#pragma once
// An entry of the part-timer dress-up app's list: the own app's entry, owned by that app.
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeeButton.h"

class DressUpEmployeePostButton : public DressUpEmployeeButton {};

#pragma once
// The kitchen's manager in the world scene; it holds nothing yet.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class KitchenManager : public Singleton<KitchenManager> {};

#pragma once
// The phone shell. Only the visit flag world clicks read so far.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class UIPhone : public Singleton<UIPhone> {
 public:
  bool isVisitZeve = false;  // a friend's café is shown

  // True while a friend's café is visited (false without a phone).
  static bool IsVisitZeve() { return Instance && Instance->isVisitZeve; }
};

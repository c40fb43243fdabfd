#pragma once
// A stream viewer's chat record, as far as reviews read it: who wrote it, where, and the look
// and dish the viewer chose. The chat sources fill in the rest when they arrive.
#include <string>

class CharacterDataSO;
class MenuData;

struct ChatMessageLab {
  std::string username;
  std::string message;
  std::string platform;
  CharacterDataSO* characterData = nullptr;
  MenuData* menuData = nullptr;
};

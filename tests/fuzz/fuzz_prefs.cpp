// The preferences file: any bytes give stored values or defaults, never a crash or a value
// outside its type.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Engine/Prefs/Prefs.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace zeve;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = fuzz::Folder() / "prefs.json";
  fuzz::ClearFolder();
  fuzz::WriteInput(file, data, size);
  Prefs::SetFile(file);
  Prefs::Reload();
  for (const char* key : {"Slot", "a", "uiScale", "Language", "", "isLeftSideUI"}) {
    if (!Prefs::HasKey(key)) continue;
    Prefs::GetInt(key, 7);
    if (!std::isfinite(Prefs::GetFloat(key, 1.0f))) {
      // Only a stored infinity may read as one; nothing parses to it from JSON text.
      __builtin_trap();
    }
    Prefs::GetString(key, "x");
  }
  Prefs::SetInt("Slot", 1);  // the store still works after whatever was read
  Prefs::Reload();
  if (Prefs::GetInt("Slot", 0) != 1) __builtin_trap();
  return 0;
}

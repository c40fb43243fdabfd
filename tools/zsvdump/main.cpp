// zsvdump: prints a save file as JSON, to inspect a save. Never writes anything.
//
//   zsvdump [--data-dir D] [--password P | --password-file F] [--keys] <slot | file>
//
// A slot number names SaveFile_<slot>.zsv in the save folder. The password is the game's
// setting: the SaveSystem's encryptionPassword in the world scene, else its default.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Paths.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Save/SaveSystem.h"

namespace {

constexpr const char* kUsage =
    "usage: zsvdump [--data-dir D] [--password P | --password-file F] [--keys] <slot | file>\n"
    "  prints the save file's keys with their types and values as JSON\n"
    "  --keys          print only the keys, one a line, in the file's order\n"
    "  --data-dir D    the save folder (default: ZEVE_DATA_DIR or $XDG_DATA_HOME/zeve)\n"
    "  --password P    the file's password (default: the game's encryptionPassword setting)\n";

// The designer's password setting from the world scene, if any scene sets one.
std::string PasswordSetting() {
  for (const char* scene : {"Scenes/MainScene.json", "Scenes/World.json"}) {
    std::string bytes;
    if (!zeve::ReadFileBytes(zeve::Paths::DataPath(scene), bytes)) continue;
    nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_discarded()) continue;
    std::string found;
    auto visit = [&](auto&& self, const nlohmann::json& j) -> void {
      if (!found.empty()) return;
      if (j.is_object()) {
        if (j.value("type", std::string()) == "SaveSystem" && j.contains("fields") && j["fields"].is_object()) {
          const auto& f = j["fields"];
          if (f.contains("encryptionPassword") && f["encryptionPassword"].is_string()) found = f["encryptionPassword"];
        }
        for (const auto& [k, v] : j.items()) self(self, v);
      } else if (j.is_array()) {
        for (const auto& v : j) self(self, v);
      }
    };
    visit(visit, doc);
    if (!found.empty()) return found;
  }
  return Save::SaveSystem::kDefaultEncryptionPassword;
}

bool IsSlotNumber(const std::string& s) {
  return !s.empty() && s.size() < 4 && s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  zeve::Paths::SetExecutablePath(argv[0]);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string password, target;
  bool havePassword = false, keysOnly = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto next = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--keys") {
      keysOnly = true;
    } else if (a == "--data-dir") {
      const std::string* v = next();
      if (!v) return std::fputs(kUsage, stderr), 2;
      zeve::Paths::SetSaveDir(*v);
    } else if (a == "--password") {
      const std::string* v = next();
      if (!v) return std::fputs(kUsage, stderr), 2;
      password = *v;
      havePassword = true;
    } else if (a == "--password-file") {
      const std::string* v = next();
      if (!v || !zeve::ReadFileBytes(*v, password)) return std::fprintf(stderr, "zsvdump: cannot read the password file\n"), 2;
      while (!password.empty() && (password.back() == '\n' || password.back() == '\r')) password.pop_back();
      havePassword = true;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "zsvdump: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    } else if (target.empty()) {
      target = a;
    } else {
      return std::fputs(kUsage, stderr), 2;
    }
  }
  if (target.empty()) return std::fputs(kUsage, stderr), 2;
  if (!havePassword) password = PasswordSetting();
  if (IsSlotNumber(target)) {
    target = Save::SaveSystem::GetSaveFileName(std::stoi(target));
  } else {
    target = std::filesystem::absolute(target).string();
  }

  zeve::zsv::SaveSettings file(target, password);
  // The game reads a plain file only as its upload copy; for inspection, either kind will do.
  if (zeve::ZSV::CheckFile(file).plain) file.encrypt = false;
  try {
    zeve::zsv::Json doc = zeve::ZSV::ReadDocument(file);
    if (keysOnly) {
      for (const auto& [key, entry] : doc.items()) std::cout << key << '\n';
    } else {
      std::cout << doc.dump(2, ' ', false, zeve::zsv::Json::error_handler_t::replace) << '\n';
    }
  } catch (const zeve::zsv::SaveError& e) {
    std::fprintf(stderr, "zsvdump: %s\n", e.what());
    return 1;
  }
  return 0;
}

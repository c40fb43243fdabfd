// zsvdump: prints a save file as JSON, to inspect a save. Never writes anything.
//
//   zsvdump [--data-dir D] [--password P | --password-file F] [--keys] <slot | file>
//
// A slot number names SaveFile_<slot>.zsv in the save folder. The password is the game's
// setting: the SaveSystem's encryptionPassword in the world scene, else its default.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/CommandLine.h"
#include "Engine/Core/Paths.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Save/SaveSystem.h"

namespace {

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
  std::string password, passwordFile, dataDir, target;
  bool keysOnly = false;
  CLI::App app{"Prints a save file as JSON, to inspect a save. Never writes anything.", "zsvdump"};
  app.add_flag("--keys", keysOnly, "print only the keys, one a line, in the file's order");
  app.add_option("--data-dir", dataDir, "the save folder (default: ZEVE_DATA_DIR or $XDG_DATA_HOME/zeve)")->type_name("D");
  CLI::Option* passwordOption =
      app.add_option("--password", password, "the file's password (default: the game's encryptionPassword setting)")
          ->type_name("P");
  app.add_option("--password-file", passwordFile, "read the password from F")->type_name("F")->excludes(passwordOption);
  app.add_option("target", target, "a slot number (SaveFile_<slot>.zsv in the save folder) or a file")
      ->type_name("<slot | file>")
      ->required();
  if (std::optional<int> rc = zeve::HandleCommandLine(app, argc, argv)) return *rc;
  if (!dataDir.empty()) zeve::Paths::SetSaveDir(dataDir);
  bool havePassword = passwordOption->count() > 0;
  if (!passwordFile.empty()) {
    if (!zeve::ReadFileBytes(passwordFile, password)) return std::fprintf(stderr, "zsvdump: cannot read the password file\n"), 2;
    while (!password.empty() && (password.back() == '\n' || password.back() == '\r')) password.pop_back();
    havePassword = true;
  }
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

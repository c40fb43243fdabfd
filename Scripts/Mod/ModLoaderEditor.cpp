/*
 * Finds mod folders under Mods/, checks each one and turns it into a CharacterDataSO that
 * customers can be drawn from. LoadMod walks the tree and hands the sorted folders to LoadPack,
 * which mounts a folder, picks its files, reads the sprite library and optional names, and
 * registers the look. JoinCustomerLists then adds the collected looks to the shared customer sets,
 * so it has to run after loading. A pack that fails is logged and left out, and nothing of it is
 * recorded in characters or loadedCharacterNames.
 */
#include "Scripts/Mod/ModLoaderEditor.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Scripts/Character/Customer/CustomerSetSO.h"

ZEVE_REGISTER_COMPONENT(ModLoaderEditor);

namespace fs = std::filesystem;

namespace {

// Caps for what a mod folder may hold; the looks that ship with the game use a fraction of each.
constexpr int kMaxFolderDepth = 8;             // below Mods/
constexpr int kMaxWalkedEntries = 10000;       // files and folders looked at under Mods/
constexpr size_t kMaxPackEntries = 256;        // files in one .customer folder
constexpr size_t kMaxLibraryBytes = 256 << 10;
constexpr int kMaxLibraryDepth = 4;            // {"category": {"label": "picture.png"}} is 2
constexpr size_t kMaxSprites = 512;
constexpr size_t kMaxNamesBytes = 16 << 10;
constexpr int kMaxNamesDepth = 3;
constexpr size_t kMaxNames = 32;
constexpr size_t kMaxNameBytes = 64;
constexpr std::uintmax_t kMaxPictureBytes = 4 << 20;

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The length test comes first because the unsigned subtraction would wrap for a text shorter
  // than the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Only counts up, also across a reset: the sprite cache keeps its files for the process, so a
// pack's sprite paths are never reused.
struct MountSerial {
  unsigned value = 0;
};

// A .customer folder mounted while it is read; unmounted when done (its sprites keep their bytes).
class MountedPack {
 public:
  explicit MountedPack(const fs::path& folder) {
    // The first pack becomes "@mod1", the next "@mod2". The number is used up even when mounting
    // fails.
    name_ = "@mod" + std::to_string(++zeve::EngineState::Of<MountSerial>().value);
    mounted_ = zeve::Paths::Mount(name_, folder, &why_);
  }
  ~MountedPack() { zeve::Paths::Unmount(name_); }
  // A copy's destructor would unmount the name while the other object still reads through it.
  MountedPack(const MountedPack&) = delete;
  MountedPack& operator=(const MountedPack&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }
  std::string PathOf(const std::string& relative) const { return name_ + "/" + relative; }

  // Reads a JSON file of the pack within the caps; false with the reason otherwise.
  bool ReadJson(const std::string& file, size_t maxBytes, int maxDepth, nlohmann::json& out, std::string& why) const {
    fs::path real = zeve::Paths::MountedPath(PathOf(file), &why);
    if (real.empty()) return false;
    std::string bytes;
    // The byte cap applies while reading, before the parser sees anything; the depth cap applies
    // in the parser.
    if (!zeve::ReadFileBytes(real, bytes, maxBytes, &why)) return false;
    return zeve::ParseJson(bytes, out, &why, maxDepth);
  }

 private:
  std::string name_, why_;
  bool mounted_ = false;
};

// The library with its pictures named inside the pack; null with the reason when any entry is
// not a PNG of the pack within the caps, or a picture does not load.
std::unique_ptr<zeve::SpriteLibrary> ReadLibrary(const MountedPack& pack, const nlohmann::json& document,
                                                 std::string& why) {
  if (!document.is_object() || document.empty()) {
    why = "the sprite library must be {\"category\": {\"label\": \"picture.png\"}}";
    return nullptr;
  }
  // A rebuilt copy of the document whose picture names carry the mount name: in pack "@mod1",
  // "cat/a.png" becomes "@mod1/cat/a.png".
  nlohmann::json inPack = nlohmann::json::object();
  size_t sprites = 0;
  for (const auto& [category, labels] : document.items()) {
    if (!labels.is_object()) {
      why = "category '" + category + "' is not an object of label: picture";
      return nullptr;
    }
    for (const auto& [label, picture] : labels.items()) {
      // The count runs across all categories, so splitting pictures over many categories does not
      // raise the limit.
      if (++sprites > kMaxSprites) {
        why = "more than " + std::to_string(kMaxSprites) + " pictures";
        return nullptr;
      }
      // Must precede get_ref, which throws on a value that is not a string.
      if (!picture.is_string()) {
        why = category + "/" + label + " does not name a picture";
        return nullptr;
      }
      const std::string& file = picture.get_ref<const std::string&>();
      std::string reason;
      // The name is checked as text before it is joined to the mount name and looked up on disk.
      if (file.empty() || !zeve::Paths::IsConfined(file, &reason)) {
        why = category + "/" + label + " names '" + file + "', which is not a file of the mod folder" +
              (reason.empty() ? "" : ": " + reason);
        return nullptr;
      }
      if (!EndsWith(Lower(file), ".png")) {
        why = category + "/" + label + " names '" + file + "'; mod pictures are PNG files";
        return nullptr;
      }
      fs::path real = zeve::Paths::MountedPath(pack.PathOf(file), &reason);
      std::error_code ec;
      if (real.empty()) {
        why = category + "/" + label + ": " + reason;
        return nullptr;
      }
      // A size that cannot be read refuses the picture too. The shift turns the cap of 4194304
      // bytes into the 4 of the message.
      if (std::uintmax_t size = fs::file_size(real, ec); ec || size > kMaxPictureBytes) {
        why = "picture '" + file + "' is larger than " + std::to_string(kMaxPictureBytes >> 20) + " MB";
        return nullptr;
      }
      inPack[category][label] = pack.PathOf(file);
    }
  }
  auto library = std::make_unique<zeve::SpriteLibrary>();
  if (!library->Read(inPack, &why)) return nullptr;
  // Fetches every sprite now, while the pack is still mounted; its paths stop resolving once
  // LoadPack returns. One bad picture refuses the whole library.
  for (const std::string& category : library->GetCategoryNames())
    for (const std::string& label : library->GetCategoryLabelNames(category))
      if (!library->GetSprite(category, label)) {
        why = "picture " + category + "/" + label + " did not load (see the line above)";
        return nullptr;
      }
  return library;
}

// mainName and the chat names from the names text; false when it is not that form.
bool ReadNames(const nlohmann::json& document, std::string& mainName, std::vector<std::string>& names) {
  if (!document.is_object()) return false;
  auto main = document.find("mainName");
  auto list = document.find("names");
  if (main == document.end() || !main->is_string() || list == document.end() || !list->is_array()) return false;
  mainName = main->get<std::string>();
  if (mainName.empty() || mainName.size() > kMaxNameBytes || list->size() > kMaxNames) return false;
  // A bad entry further down returns false with mainName and names already changed, so callers
  // should pass temporaries, as LoadPack does.
  names.clear();
  for (const nlohmann::json& name : *list) {
    if (!name.is_string() || name.get_ref<const std::string&>().size() > kMaxNameBytes) return false;
    names.push_back(name.get<std::string>());
  }
  // The main name also works in chat. It is added after the cap check, so the result can hold 33
  // names.
  names.push_back(mainName);
  return true;
}

}  // namespace

void ModLoaderEditor::Start() {
  // Loading comes first because JoinCustomerLists walks the looks that it collects.
  LoadMod();
  JoinCustomerLists();
}

void ModLoaderEditor::LoadMod() { LoadMod(zeve::Paths::DataPath("Mods")); }

void ModLoaderEditor::LoadMod(const fs::path& modsFolder) {
  std::error_code ec;
  if (modsFolder.empty() || !fs::is_directory(modsFolder, ec)) {
    zeve::Log::Error("❌ Mods folder not found: " + modsFolder.string());
    return;
  }
  std::vector<fs::path> packs;
  int walked = 0;
  auto it = fs::recursive_directory_iterator(modsFolder, fs::directory_options::skip_permission_denied, ec);
  // Errors land in ec instead of throwing and end the walk; packs found up to then are still
  // loaded.
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (++walked > kMaxWalkedEntries) {
      zeve::Log::Error("The mods folder " + modsFolder.string() + " holds more than " +
                       std::to_string(kMaxWalkedEntries) + " entries; the rest are not read");
      break;
    }
    const fs::path& path = it->path();
    // This ending is case-sensitive, unlike those of the files inside a pack. A plain file with
    // the ending is collected too, and LoadPack refuses it with a reason.
    const bool pack = EndsWith(path.filename().string(), ".customer");
    if (pack) packs.push_back(path);
    // Links are never followed (the iterator does not), packs are read on their own, and the
    // walk goes no deeper than the cap.
    if (pack || it.depth() >= kMaxFolderDepth) it.disable_recursion_pending();
  }
  if (ec) zeve::Log::Error("The mods folder " + modsFolder.string() + " could not be read to the end: " + ec.message());
  // Listing order differs between file systems; path order keeps "the first" of duplicates stable.
  std::sort(packs.begin(), packs.end());
  for (const fs::path& pack : packs) {
    // Catches per pack, so an exception costs just that pack; unwinding also unmounts it.
    try {
      LoadPack(pack);
    } catch (const std::exception& e) {
      zeve::Log::Error("Mod " + pack.string() + ": " + e.what());
      zeve::Log::Error("❌ Failed to load AssetPack: " + pack.string());
    }
  }
  std::string done = "✅ Loaded {0} characters from mods.";
  // The total counts looks from earlier calls as well, since characters is never cleared here.
  done.replace(done.find("{0}"), 3, std::to_string(characters.size()));
  zeve::Log::Info(done);
}

void ModLoaderEditor::LoadPack(const fs::path& pack) {
  const std::string packName = pack.filename().string();
  // Only logs; each use has to return by itself.
  auto refuse = [&](const std::string& why) {
    zeve::Log::Error("Mod " + pack.string() + ": " + why);
    zeve::Log::Error("❌ Failed to load AssetPack: " + pack.string());
  };
  std::error_code ec;
  // symlink_status looks at the link itself, so a link that points to a folder is not taken for
  // one.
  fs::file_status status = fs::symlink_status(pack, ec);
  if (ec || !fs::is_directory(status)) {
    refuse(fs::is_symlink(status) ? "a mod is a folder, and links are not followed" : "a mod is a folder of files");
    return;
  }
  // Has to outlive the reading of the library and the names below, which go through the mount.
  MountedPack mounted(pack);
  if (!mounted.mounted()) {
    refuse(mounted.why());
    return;
  }

  std::vector<std::string> files;
  // Lists the top level only, and a subfolder counts as one entry. Pictures inside subfolders are
  // limited by the sprite cap instead.
  for (auto entry = fs::directory_iterator(pack, ec); !ec && entry != fs::directory_iterator(); entry.increment(ec)) {
    if (files.size() >= kMaxPackEntries) {
      refuse("more than " + std::to_string(kMaxPackEntries) + " files");
      return;
    }
    files.push_back(entry->path().filename().string());
  }
  if (ec) {
    refuse("the folder could not be listed: " + ec.message());
    return;
  }
  // Makes "the first" file independent of listing order. The order is by byte, so "B.json" comes
  // before "a.json".
  std::sort(files.begin(), files.end());
  std::string spriteSetFile, namesFile;
  for (const std::string& file : files) {
    const std::string lower = Lower(file);
    // Tested before the ".json" ending; otherwise "additionalnames.json" could be taken as the
    // sprite library. Further names files are ignored and never become the library either.
    if (lower.find("additionalnames") != std::string::npos) {
      if (namesFile.empty()) namesFile = file;
    } else if (EndsWith(lower, ".json") && spriteSetFile.empty()) {
      spriteSetFile = file;
    }
  }

  if (spriteSetFile.empty()) {
    zeve::Log::Warning("⚠️ No SpriteSetAsset found in " + packName);
    return;
  }
  // Cuts the five characters of ".json"; the rest keeps its case, so "Cat.JSON" gives "Cat".
  const std::string spriteSetName = spriteSetFile.substr(0, spriteSetFile.size() - 5);
  // Duplicates are judged by the sprite set's name, not by mainName.
  if (loadedCharacterNames.count(spriteSetName)) {
    zeve::Log::Warning("⚠️ Character '" + spriteSetName + "' already loaded. Skipping duplicate.");
    return;
  }
  nlohmann::json document;
  std::string why;
  if (!mounted.ReadJson(spriteSetFile, kMaxLibraryBytes, kMaxLibraryDepth, document, why)) {
    refuse("sprite set " + spriteSetFile + ": " + why);
    return;
  }
  std::unique_ptr<zeve::SpriteLibrary> library = ReadLibrary(mounted, document, why);
  if (!library) {
    refuse("sprite set " + spriteSetFile + ": " + why);
    return;
  }

  // Used when the names text is absent or unusable. That only warns, and the look then has no chat
  // names.
  std::string lookName = spriteSetName;
  std::vector<std::string> chatNames;
  if (namesFile.empty()) {
    zeve::Log::Warning("⚠️ No JSON file found in " + packName);
  } else {
    nlohmann::json names;
    std::string mainName;
    std::vector<std::string> list;
    if (mounted.ReadJson(namesFile, kMaxNamesBytes, kMaxNamesDepth, names, why) && ReadNames(names, mainName, list)) {
      lookName = mainName;
      chatNames = std::move(list);
    } else {
      if (!why.empty()) zeve::Log::Warning("Mod " + pack.string() + ": " + namesFile + ": " + why);
      zeve::Log::Warning("⚠️ Failed to parse JSON in " + packName);
    }
  }

  // The look's name is its identity in reviews and saves: one the game already uses is refused
  // rather than letting a mod stand in for a shipped look.
  if (zeve::AssetDatabase::FindAny(lookName)) {
    refuse("the look's name '" + lookName + "' is already taken by the game's data");
    return;
  }
  // Has the shape of a data asset entry: type, name and a fields object, with commandName as an
  // array.
  nlohmann::json item = {{"type", "CharacterDataSO"}, {"name", lookName}, {"fields", {{"commandName", chatNames}}}};
  // The cast gives null both when nothing was added and when the asset has another type, so one
  // test covers both.
  auto* look = dynamic_cast<CharacterDataSO*>(zeve::AssetDatabase::Add(item, pack.string()));
  if (!look) {
    refuse("its look could not be made (see above)");
    return;
  }
  // The look takes over the library; the local pointer is empty afterwards.
  look->SetLoadedSpriteSet(std::move(library));
  characters.emplace_back(look);
  // Recorded last, so a refused pack does not block a later one with the same sprite set name.
  loadedCharacterNames.insert(spriteSetName);
}

void ModLoaderEditor::JoinCustomerLists() {
  for (CustomerSetSO* set : zeve::AssetDatabase::All<CustomerSetSO>())
    for (const zeve::DataAssetRef<CharacterDataSO>& look : characters) {
      if (!look) continue;
      // Compares by look, so repeated calls, or looks a designer already listed, do not raise the
      // weight twice. In a set with rates 3 and 1, a mod look at rate 1 is drawn one time in five.
      const bool listed = std::any_of(set->customerList.begin(), set->customerList.end(),
                                      [&](const CustomerRate& entry) { return entry.characterData == look; });
      if (!listed) set->customerList.push_back({look, modCustomerRate});
    }
}

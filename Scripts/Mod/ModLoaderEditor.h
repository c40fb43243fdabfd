#pragma once
// Reads customer looks that players add: every "<Look>.customer" folder at any depth of the data
// folder's Mods/ holds a sprite library (the first other .json file, by name, whose file name
// without ".json" is the sprite set's name), its PNG pictures (named in the library relative to
// the folder) and optionally a text whose name contains "additionalnames":
// {"mainName": "Raccoon", "names": ["raccoon", "coon"]}. Each becomes a customer look in the data
// assets, named mainName (else the sprite set's name), whose chat names are the names then
// mainName. Loaded looks join every location's customer list at `modCustomerRate`.
//
// Mod folders are outside input: files are reached only through real folders (no symbolic
// links, no ".." or absolute picture paths), JSON is capped in size and depth and checked by
// type, pictures are PNGs capped in bytes and size. A broken mod is logged and skipped; the
// others still load.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class ModLoaderEditor : public Singleton<ModLoaderEditor> {
 public:
  float modCustomerRate = 1;  // weight of each mod look in a location's draw
  ZEVE_FIELDS(modCustomerRate)

  std::vector<zeve::DataAssetRef<CharacterDataSO>> characters;  // looks built from mods, in load order
  std::set<std::string> loadedCharacterNames;              // sprite sets already loaded

  // Loads the mods and lets their looks join the customer lists.
  void Start() override;

  // Reads Data/Mods (or the given folder). Folders are read in path order; a sprite set whose
  // name was loaded before is skipped, so a second call adds nothing.
  void LoadMod();
  void LoadMod(const std::filesystem::path& modsFolder);
  // Appends every loaded look that a location's customer list lacks to it, at modCustomerRate.
  void JoinCustomerLists();

 private:
  void LoadPack(const std::filesystem::path& pack);
};

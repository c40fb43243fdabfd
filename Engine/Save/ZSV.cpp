#include "Engine/Save/ZSV.h"

#include <algorithm>
#include <map>
#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace fs = std::filesystem;
using zsv::Json;
using zsv::SaveError;
using zsv::SaveSettings;

fs::path zsv::SaveSettings::FullPath() const {
  fs::path p(path);
  return p.is_absolute() ? p : Paths::SaveDir() / p;
}

fs::path zsv::SaveSettings::BackupPath() const {
  fs::path p = FullPath();
  p += ".bak";
  return p;
}

namespace {

struct CachedFile {
  Json document = Json::object();
  std::string salt;         // kept so rewriting the file reuses its derived key
  uint32_t iterations = 0;
  bool fromDisk = false;    // read from the file on disk, so storing may replace it freely
};

std::map<std::string, CachedFile>& Cache() {
  static std::map<std::string, CachedFile> cache;
  return cache;
}

std::string CacheKey(const SaveSettings& s) { return s.FullPath().lexically_normal().string(); }

// Reads and opens a file; a missing file gives nothing, an unreadable one throws.
std::optional<CachedFile> ReadFromDisk(const SaveSettings& s) {
  const fs::path path = s.FullPath();
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) throw SaveError("cannot open " + path.string());
  zsv::Decoded decoded = zsv::ZsvFormat::Decode(bytes, s.password);
  if (decoded.status != zsv::DecodeStatus::Ok) {
    throw SaveError(path.string() + ": " + zsv::ZsvFormat::Describe(decoded.status));
  }
  CachedFile file;
  file.fromDisk = true;
  file.salt = std::move(decoded.salt);
  file.iterations = decoded.iterations;
  file.document = Json::parse(decoded.document, nullptr, false);
  if (file.document.is_discarded() || !file.document.is_object()) {
    throw SaveError(path.string() + ": the save document is damaged");
  }
  return file;
}

// The memory copy of a file. A file that was never read (or was dropped) is empty: a save
// that follows SetNewSave-style clearing starts from nothing. File-location files are always
// read afresh.
CachedFile& Ensure(const SaveSettings& s) {
  auto& cache = Cache();
  const std::string key = CacheKey(s);
  if (s.location == zsv::Location::File) {
    std::optional<CachedFile> read = ReadFromDisk(s);
    return cache.insert_or_assign(key, read ? std::move(*read) : CachedFile{}).first->second;
  }
  return cache[key];
}

void Store(const SaveSettings& s, CachedFile& file) {
  if (!file.fromDisk && ZSV::FileExists(s)) {
    // Replacing a file we never read: if it cannot be read either, keep it aside first.
    if (ZSV::FileCheck check = ZSV::CheckFile(s); !check.readable) ZSV::KeepDamagedCopy(s, check.reason);
  }
  zsv::EncodeOptions options;
  options.encrypt = s.encrypt;
  options.password = s.password;
  options.salt = file.salt;
  options.iterations = file.iterations;
  // Names written by the player may hold broken UTF-8; replace it rather than fail the save.
  const std::string text = file.document.dump(-1, ' ', false, Json::error_handler_t::replace);
  std::string error;
  if (!WriteFileAtomic(s.FullPath(), zsv::ZsvFormat::Encode(text, options), &error)) throw SaveError(error);
  file.fromDisk = true;
}

bool CopyFileAtomic(const fs::path& from, const fs::path& to) {
  std::string bytes;
  if (!ReadFileBytes(from, bytes)) return false;
  std::string error;
  if (!WriteFileAtomic(to, bytes, &error)) throw SaveError(error);
  return true;
}

}  // namespace

const Json* ZSV::FindEntry(const std::string& key, const SaveSettings& settings) {
  const Json& doc = Ensure(settings).document;
  auto it = doc.find(key);
  return it == doc.end() ? nullptr : &*it;
}

void ZSV::PutEntry(const std::string& key, Json entry, const SaveSettings& settings) {
  CachedFile& file = Ensure(settings);
  file.document[key] = std::move(entry);
  if (settings.location == zsv::Location::File) Store(settings, file);
}

bool ZSV::KeyExists(const std::string& key, const SaveSettings& settings) { return FindEntry(key, settings) != nullptr; }

std::vector<std::string> ZSV::GetKeys(const SaveSettings& settings) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : Ensure(settings).document.items()) keys.push_back(k);
  return keys;
}

bool ZSV::DeleteKey(const std::string& key, const SaveSettings& settings) {
  CachedFile& file = Ensure(settings);
  bool erased = file.document.erase(key) > 0;
  if (erased && settings.location == zsv::Location::File) Store(settings, file);
  return erased;
}

Json ZSV::GetEntry(const std::string& key, const SaveSettings& settings) {
  const Json* entry = FindEntry(key, settings);
  return entry ? *entry : Json();
}

void ZSV::SetEntry(const std::string& key, const Json& entry, const SaveSettings& settings) { PutEntry(key, entry, settings); }

bool ZSV::FileExists(const SaveSettings& settings) {
  std::error_code ec;
  return fs::is_regular_file(settings.FullPath(), ec);
}

void ZSV::CacheFile(const SaveSettings& settings) {
  const std::string key = CacheKey(settings);
  Cache().erase(key);
  std::optional<CachedFile> read = ReadFromDisk(settings);
  Cache().emplace(key, read ? std::move(*read) : CachedFile{});
}

void ZSV::StoreCachedFile(const SaveSettings& settings) { Store(settings, Ensure(settings)); }

bool ZSV::IsCached(const SaveSettings& settings) { return Cache().count(CacheKey(settings)) > 0; }
void ZSV::RemoveCachedFile(const SaveSettings& settings) { Cache().erase(CacheKey(settings)); }
void ZSV::ClearFilesFromCache() { Cache().clear(); }

bool ZSV::CreateBackup(const SaveSettings& settings) {
  FileCheck check = CheckFile(settings);
  if (!check.exists) return false;
  if (!check.readable) {
    Log::Warning("[ZSV]Keeping the previous backup, the file is damaged: " + check.reason);
    return false;
  }
  return CopyFileAtomic(settings.FullPath(), settings.BackupPath());
}

bool ZSV::KeepDamagedCopy(const SaveSettings& settings, const std::string& reason) {
  fs::path aside = settings.FullPath();
  aside += ".damaged";
  Log::Warning("[ZSV]Keeping the unreadable file as " + aside.string() + " (" + reason + ")");
  return CopyFileAtomic(settings.FullPath(), aside);
}

bool ZSV::RestoreBackup(const SaveSettings& settings) {
  if (!BackupExists(settings)) return false;
  RemoveCachedFile(settings);
  return CopyFileAtomic(settings.BackupPath(), settings.FullPath());
}

bool ZSV::BackupExists(const SaveSettings& settings) {
  std::error_code ec;
  return fs::is_regular_file(settings.BackupPath(), ec);
}

void ZSV::DeleteBackup(const SaveSettings& settings) {
  std::error_code ec;
  fs::remove(settings.BackupPath(), ec);
}

void ZSV::DeleteFile(const SaveSettings& settings) {
  RemoveCachedFile(settings);
  std::error_code ec;
  fs::remove(settings.FullPath(), ec);
}

std::vector<std::string> ZSV::GetFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string name = it->path().filename().string();
    if (name.ends_with(".tmp")) continue;
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ZSV::LoadRawBytes(const SaveSettings& settings) {
  std::string bytes;
  if (!ReadFileBytes(settings.FullPath(), bytes)) throw SaveError("cannot open " + settings.FullPath().string());
  return bytes;
}

void ZSV::SaveRaw(const std::string& bytes, const SaveSettings& settings) {
  RemoveCachedFile(settings);
  std::string error;
  if (!WriteFileAtomic(settings.FullPath(), bytes, &error)) throw SaveError(error);
}

ZSV::FileCheck ZSV::CheckFile(const SaveSettings& settings) {
  FileCheck check;
  check.exists = FileExists(settings);
  if (!check.exists) return check;
  try {
    ReadFromDisk(settings);
    check.readable = true;
  } catch (const SaveError& e) {
    check.reason = e.what();
  }
  return check;
}

Json ZSV::ReadDocument(const SaveSettings& settings) {
  std::optional<CachedFile> read = ReadFromDisk(settings);
  if (!read) throw SaveError("no such file: " + settings.FullPath().string());
  return std::move(read->document);
}

}  // namespace zeve

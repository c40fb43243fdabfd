#include "Engine/Save/ZSV.h"

#include <algorithm>
#include <map>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace fs = std::filesystem;

std::vector<std::string_view> zsv::SplitTypes(std::string_view s) {
  std::vector<std::string_view> parts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '<') ++depth;
    if (s[i] == '>') --depth;
    if (s[i] == ',' && depth == 0) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(s.substr(start));
  return parts;
}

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

struct State {
  std::map<std::string, CachedFile> cache;  // by full path
  void Reset() { cache.clear(); }
};

std::map<std::string, CachedFile>& Cache() { return EngineState::Of<State>().cache; }

std::string CacheKey(const SaveSettings& s) { return s.FullPath().lexically_normal().string(); }

// Largest save file read; a café's save is a small fraction of this.
constexpr size_t kMaxSaveBytes = size_t{32} << 20;

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// A file that cannot be read as a save, and what its container said (Ok: not the container).
class Unreadable : public SaveError {
 public:
  Unreadable(const std::string& what, zsv::DecodeStatus status = zsv::DecodeStatus::Ok)
      : SaveError(what), status(status) {}
  zsv::DecodeStatus status;
};

// A whole number past [lo, hi] becomes the nearer limit; true when it did.
bool KeepWithin(Json& j, int64_t lo, uint64_t hi) {
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() <= hi) return false;
    j = hi;
    return true;
  }
  if (!j.is_number_integer()) return false;
  const int64_t v = j.get<int64_t>();
  if (v < lo) return j = lo, true;
  if (v > 0 && static_cast<uint64_t>(v) > hi) return j = hi, true;
  return false;
}

// Record and asset members are int at most: any whole number among them stays within int.
bool KeepMembersWithinInt(Json& j) {
  bool kept = false;
  if (j.is_object() || j.is_array()) {
    for (Json& member : j) kept |= KeepMembersWithinInt(member);
  } else {
    kept = KeepWithin(j, INT32_MIN, INT32_MAX);
  }
  return kept;
}

// Keeps every whole number of a value stored as `type` within what that type holds.
bool KeepWithinType(Json& j, std::string_view type) {
  struct Range {
    std::string_view name;
    int64_t lo;
    uint64_t hi;
  };
  static constexpr Range kRanges[] = {{"sbyte", INT8_MIN, INT8_MAX},   {"byte", 0, UINT8_MAX},
                                      {"short", INT16_MIN, INT16_MAX}, {"ushort", 0, UINT16_MAX},
                                      {"int", INT32_MIN, INT32_MAX},   {"uint", 0, UINT32_MAX}};
  for (const Range& r : kRanges)
    if (type == r.name) return KeepWithin(j, r.lo, r.hi);
  const size_t open = type.find('<');
  if (open != std::string_view::npos && type.back() == '>' && j.is_array()) {
    const std::string_view outer = type.substr(0, open);
    const auto inner = zsv::SplitTypes(type.substr(open + 1, type.size() - open - 2));
    bool kept = false;
    if (outer == "list" || outer == "array") {
      for (Json& e : j) kept |= KeepWithinType(e, inner[0]);
    } else if (outer == "map") {
      for (Json& e : j)
        if (e.is_array())
          for (size_t i = 0; i < e.size() && i < inner.size(); ++i) kept |= KeepWithinType(e[i], inner[i]);
    } else if (outer == "pair" || outer == "tuple") {
      for (size_t i = 0; i < j.size() && i < inner.size(); ++i) kept |= KeepWithinType(j[i], inner[i]);
    }
    return kept;
  }
  if (type.starts_with("record:") || type == "asset") return KeepMembersWithinInt(j);
  return false;
}

// A number too large for its field would fail the whole load over one value: it is read as the
// limit instead, with one warning naming the key (the sections then keep it within play).
void KeepNumbersWithinTheirTypes(Json& document) {
  for (auto& [key, entry] : document.items()) {
    if (!entry.is_object()) continue;
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) continue;
    if (KeepWithinType(*value, type->get_ref<const std::string&>()))
      Log::Warning("[ZSV]Key \"" + key + "\" held a number too large for its type; it is read as the limit");
  }
}

// Reads and opens a file; a missing file gives nothing, an unreadable one throws Unreadable.
std::optional<CachedFile> ReadFromDisk(const SaveSettings& s) {
  const fs::path path = s.FullPath();
  if (!Exists(path)) return std::nullopt;
  std::string bytes, why;
  if (!ReadFileBytes(path, bytes, kMaxSaveBytes, &why)) throw Unreadable(why);
  zsv::Decoded decoded = zsv::ZsvFormat::Decode(bytes, s.password, !s.encrypt);
  if (decoded.status != zsv::DecodeStatus::Ok) {
    throw Unreadable(path.string() + ": " + zsv::ZsvFormat::Describe(decoded.status), decoded.status);
  }
  CachedFile file;
  file.fromDisk = true;
  file.salt = std::move(decoded.salt);
  file.iterations = decoded.iterations;
  std::string why2;
  if (!ParseJson(decoded.document, file.document, &why2) || !file.document.is_object()) {
    throw Unreadable(path.string() + ": the save document is damaged" + (why2.empty() ? "" : " (" + why2 + ")"));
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
    if (read) KeepNumbersWithinTheirTypes(read->document);
    return cache.insert_or_assign(key, read ? std::move(*read) : CachedFile{}).first->second;
  }
  return cache[key];
}

// Writes a save file atomically. A file that is a link (to a synced copy, say) is written
// through to its target when that is a regular file inside the save folder, so the link keeps
// working; a link to anywhere else, or to no regular file, is replaced by a file of its own, and
// the log says so (once: after that it is no link).
bool WriteSaveFile(const fs::path& path, const std::string& bytes, std::string* error, int mode = -1) {
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return WriteFileAtomic(path, bytes, error, mode);
  const fs::path target = fs::canonical(path, ec);
  if (!ec && fs::is_regular_file(target, ec)) {
    const fs::path root = fs::canonical(Paths::SaveDir(), ec);
    const fs::path inside = ec ? fs::path() : target.lexically_relative(root);
    if (!inside.empty() && *inside.begin() != "..") return WriteFileAtomic(target, bytes, error, mode);
  }
  const fs::path pointsTo = fs::read_symlink(path, ec);
  if (!WriteFileAtomic(path, bytes, error, mode)) return false;
  Log::Warning("Save file " + path.string() + " was a link to " + pointsTo.string() +
               ", which is not a file inside the save folder; the link is replaced by the file itself");
  return true;
}

void Store(const SaveSettings& s, CachedFile& file) {
  if (!file.fromDisk && ZSV::FileExists(s)) {
    // Replacing a file we never read: if it cannot be read either, keep it aside first, and
    // never replace what a newer game wrote.
    if (ZSV::FileCheck check = ZSV::CheckFile(s); !check.readable) {
      if (check.newer) throw SaveError(s.FullPath().string() + " was written by a newer version of the game; not replaced");
      if (!ZSV::KeepDamagedCopy(s, check.reason))
        throw SaveError("cannot keep the unreadable " + s.FullPath().string() + " aside; not replaced");
    }
  }
  zsv::EncodeOptions options;
  options.encrypt = s.encrypt;
  options.password = s.password;
  options.salt = file.salt;
  options.iterations = file.iterations;
  // Names written by the player may hold broken UTF-8; replace it rather than fail the save.
  const std::string text = file.document.dump(-1, ' ', false, Json::error_handler_t::replace);
  std::string error;
  if (!WriteSaveFile(s.FullPath(), zsv::ZsvFormat::Encode(text, options), &error)) throw SaveError(error);
  file.fromDisk = true;
}

// Copies a regular file, keeping its permissions; false when from cannot be read.
bool CopyFileAtomic(const fs::path& from, const fs::path& to) {
  std::string bytes;
  if (!ReadFileBytes(from, bytes, kMaxSaveBytes)) return false;
  std::error_code ec;
  const fs::perms perms = fs::status(from, ec).permissions();
  const int mode = ec ? -1 : static_cast<int>(perms & fs::perms::mask);
  std::string error;
  if (!WriteSaveFile(to, bytes, &error, mode)) throw SaveError(error);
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

bool ZSV::FileExists(const SaveSettings& settings) { return Exists(settings.FullPath()); }

void ZSV::CacheFile(const SaveSettings& settings) {
  const std::string key = CacheKey(settings);
  Cache().erase(key);
  std::optional<CachedFile> read = ReadFromDisk(settings);
  if (read) KeepNumbersWithinTheirTypes(read->document);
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

bool ZSV::KeepDamagedCopy(const SaveSettings& settings, const std::string& reason, fs::path* aside) {
  fs::path kept;
  std::string error;
  if (!KeepFileAside(settings.FullPath(), "damaged", &kept, &error)) {
    Log::Error("[ZSV]Cannot keep " + settings.FullPath().string() + " aside (" + reason + "): " + error);
    return false;
  }
  Log::Warning("[ZSV]Keeping the unreadable file as " + kept.string() + " (" + reason + ")");
  if (aside) *aside = kept;
  return true;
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
  std::string bytes, why;
  if (!ReadFileBytes(settings.FullPath(), bytes, kMaxSaveBytes, &why)) throw SaveError(why);
  return bytes;
}

void ZSV::SaveRaw(const std::string& bytes, const SaveSettings& settings) {
  RemoveCachedFile(settings);
  std::string error;
  if (!WriteSaveFile(settings.FullPath(), bytes, &error)) throw SaveError(error);
}

ZSV::FileCheck ZSV::CheckFile(const SaveSettings& settings, Json* document) {
  FileCheck check;
  check.exists = FileExists(settings);
  if (!check.exists) return check;
  try {
    std::optional<CachedFile> read = ReadFromDisk(settings);
    check.readable = read.has_value();
    if (!read) check.exists = false;  // gone since
    else if (document) *document = std::move(read->document);
  } catch (const Unreadable& e) {
    check.reason = e.what();
    check.newer = e.status == zsv::DecodeStatus::UnsupportedVersion;
    check.plain = e.status == zsv::DecodeStatus::PlainNotAllowed;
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

/*
 * Keeps a table with one entry per key, which counts holds per owner and queues requests until the
 * asset is ready. Load joins an entry or makes one; a new entry's file is decoded on the worker,
 * and the result is posted to Complete on the main thread, which runs the type's second step and
 * answers the waiters in request order. Release lowers the counts and frees a ready entry with its
 * last hold. Worker jobs carry copies and a weak_ptr that is locked only in the posted task, so
 * the table stays on the main thread. LoadNow bypasses the table.
 */
#include "Engine/Assets/AssetLoader.h"

#include <cstdint>
#include <map>
#include <set>

#include "Engine/Assets/AssetKey.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/ShippedData.h"

namespace zeve {
namespace {

struct Decoded {
  AssetBox box;
  std::string error;
};

AssetBox RunWorkerStep(const AssetTypes::Decoder& decoder, const std::filesystem::path& file, std::string& error) {
  try {
    return decoder.onWorker(file, error);
  } catch (const std::exception& e) {
    error = e.what();
  }
  return {};
}

AssetBox RunMainStep(const AssetTypes::Decoder& decoder, AssetBox staged, std::string& error) {
  // An empty box passes straight through, so the worker's error text survives for the log.
  if (!decoder.onMain || !staged) return staged;
  try {
    return decoder.onMain(std::move(staged), error);
  } catch (const std::exception& e) {
    error = e.what();
  }
  return {};
}

}  // namespace

struct AssetLoader::Core {
  struct Waiter {
    Owner owner;
    Done done;
    bool cancelled = false;
  };
  struct Entry {
    // Tells this entry from a later one under the same key: if a completion releases entry 4 and
    // loads the key again, the new entry is 5 and the results of 4 no longer match.
    std::uint64_t serial = 0;
    std::type_index type = typeid(void);
    AssetTypes::Decoder decoder;
    AssetBox asset;
    bool ready = false;
    std::map<Owner, int> holds;    // requests waiting count too
    std::vector<Waiter> waiters;  // in request order
  };

  std::map<std::string, Entry, std::less<>> entries;
  std::uint64_t lastSerial = 0;

  static int Total(const Entry& e) {
    int n = 0;
    for (const auto& [owner, count] : e.holds) n += count;
    return n;
  }

  bool StillThere(const std::string& key, std::uint64_t serial) const {
    auto it = entries.find(key);
    return it != entries.end() && it->second.serial == serial;
  }

  static void FailAll(std::vector<Waiter>& waiters) {
    for (Waiter& w : waiters)
      if (w.done) w.done(AssetHandle());
  }

  void Complete(const std::string& key, std::uint64_t serial, Decoded result) {
    auto it = entries.find(key);
    if (it == entries.end() || it->second.serial != serial) return;
    Entry& e = it->second;
    // Moved to a local because a completion may erase the entry while the loop is still going
    // through the waiters.
    std::vector<Waiter> waiters = std::move(e.waiters);
    std::string error = std::move(result.error);
    AssetBox asset = std::move(result.box);
    // Nobody wants it any more: skip the main-thread step (it may be costly) and drop it.
    if (asset && Total(e) == 0) {
      entries.erase(it);
      FailAll(waiters);
      return;
    }
    asset = RunMainStep(e.decoder, std::move(asset), error);
    if (!asset) {
      Log::Error("Asset '" + key + "' (" + e.decoder.typeName + ") failed to load: " +
                 (error.empty() ? "its decoder made nothing" : error));
      ShippedData::ReportProblem("asset '" + key + "' failed to load");
      // Erased before the waiters hear of it, so a completion that loads the key again starts a
      // new load instead of joining the failed one. The holds go with the entry.
      entries.erase(it);
      FailAll(waiters);
      return;
    }
    e.asset = std::move(asset);
    e.ready = true;
    AssetHandle handle = e.asset.handle();
    // Completions may load or release; each one checks that the asset is still there.
    for (Waiter& w : waiters) {
      // An earlier completion may have dropped the asset, which would leave `handle` dangling; the
      // remaining waiters then get an empty handle.
      bool ok = !w.cancelled && StillThere(key, serial);
      if (w.done) w.done(ok ? handle : AssetHandle());
    }
  }
};

AssetLoader::AssetLoader() : core_(std::make_shared<Core>()) {}
AssetLoader::~AssetLoader() = default;

void AssetLoader::Initialize(std::function<void(bool ok)> done) {
  // Read here because Paths is not for the worker; the job gets a copy.
  std::filesystem::path root = Paths::ResourceRoot();
  worker_.Enqueue([weak = std::weak_ptr<Core>(core_), root, done = std::move(done)] {
    std::error_code ec;
    bool ok = std::filesystem::is_directory(root / "Data", ec) || std::filesystem::is_directory(root / "Assets", ec);
    MainThread::Post([weak, ok, root, done] {
      if (!weak.lock()) return;
      if (!ok) Log::Error("No Data/ or Assets/ folder under " + root.string() + "; set ZEVE_ROOT to the game's folder");
      if (done) done(ok);
    });
  });
}

void AssetLoader::Load(const std::string& key, std::type_index type, Owner owner, Done done) {
  // Takes `done` by reference, so it may only be called before `done` is moved into a waiter.
  auto fail = [&](const std::string& why) {
    Log::Error("Cannot load asset '" + key + "': " + why);
    ShippedData::ReportProblem("asset '" + key + "' cannot be loaded");
    if (done) done(AssetHandle());
  };
  std::string why;
  if (!AssetKey::IsValidKey(key, &why)) return fail(why);
  Core& c = *core_;
  if (auto it = c.entries.find(key); it != c.entries.end()) {
    Core::Entry& e = it->second;
    if (e.type != type)
      return fail("it is loaded as " + e.decoder.typeName + ", not as " + AssetTypes::NameOf(type));
    // Counted before `done` runs, so `done` may release the key at once. That can erase the entry,
    // so `e` is not touched after the call.
    e.holds[owner]++;
    if (e.ready) {
      if (done) done(e.asset.handle());
    } else {
      e.waiters.push_back({owner, std::move(done)});
    }
    return;
  }
  std::optional<AssetTypes::Decoder> decoder = AssetTypes::Find(type);
  if (!decoder) return fail(AssetTypes::NameOf(type) + " is not a registered asset type (see AssetTypes::Register)");
  Core::Entry& e = c.entries[key];
  e.serial = ++c.lastSerial;
  e.type = type;
  e.decoder = *decoder;
  e.holds[owner] = 1;
  e.waiters.push_back({owner, std::move(done)});
  // The path is resolved here on the main thread, and the job owns copies of all it needs, so it
  // never reads the entry.
  worker_.Enqueue([weak = std::weak_ptr<Core>(core_), key, serial = e.serial, file = AssetKey::Resolve(key),
                   decoder = *decoder] {
    Decoded result;
    result.box = RunWorkerStep(decoder, file, result.error);
    // Decoded holds a move-only AssetBox; the shared_ptr keeps the lambda copyable, as a
    // std::function needs. If the loader is gone by then, the result is freed with the lambda.
    MainThread::Post([weak, key, serial, result = std::make_shared<Decoded>(std::move(result))] {
      if (auto core = weak.lock()) core->Complete(key, serial, std::move(*result));
    });
  });
}

bool AssetLoader::Release(const std::string& key, Owner owner) {
  Core& c = *core_;
  auto it = c.entries.find(key);
  if (it != c.entries.end()) {
    Core::Entry& e = it->second;
    if (auto held = e.holds.find(owner); held != e.holds.end()) {
      // Searched from the back to withdraw the newest request: an owner that loaded twice and
      // releases once still gets its first completion, and its count goes from 2 to 1.
      for (auto w = e.waiters.rbegin(); w != e.waiters.rend(); ++w)
        if (w->owner == owner && !w->cancelled) {
          w->cancelled = true;
          break;
        }
      if (--held->second == 0) e.holds.erase(held);
      // An entry still loading stays even with no holds: Complete must find it to answer its
      // waiters, and a new Load before then can join the decode under way.
      if (e.ready && e.holds.empty()) c.entries.erase(it);
      return true;
    }
  }
  Log::Warning("Asset '" + key + "' released by an owner that does not hold it; release once per load");
  return false;
}

void AssetLoader::ReleaseAll(Owner owner) {
  // Collected first because Release may erase entries, which would break a loop over the table
  // itself.
  std::vector<std::pair<std::string, int>> held;
  for (const auto& [key, e] : core_->entries)
    if (auto h = e.holds.find(owner); h != e.holds.end()) held.emplace_back(key, h->second);
  for (const auto& [key, count] : held)
    for (int i = 0; i < count; ++i) Release(key, owner);
}

// Gathers the owners before releasing, for the same reason. Entries still loading remain until
// their results arrive.
void AssetLoader::ReleaseEverything() {
  std::set<Owner> owners;
  for (const auto& [key, e] : core_->entries)
    for (const auto& [owner, count] : e.holds) owners.insert(owner);
  for (Owner owner : owners) ReleaseAll(owner);
}

AssetHandle AssetLoader::Find(const std::string& key) const {
  auto it = core_->entries.find(key);
  return it != core_->entries.end() && it->second.ready ? it->second.asset.handle() : AssetHandle();
}

// Includes the holds of requests still waiting, so it can be above zero while Find returns
// nothing.
int AssetLoader::HoldCount(const std::string& key) const {
  auto it = core_->entries.find(key);
  return it == core_->entries.end() ? 0 : Core::Total(it->second);
}

int AssetLoader::HoldCount(const std::string& key, Owner owner) const {
  auto it = core_->entries.find(key);
  if (it == core_->entries.end()) return 0;
  auto h = it->second.holds.find(owner);
  return h == it->second.holds.end() ? 0 : h->second;
}

// Stays true after the last hold is withdrawn, until Complete removes the entry.
bool AssetLoader::IsLoading(const std::string& key) const {
  auto it = core_->entries.find(key);
  return it != core_->entries.end() && !it->second.ready;
}

size_t AssetLoader::ResidentCount() const {
  size_t n = 0;
  for (const auto& [key, e] : core_->entries) n += e.ready ? 1 : 0;
  return n;
}

std::vector<std::filesystem::path> AssetLoader::Locations(std::string_view key) {
  std::filesystem::path file = AssetKey::Resolve(key);
  // With an error_code the file check reports trouble as false instead of throwing.
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return {};
  return {file};
}

// Runs both steps on the calling thread and neither looks in the table nor takes a hold, so each
// call decodes the file afresh and the caller owns the result.
AssetBox AssetLoader::LoadNow(std::string_view key, std::type_index type, std::string& error) {
  if (!AssetKey::IsValidKey(key, &error)) return {};
  std::optional<AssetTypes::Decoder> decoder = AssetTypes::Find(type);
  if (!decoder) {
    error = AssetTypes::NameOf(type) + " is not a registered asset type";
    return {};
  }
  AssetBox box = RunWorkerStep(*decoder, AssetKey::Resolve(key), error);
  box = RunMainStep(*decoder, std::move(box), error);
  if (!box && error.empty()) error = "its decoder made nothing";
  return box;
}

void AssetLoader::WaitIdle() { worker_.WaitIdle(); }

}  // namespace zeve

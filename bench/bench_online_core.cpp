// The online service's two hot reads and writes on SQLite, in memory and on a file: the newest
// 198 messages of a 10,000-message conversation, and one send between friends. Goal: each 2 ms
// or less.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "Online/Core/Crypto.h"
#include "Online/Core/OnlineCore.h"
#include "Online/Sqlite/SqliteStorage.h"

namespace {

// Times one history read and one send against a conversation prepared in advance. The constructor
// opens the storage, signs in two players, makes them friends and writes the backlog; each
// benchmark then goes through OnlineCore as player a, addressing b by id text. The range argument
// picks the storage: 0 in memory, 1 on a file in a temporary directory that the destructor
// removes.
struct Conversation {
  explicit Conversation(bool onFile) {
    if (onFile) {
      std::random_device rd;
      dir = std::filesystem::temp_directory_path() / ("zeve-bench-online-" + std::to_string(rd()));
      std::filesystem::create_directories(dir);
    }
    storage = std::make_unique<online::SqliteStorage>(onFile ? (dir / "online.sqlite3").string() : ":memory:");
    // Every reading of the clock moves it on by 1 ms, so no two readings share a timestamp; the
    // backlog uses the same counter.
    core = std::make_unique<online::OnlineCore>(*storage, [this] { return ++now; });
    a = core->SignInDevice(online::RandomBytes(32)).value().player;
    b = core->SignInDevice(online::RandomBytes(32)).value().player;
    core->AddFriendById(a, std::to_string(b));
    core->AddFriendById(b, std::to_string(a));
    storage->Write([&](online::Tx& tx) {  // one transaction for the backlog
      // Swaps the two players on each message, 5,000 each way.
      for (int i = 0; i < 10000; ++i) tx.InsertMessage(i % 2 ? a : b, i % 2 ? b : a, "Tomato,3,enjoy", ++now);
    });
  }
  ~Conversation() {
    // The core was given a reference to the storage, so it goes first; the storage goes before its
    // directory is deleted.
    core.reset();
    storage.reset();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<online::SqliteStorage> storage;
  std::unique_ptr<online::OnlineCore> core;
  online::TimeMs now = 1767225600000;
  online::PlayerId a = 0, b = 0;
};

void BM_OnlineHistory198(benchmark::State& state) {
  Conversation c(state.range(0) != 0);
  const std::string with = std::to_string(c.b);
  for (auto _ : state) {
    auto h = c.core->History(c.a, with, 198);
    if (!h.ok() || h.value().size() != 198) state.SkipWithError("history came back short");
    benchmark::DoNotOptimize(h);
  }
}
BENCHMARK(BM_OnlineHistory198)->ArgName("file")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_OnlineSend(benchmark::State& state) {
  Conversation c(state.range(0) != 0);
  const std::string to = std::to_string(c.b);
  for (auto _ : state) {
    auto sent = c.core->Send(c.a, to, "VR,5,0");
    if (!sent.ok()) state.SkipWithError("the send was refused");
  }
}
BENCHMARK(BM_OnlineSend)->ArgName("file")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

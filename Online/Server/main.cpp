// zeve-online: friends, mail and cafés' copies for the players of one machine or one LAN.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/CommandLine.h"
#include "Online/Core/OnlineCore.h"
#include "Online/Server/HttpServer.h"
#include "Online/Server/Log.h"
#include "Online/Sqlite/SqliteStorage.h"

namespace {

// A relative XDG_DATA_HOME is ignored, as the leading '/' test shows, and an unset or empty HOME
// falls through to the current directory. With only HOME=/home/ann set, the result is
// /home/ann/.local/share/zeve-online/online.sqlite3.
std::filesystem::path DefaultDatabase() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local/share";
  else base = ".";
  return base / "zeve-online" / "online.sqlite3";
}

bool IsLoopback(const std::string& host) { return host == "127.0.0.1" || host == "::1" || host.rfind("127.", 0) == 0; }

}  // namespace

int main(int argc, char** argv) {
  std::string listen = "127.0.0.1:7450", storageSpec, instance = "zeve-online";
  CLI::App app{"Serves friends, mail and cafés' copies to the Zeve players of this machine or a LAN.", "zeve-online"};
  app.add_option("--listen", listen, "HOST:PORT to serve on (default 127.0.0.1:7450; port 0: any free port)")
      ->type_name("HOST:PORT");
  app.add_option("--storage", storageSpec, "sqlite:PATH (default: $XDG_DATA_HOME/zeve-online/online.sqlite3)")
      ->type_name("sqlite:PATH");
  app.add_option("--instance", instance, "this server's name in its log and health answer")->type_name("NAME");
  // A value here is the exit code of a run that ends at once; an empty result lets start-up go on.
  if (std::optional<int> rc = zeve::HandleCommandLine(app, argc, argv)) return *rc;

  online::server::ServerOptions options;
  options.instance = instance;
  // The last colon splits host from port, so the colons inside an IPv6 host survive: [::1]:7450
  // gives [::1] and 7450.
  auto colon = listen.rfind(':');
  if (colon == std::string::npos || colon == 0) {
    std::fprintf(stderr, "zeve-online: --listen wants HOST:PORT, as 0.0.0.0:7450\n");
    return 2;
  }
  options.host = listen.substr(0, colon);
  // The brackets only set an IPv6 host apart from its port; they come off here and go back on in
  // the address printed below.
  if (options.host.size() > 2 && options.host.front() == '[' && options.host.back() == ']')
    options.host = options.host.substr(1, options.host.size() - 2);
  try {
    // An empty or non-numeric port makes stoi throw, and the range check catches what an int can
    // hold but a port can't: 70000 would otherwise wrap to 4464 in the cast.
    int port = std::stoi(listen.substr(colon + 1));
    if (port < 0 || port > 65535) throw std::out_of_range("port");
    options.port = static_cast<std::uint16_t>(port);
  } catch (const std::exception&) {
    std::fprintf(stderr, "zeve-online: %s is no port\n", listen.substr(colon + 1).c_str());
    return 2;
  }

  std::string path;
  if (storageSpec.empty()) {
    path = DefaultDatabase().string();
  } else if (storageSpec.rfind("sqlite:", 0) == 0 && storageSpec.size() > 7) {
    // Seven is the length of "sqlite:", so "sqlite::memory:" leaves ":memory:", which needs no
    // directory.
    path = storageSpec.substr(7);
  } else {
    std::fprintf(stderr, "zeve-online: --storage wants sqlite:PATH\n");
    return 2;
  }

  try {
    if (path != ":memory:") {
      auto dir = std::filesystem::path(path).parent_path();
      if (!dir.empty()) std::filesystem::create_directories(dir);
    }
    // Declaration order matters: the server refers to the core and the storage, so it must be
    // destroyed before them.
    online::SqliteStorage storage(path);
    online::OnlineCore core(storage);
    online::server::HttpServer server(options, core, storage);
    server.Start();
    if (!IsLoopback(options.host))
      online::server::Log::Line("warning: plain HTTP on " + options.host +
                                ": sign-in tokens cross the network unencrypted; serve only a LAN you trust");
    std::printf("zeve-online %s serving http://%s:%u (%s)\n", ZEVE_VERSION,
                options.host.find(':') != std::string::npos ? ("[" + options.host + "]").c_str() : options.host.c_str(),
                static_cast<unsigned>(server.port()), storage.Describe().c_str());
    // RunUntilSignal blocks, and a piped stdout is buffered, so without the flush a waiting parent
    // process would not see the address.
    std::fflush(stdout);
    server.RunUntilSignal();
    online::server::Log::Line("stopped");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zeve-online: %s\n", e.what());
    return 1;
  }
  return 0;
}

#pragma once
// Storage: where the online service keeps its players. The rules live in OnlineCore; an engine
// (SQLite here) gives it transactions made of these plain steps. Every operation of the core is
// one transaction: Write runs `work` in one, commits when it returns and rolls back when it
// throws. A transaction that counts against a limit first locks both players' rows (LockPlayers,
// always in id order, so two adds between the same players cannot deadlock). Emitted events
// leave when the transaction commits and never when it rolls back.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Online/Core/Records.h"

namespace online {

struct PlayerRow {
  PlayerId id = 0;
  std::string displayName;  // the generated guest name or "base#dddd"
  std::string baseFolded;   // empty for a guest
  int discriminator = -1;   // -1 for a guest
};

struct SessionRow {
  PlayerId player = 0;
  TimeMs expiresAt = 0;
};

enum class Link { Friend, Request, Block };  // a Friend row is kept once each way

class Tx {
 public:
  virtual ~Tx() = default;
  virtual std::optional<PlayerId> PlayerBySecret(const std::string& secretHash) = 0;
  virtual PlayerId CreatePlayer(const std::string& secretHash, const std::string& guestName, TimeMs now) = 0;
  virtual std::optional<PlayerRow> Player(PlayerId id) = 0;
  virtual std::optional<PlayerId> PlayerByName(const std::string& baseFolded, int discriminator) = 0;
  virtual void SetName(PlayerId id, const std::string& displayName, const std::string& baseFolded, int discriminator) = 0;
  // Locks both rows for the rest of the transaction, smaller id first.
  virtual void LockPlayers(PlayerId a, PlayerId b) = 0;

  virtual void PutSession(const std::string& tokenHash, PlayerId player, TimeMs expiresAt) = 0;
  virtual std::optional<SessionRow> SessionByHash(const std::string& tokenHash) = 0;
  virtual void ExtendSession(const std::string& tokenHash, TimeMs expiresAt) = 0;
  virtual void DeleteSession(const std::string& tokenHash) = 0;

  virtual bool HasLink(PlayerId from, PlayerId to, Link link) = 0;
  virtual void PutLink(PlayerId from, PlayerId to, Link link, TimeMs now) = 0;
  virtual void DeleteLink(PlayerId from, PlayerId to, Link link) = 0;
  // Links from `from` (outgoing) or to `to` (incoming) of one kind, oldest first.
  virtual std::vector<Profile> LinksFrom(PlayerId from, Link link) = 0;
  virtual std::vector<Profile> LinksTo(PlayerId to, Link link) = 0;
  virtual int CountFrom(PlayerId from, Link link) = 0;
  virtual int CountTo(PlayerId to, Link link) = 0;

  virtual MessageId InsertMessage(PlayerId from, PlayerId to, const std::string& text, TimeMs now) = 0;
  // The newest `limit` messages between a and b, oldest first (time, then id).
  virtual std::vector<DirectMessage> History(PlayerId a, PlayerId b, int limit) = 0;

  virtual std::optional<std::string> Blob(PlayerId owner, const std::string& key) = 0;
  virtual bool HasBlob(PlayerId owner, const std::string& key) = 0;
  virtual int CountBlobs(PlayerId owner) = 0;
  virtual void PutBlob(PlayerId owner, const std::string& key, const std::string& bytes, TimeMs now) = 0;

  virtual void Emit(const Event& event) = 0;
};

class Storage {
 public:
  virtual ~Storage() = default;
  // One transaction; reads may share one, writes take the engine's one writer.
  virtual void Write(const std::function<void(Tx&)>& work) = 0;
  virtual void Read(const std::function<void(Tx&)>& work) = 0;
  // Where committed events go (set once, before the first write); called on the writing thread.
  virtual void SetEventSink(std::function<void(const Event&)> sink) = 0;
  virtual std::string Describe() const = 0;  // "sqlite PATH"
};

}  // namespace online

#pragma once
// Key derivation and authenticated encryption for save files.
// PBKDF2-HMAC-SHA256 turns the password setting into an AES-256 key; AES-256-GCM seals the
// document, so a damaged file or a wrong password fails the tag check instead of giving junk.
// Derived keys are cached per (password, salt, iterations): a run derives each key once.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zeve::zsv {

class ZsvCrypto {
 public:
  static constexpr size_t kSaltSize = 16;
  static constexpr size_t kNonceSize = 12;
  static constexpr size_t kTagSize = 16;
  static constexpr size_t kKeySize = 32;
  static constexpr uint32_t kDefaultIterations = 200000;

  using Key = std::array<unsigned char, kKeySize>;

  // Cryptographically random bytes (not the game's seeded generator).
  static std::string RandomBytes(size_t count);
  // The salt new files get in this run; reused so every new file shares one derivation.
  static const std::string& RunSalt();

  static Key DeriveKey(const std::string& password, const std::string& salt, uint32_t iterations);
  static void ClearKeyCache();
  static int DerivationCount();  // how many keys were actually derived (tests check the cache)

  // Encrypts plain with key and nonce, authenticating aad too. Returns ciphertext + tag.
  static std::string Seal(const Key& key, const std::string& nonce, const std::string& aad, const std::string& plain);
  // Reverses Seal; nothing when the tag does not match (wrong key or damaged bytes).
  static std::optional<std::string> Open(const Key& key, const std::string& nonce, const std::string& aad,
                                         const std::string& sealed);

  static std::string Sha256(const std::string& bytes);
};

}  // namespace zeve::zsv

/*
 * Turns passwords into keys and seals or opens byte strings with AES-256-GCM through OpenSSL. A
 * password first goes through DeriveKey, whose results are kept in one mutex-guarded cache, and
 * the key then goes to Seal or Open. Seal appends the authentication tag to the ciphertext, and
 * Open expects exactly that layout. Failures inside OpenSSL throw SaveError, except in Open, which
 * reports them as an empty optional.
 */
#include "Engine/Save/ZsvCrypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <map>
#include <memory>
#include <mutex>

#include "Engine/Core/EngineState.h"
#include "Engine/Save/SaveError.h"

namespace zeve::zsv {
namespace {

struct KeyCache {
  std::mutex mutex;
  // Indexed by a hash of the password so the password itself is not kept as a map key.
  std::map<std::string, ZsvCrypto::Key> keys;
  // Counts real derivations, not cache hits; clearing the keys leaves it as it is.
  int derivations = 0;
};

// A key is a pure function of its password, salt and count, and slow to make on purpose: the
// cache is kept for the process, so no reset.
KeyCache& Cache() { return EngineState::Of<KeyCache>(); }

// Frees the context on every way out, including a throw. Copying one would free the same context
// twice.
struct CipherCtx {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

const unsigned char* U(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* U(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

}  // namespace

std::string ZsvCrypto::RandomBytes(size_t count) {
  std::string out(count, '\0');
  if (count > 0 && RAND_bytes(U(out), static_cast<int>(count)) != 1) throw SaveError("no random bytes available");
  return out;
}

// Drawn on the first call and the same until the process ends. If the draw throws, the next call
// tries again.
const std::string& ZsvCrypto::RunSalt() {
  static const std::string salt = RandomBytes(kSaltSize);
  return salt;
}

// The lock is held through the slow derivation, so two threads asking for the same key derive it
// once, while callers wanting other keys wait too.
ZsvCrypto::Key ZsvCrypto::DeriveKey(const std::string& password, const std::string& salt, uint32_t iterations) {
  std::string index = Sha256(password) + salt + std::to_string(iterations);
  KeyCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  if (auto it = cache.keys.find(index); it != cache.keys.end()) return it->second;
  Key key{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), U(salt), static_cast<int>(salt.size()),
                        static_cast<int>(iterations), EVP_sha256(), static_cast<int>(key.size()), key.data()) != 1) {
    throw SaveError("key derivation failed");
  }
  ++cache.derivations;
  cache.keys.emplace(std::move(index), key);
  return key;
}

void ZsvCrypto::ClearKeyCache() {
  std::lock_guard lock(Cache().mutex);
  Cache().keys.clear();
}

int ZsvCrypto::DerivationCount() {
  std::lock_guard lock(Cache().mutex);
  return Cache().derivations;
}

// The nonce must never repeat under the same key, or GCM loses its protection. The aad is
// authenticated but not stored in the result, so Open needs the same bytes again.
std::string ZsvCrypto::Seal(const Key& key, const std::string& nonce, const std::string& aad, const std::string& plain) {
  CipherCtx c;
  int len = 0;
  std::string out(plain.size() + kTagSize, '\0');
  // The nonce length has to be set before the key and nonce are loaded. A null output buffer marks
  // the aad, which must go in before the text.
  bool ok = c.ctx && EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) == 1 &&
            EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, key.data(), U(nonce)) == 1 &&
            EVP_EncryptUpdate(c.ctx, nullptr, &len, U(aad), static_cast<int>(aad.size())) == 1 &&
            EVP_EncryptUpdate(c.ctx, U(out), &len, U(plain), static_cast<int>(plain.size())) == 1;
  int total = len;
  ok = ok && EVP_EncryptFinal_ex(c.ctx, U(out) + total, &len) == 1;
  total += len;
  ok = ok && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, U(out) + total) == 1;
  if (!ok) throw SaveError("encryption failed");
  // GCM does not pad, so 100 plain bytes give 100 cipher bytes plus the tag.
  out.resize(static_cast<size_t>(total) + kTagSize);
  return out;
}

std::optional<std::string> ZsvCrypto::Open(const Key& key, const std::string& nonce, const std::string& aad,
                                           const std::string& sealed) {
  // Guards the subtraction below from wrapping around. Input of exactly kTagSize bytes is valid
  // and stands for an empty text.
  if (sealed.size() < kTagSize) return std::nullopt;
  const size_t cipherSize = sealed.size() - kTagSize;
  std::string tag = sealed.substr(cipherSize);
  std::string out(cipherSize, '\0');
  CipherCtx c;
  int len = 0;
  bool ok = c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) == 1 &&
            EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, key.data(), U(nonce)) == 1 &&
            EVP_DecryptUpdate(c.ctx, nullptr, &len, U(aad), static_cast<int>(aad.size())) == 1 &&
            EVP_DecryptUpdate(c.ctx, U(out), &len, U(sealed), static_cast<int>(cipherSize)) == 1;
  int total = len;
  ok = ok && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, U(tag)) == 1;
  // The tag is compared here, so the bytes already in out count as genuine only once this
  // succeeds. A wrong key, nonce or aad and altered data all fail alike.
  ok = ok && EVP_DecryptFinal_ex(c.ctx, U(out) + total, &len) == 1;
  if (!ok) return std::nullopt;
  out.resize(static_cast<size_t>(total + len));
  return out;
}

// Returns 32 raw bytes, not hex text.
std::string ZsvCrypto::Sha256(const std::string& bytes) {
  std::string out(32, '\0');
  unsigned int len = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), U(out), &len, EVP_sha256(), nullptr) != 1) throw SaveError("hash failed");
  out.resize(len);
  return out;
}

}  // namespace zeve::zsv

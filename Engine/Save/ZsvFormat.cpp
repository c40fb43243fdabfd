/*
 * Wraps a document in a versioned binary container and unwraps it again. Encode writes a short
 * prefix, then either the plain text followed by a checksum or a key header followed by the sealed
 * text. Decode walks the same layout front to back, and each check makes the reads after it
 * possible, so the order of the checks matters. Failures come back as a status, not an exception,
 * from the checks made here.
 */
#include "Engine/Save/ZsvFormat.h"

#include "Engine/Save/ZsvCrypto.h"

namespace zeve::zsv {
namespace {

constexpr char kMagic[4] = {'Z', 'S', 'V', '1'};
constexpr size_t kPrefix = 6;  // magic, version, mode
// 6 + 4 + 16 + 12 = 38 bytes. Decode slices at these fixed offsets, so the field order must match
// what Encode appends.
constexpr size_t kEncryptedHeader = kPrefix + 4 + ZsvCrypto::kSaltSize + ZsvCrypto::kNonceSize;
constexpr size_t kShaSize = 32;
// The values are stored in the file, so renumbering them would make existing files unreadable.
enum Mode : uint8_t { kPlain = 0, kAesGcm = 1 };

// Shifts bytes out lowest first, whatever the machine's byte order: 200000 (0x00030D40) becomes 40
// 0D 03 00.
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The caller must have checked that four bytes exist at this offset. The cast to unsigned char
// stops bytes from 0x80 up from sign-extending over the higher bits.
uint32_t GetU32(const std::string& in, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

std::string Prefix(Mode mode) {
  std::string out(kMagic, 4);
  out.push_back(static_cast<char>(ZsvFormat::kVersion));
  out.push_back(static_cast<char>(mode));
  return out;
}

}  // namespace

std::string ZsvFormat::Encode(const std::string& document, const EncodeOptions& options) {
  if (!options.encrypt) {
    std::string out = Prefix(kPlain) + document;
    out += ZsvCrypto::Sha256(out);
    return out;
  }
  // A salt given here must be kSaltSize bytes long, because no length is stored.
  const std::string& salt = options.salt.empty() ? ZsvCrypto::RunSalt() : options.salt;
  const uint32_t iterations = options.iterations ? options.iterations : ZsvCrypto::kDefaultIterations;
  std::string header = Prefix(kAesGcm);
  PutU32(header, iterations);
  header += salt;
  // The nonce must be fresh for each file: files sharing the run's salt and password also share a
  // key, and GCM breaks down when a key and nonce pair repeats.
  header += ZsvCrypto::RandomBytes(ZsvCrypto::kNonceSize);
  const std::string nonce = header.substr(header.size() - ZsvCrypto::kNonceSize);
  ZsvCrypto::Key key = ZsvCrypto::DeriveKey(options.password, salt, iterations);
  return header + ZsvCrypto::Seal(key, nonce, header, document);
}

Decoded ZsvFormat::Decode(const std::string& bytes, const std::string& password, bool allowPlain) {
  Decoded d;
  if (bytes.empty()) return d.status = DecodeStatus::Empty, d;
  // Three bytes or fewer count as a foreign file; four or five with the right magic count as
  // truncated below.
  if (bytes.size() < 4 || bytes.compare(0, 4, kMagic, 4) != 0) return d.status = DecodeStatus::NotSaveFile, d;
  if (bytes.size() < kPrefix) return d.status = DecodeStatus::Truncated, d;
  const uint8_t version = static_cast<uint8_t>(bytes[4]);
  if (version > kVersion) return d.status = DecodeStatus::UnsupportedVersion, d;
  if (version < kVersion) return d.status = DecodeStatus::DamagedHeader, d;  // no game wrote it
  const uint8_t mode = static_cast<uint8_t>(bytes[5]);
  if (mode == kPlain) {
    if (!allowPlain) return d.status = DecodeStatus::PlainNotAllowed, d;
    if (bytes.size() < kPrefix + kShaSize) return d.status = DecodeStatus::Truncated, d;
    // For a 10-byte document the file is 48 bytes: body is 16, and the document is the 10 bytes
    // after the prefix.
    const size_t body = bytes.size() - kShaSize;
    if (ZsvCrypto::Sha256(bytes.substr(0, body)) != bytes.substr(body)) return d.status = DecodeStatus::Damaged, d;
    d.document = bytes.substr(kPrefix, body - kPrefix);
    return d;
  }
  if (mode != kAesGcm) return d.status = DecodeStatus::DamagedHeader, d;
  if (bytes.size() < kEncryptedHeader + ZsvCrypto::kTagSize) return d.status = DecodeStatus::Truncated, d;
  d.encrypted = true;
  d.iterations = GetU32(bytes, kPrefix);
  // Must run before DeriveKey, since the count is still unauthenticated here and sets how long the
  // derivation takes.
  if (d.iterations == 0 || d.iterations > kMaxIterations) return d.status = DecodeStatus::DamagedHeader, d;
  d.salt = bytes.substr(kPrefix + 4, ZsvCrypto::kSaltSize);
  const std::string header = bytes.substr(0, kEncryptedHeader);
  const std::string nonce = header.substr(kEncryptedHeader - ZsvCrypto::kNonceSize);
  ZsvCrypto::Key key = ZsvCrypto::DeriveKey(password, d.salt, d.iterations);
  // The header goes in exactly as Encode passed it to Seal, so a change to any header byte also
  // fails the tag.
  auto plain = ZsvCrypto::Open(key, nonce, header, bytes.substr(kEncryptedHeader));
  if (!plain) return d.status = DecodeStatus::CannotDecrypt, d;
  d.document = std::move(*plain);
  return d;
}

const char* ZsvFormat::Describe(DecodeStatus status) {
  switch (status) {
    case DecodeStatus::Ok: return "ok";
    case DecodeStatus::Empty: return "the file is empty";
    case DecodeStatus::NotSaveFile: return "not a save file (no ZSV1 header)";
    case DecodeStatus::Truncated: return "the file is cut short";
    case DecodeStatus::UnsupportedVersion: return "written by a newer version of the game";
    case DecodeStatus::DamagedHeader: return "the file header is damaged";
    case DecodeStatus::CannotDecrypt: return "cannot decrypt: wrong password or damaged file";
    case DecodeStatus::Damaged: return "the file is damaged (checksum mismatch)";
    case DecodeStatus::PlainNotAllowed: return "an unencrypted file where only encrypted saves are written";
  }
  return "unknown";
}

}  // namespace zeve::zsv

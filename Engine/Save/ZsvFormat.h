#pragma once
// The on-disk container of a save file.
//
//   "ZSV1" | u8 format version (1) | u8 mode
//   mode 1 (encrypted): u32 LE PBKDF2 iterations | salt[16] | nonce[12] | AES-256-GCM(JSON) | tag[16]
//                       (the header up to the nonce is authenticated too)
//   mode 0 (plain, the upload copy): JSON | SHA-256 of everything before it
//
// Both modes detect damage; the plain one only cannot tell a wrong password, as it has none.
#include <cstdint>
#include <string>

namespace zeve::zsv {

enum class DecodeStatus {
  Ok,
  Empty,               // zero bytes
  NotSaveFile,         // no "ZSV1" magic: garbage or another kind of file
  Truncated,           // shorter than its header and tag
  UnsupportedVersion,  // written by a newer game
  DamagedHeader,       // mode or key parameters make no sense
  CannotDecrypt,       // tag mismatch: wrong password or damaged bytes
  Damaged,             // plain file whose checksum does not match
  PlainNotAllowed,     // a plain file where only encrypted ones are written
};

struct EncodeOptions {
  bool encrypt = true;
  std::string password;
  std::string salt;  // empty: the run's salt
  uint32_t iterations = 0;  // 0: the default
};

struct Decoded {
  DecodeStatus status = DecodeStatus::Ok;
  std::string document;  // the JSON text when status is Ok
  bool encrypted = false;
  std::string salt;
  uint32_t iterations = 0;
};

class ZsvFormat {
 public:
  static constexpr uint8_t kVersion = 1;
  // A file may ask for at most this many PBKDF2 rounds (the game writes 200,000): a larger
  // count in a hostile header would stall the game deriving its key.
  static constexpr uint32_t kMaxIterations = 400'000;

  static std::string Encode(const std::string& document, const EncodeOptions& options);
  // allowPlain: accept the plain format (only the upload copy is written plain).
  static Decoded Decode(const std::string& bytes, const std::string& password, bool allowPlain = false);
  // A short reason for the log: what went wrong and what it likely means.
  static const char* Describe(DecodeStatus status);
};

}  // namespace zeve::zsv

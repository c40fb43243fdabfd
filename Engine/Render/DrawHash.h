#pragma once
// DrawHash: a running 64-bit hash of what a frame draws. Renderers, lights and cameras add the
// state that decides their pixels; two frames with the same hash look the same. It takes eight
// bytes a step, since the screen's kept draws run every interface triangle through it each frame.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace zeve {

class DrawHash {
 public:
  void AddWord(std::uint64_t v) {
    h_ = (h_ ^ v) * 0xff51afd7ed558ccdull;
    h_ ^= h_ >> 29;
  }
  void AddBytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; size >= 8; size -= 8, p += 8) {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      AddWord(v);
    }
    // The tail carries its length, so "ab" then "c" differs from "a" then "bc".
    std::uint64_t v = 0;
    std::memcpy(&v, p, size);
    AddWord(v ^ (std::uint64_t{size} << 56));
  }
  // Plain values only (numbers, enums, pointers, structs of floats without padding).
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    AddBytes(&value, sizeof(T));
  }
  void Add(const std::string& s) {
    Add(s.size());
    AddBytes(s.data(), s.size());
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace zeve

#pragma once
// DrawHash: a running 64-bit hash of what a frame draws. Renderers, lights and cameras add the
// state that decides their pixels; two frames with the same hash look the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace zeve {

class DrawHash {
 public:
  void AddBytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      h_ ^= p[i];
      h_ *= 0x100000001b3ull;
    }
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

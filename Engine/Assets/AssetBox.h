#pragma once
// AssetBox: sole owner of one decoded asset of any type, with the type kept for checked access.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Engine/Assets/AssetHandle.h"

namespace zeve {

class AssetBox {
 public:
  AssetBox() = default;
  template <class T>
  static AssetBox Of(std::unique_ptr<T> value) {
    AssetBox box;
    if (!value) return box;
    box.object_ = value.release();
    box.type_ = typeid(T);
    box.deleter_ = [](void* p) { delete static_cast<T*>(p); };
    return box;
  }
  AssetBox(AssetBox&& o) noexcept { *this = std::move(o); }
  AssetBox& operator=(AssetBox&& o) noexcept {
    if (this != &o) {
      Reset();
      object_ = std::exchange(o.object_, nullptr);
      type_ = std::exchange(o.type_, std::type_index(typeid(void)));
      deleter_ = std::exchange(o.deleter_, nullptr);
    }
    return *this;
  }
  AssetBox(const AssetBox&) = delete;
  AssetBox& operator=(const AssetBox&) = delete;
  ~AssetBox() { Reset(); }

  AssetHandle handle() const { return AssetHandle(object_, type_); }
  std::type_index type() const { return type_; }
  explicit operator bool() const { return object_ != nullptr; }
  // Hands the asset over to the caller when it is a T; otherwise keeps it and returns null.
  template <class T>
  std::unique_ptr<T> Take() {
    if (!object_ || type_ != std::type_index(typeid(T))) return nullptr;
    deleter_ = nullptr;
    type_ = typeid(void);
    return std::unique_ptr<T>(static_cast<T*>(std::exchange(object_, nullptr)));
  }
  void Reset() {
    if (object_ && deleter_) deleter_(object_);
    object_ = nullptr;
    deleter_ = nullptr;
    type_ = typeid(void);
  }

 private:
  void* object_ = nullptr;
  std::type_index type_ = typeid(void);
  void (*deleter_)(void*) = nullptr;
};

}  // namespace zeve

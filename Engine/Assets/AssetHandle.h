#pragma once
// AssetHandle: a borrowed view of a loaded asset with its type; valid while the loader keeps
// the asset (until its last hold is released). Never delete through it.
#include <typeindex>
#include <typeinfo>

namespace zeve {

class AssetHandle {
 public:
  AssetHandle() = default;
  AssetHandle(void* object, std::type_index type) : object_(object), type_(type) {}

  // The asset when it is exactly a T, else null.
  template <class T>
  T* As() const {
    return object_ && type_ == std::type_index(typeid(T)) ? static_cast<T*>(object_) : nullptr;
  }
  void* get() const { return object_; }
  std::type_index type() const { return type_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  void* object_ = nullptr;
  std::type_index type_ = typeid(void);
};

}  // namespace zeve

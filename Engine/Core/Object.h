#pragma once
// Object: identity of everything that lives in a scene (game objects and components).
// Ref<T>: a weak, generation-checked handle that reads null once its object is gone.
#include <cstdint>
#include <string>

namespace zeve {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Destroys a game object (with its children) or a component at the end of the frame,
  // or after `delay` seconds of game time. Null and repeated calls are harmless.
  static void Destroy(Object* obj, float delay = 0.0f);
  // True from the Destroy call that removes this object until it is gone.
  bool IsDestroying() const { return destroying_; }

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }

 protected:
  bool destroying_ = false;

 private:
  friend class Runtime;
  friend struct RuntimeAccess;
  std::string name_;
  std::uint32_t slot_;
  std::uint32_t generation_;
};

namespace detail {
Object* ResolveObject(std::uint32_t slot, std::uint32_t generation);
}

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) {  // NOLINT: implicit on purpose, like a pointer
    if (obj) {
      slot_ = obj->slot();
      generation_ = obj->generation();
    }
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(detail::ResolveObject(slot_, generation_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { generation_ = 0; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;  // 0 never names a live object
};

}  // namespace zeve

/*
 * Each object registers with Runtime for its lifetime; a delayed Destroy leaves destroying_ false,
 * so an immediate one can still follow.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/Runtime.h"

namespace zeve {

Object::Object() { Runtime::Register(*this); }
Object::~Object() { Runtime::Unregister(*this); }

void Object::Destroy(Object* obj, float delay) {
  if (!obj || obj->destroying_) return;
  if (delay > 0) {
    Runtime::MarkForDestroy(*obj, delay);
    return;
  }
  obj->destroying_ = true;
  Runtime::MarkForDestroy(*obj, 0);
}

}  // namespace zeve

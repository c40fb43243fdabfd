/*
 * Turns a reference's path into an object and logs, with the owner's path, when the object or the
 * wanted component is missing.
 */
#include "Engine/Core/SceneRef.h"

#include <cxxabi.h>

#include <cstdlib>

#include "Engine/Core/Log.h"

namespace zeve::detail {

GameObject* ResolveScenePath(const std::string& path, const Component& owner) {
  GameObject* go = nullptr;
  // "./Holder/Text" loses its first two characters, so FindChild gets "Holder/Text".
  if (path == ".")
    go = &owner.gameObject();
  else if (path.rfind("./", 0) == 0)
    go = owner.gameObject().FindChild(std::string_view(path).substr(2));
  else
    go = GameObject::Find(path);
  if (!go) Log::Error("Reference '" + path + "' from " + owner.gameObject().Path() + " names no object");
  return go;
}

void ReportMissingComponent(const std::string& path, const Component& owner, const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  Log::Error("Reference '" + path + "' from " + owner.gameObject().Path() + " names an object without a " +
             (status == 0 && name ? name : type.name()));
  // __cxa_demangle allocates the name with malloc; free also accepts the null of a failed call.
  std::free(name);
}

}  // namespace zeve::detail

#pragma once
// Full type name of a C++ type in the game's dotted form ("Controller.GameState").
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace zeve {

inline std::string DottedTypeName(const std::type_info& info) {
  int status = 0;
  char* raw = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && raw) ? raw : info.name();
  std::free(raw);
  for (size_t pos; (pos = name.find("::")) != std::string::npos;) name.replace(pos, 2, ".");
  return name;
}

template <class T>
std::string DottedTypeName() {
  return DottedTypeName(typeid(T));
}

}  // namespace zeve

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
  // Built by appending: g++ 12 at -O2 warns falsely (-Wrestrict) on replace() here.
  std::string dotted;
  dotted.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "::") == 0) {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

template <class T>
std::string DottedTypeName() {
  return DottedTypeName(typeid(T));
}

}  // namespace zeve

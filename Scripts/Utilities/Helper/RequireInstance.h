#pragma once
// A manager that a step cannot do without: its Instance at this moment, or null after an error
// line that says who needed it for what. The caller skips the step on null.
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"

template <class T>
T* RequireInstance(std::string_view caller, std::string_view step) {
  T* instance = T::Instance;
  if (!instance)
    zeve::Log::Error(std::string(caller) + ": " + std::string(step) + " needs a " + zeve::DottedTypeName<T>() +
                     " in the loaded scenes; skipped");
  return instance;
}

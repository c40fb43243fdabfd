#include "Engine/Core/FieldsRead.h"

namespace zeve::detail {

// Written, never read: a store the compiler has to keep, and with it the reader it points to.
const void* volatile keptFieldReader = nullptr;

void KeepFieldReaderAddress(const void* reader) { keptFieldReader = reader; }

}  // namespace zeve::detail

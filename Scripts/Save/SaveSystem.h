#pragma once
// SaveSystem: only the debug switch the backdrop reads; the save-slot manager fills this in.
namespace Save {

class SaveSystem {
 public:
  // Gates the chatty log lines; set from the start-up loader's designer flag.
  static inline bool IsShowDebug = false;
};

}  // namespace Save

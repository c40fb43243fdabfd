/*
 * Resolves a warning to its localised sentence, or logs the gap and returns the warning's name.
 */
#include "Scripts/UI/Phone/WarningTextData.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(WarningTextData);

std::string WarningTextData::GetText(WarningText warning) const {
  // An entry whose term is empty counts as missing too.
  if (const zeve::LocalizedString* term = warningTextDictionary.Find(warning); term && !term->IsEmpty())
    return term->ToString();
  zeve::Log::Warning("[WarningTextData]No text for the warning " + std::string(ToString(warning)) + " in " + name());
  return std::string(ToString(warning));
}

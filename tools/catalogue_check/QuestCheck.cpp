/*
 * Checks quest assets for ids, amounts, texts, rewards and money that do not fit together, then
 * checks achievements for texts, references and unique API names. For each quest asset, one pass
 * over the tiers tests the quests and records which kinds occur and which tiers hold star quests.
 * The description check depends on those records, so it runs after that pass, and the reward check
 * follows it. Findings are collected rather than thrown, so one bad entry does not hide the next.
 * The results reflect whatever assets and language tables are loaded at the time of the call.
 */
#include "tools/catalogue_check/QuestCheck.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Quest/QuestDataSO.h"
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"
#include "Scripts/Tessarets/Achievement/ClickAndFixObjectAchievementDataSO.h"
#include "Scripts/Tessarets/Achievement/ExpandPlantAchievemenetDataSO.h"
#include "Scripts/Tessarets/Achievement/HireAchievementDataSO.h"
#include "Scripts/Tessarets/Achievement/MoneyAchievementDataSO.h"
#include "Scripts/Tessarets/Achievement/UnlockAllDecorationAchievementDataSO.h"
#include "Scripts/Tessarets/Achievement/UnlockAllIngredientAchievementDataSO.h"
#include "Scripts/Tessarets/Achievement/UnlockAllStationAchievementDataSO.h"
#include "Scripts/Tessarets/Achievement/UpgradeMaxAllStationAchievementDataSO.h"
#include "tools/catalogue_check/CheckLines.h"

namespace catalogue {
namespace {

using zeve::AssetDatabase;

std::string Name(QuestTier t) { return std::string(QuestTierName(t)); }
// Relies on the kind converting to a JSON string, since get<std::string> throws on any other JSON
// type.
std::string Name(QuestType t) { return nlohmann::json(t).get<std::string>(); }

// One language with the term is enough, so a term translated in only some languages passes here.
bool HasTermAnywhere(const std::string& term) {
  for (const std::string& code : zeve::Localization::LanguageCodes())
    if (zeve::Localization::HasTerm(term, code)) return true;
  return false;
}

void CheckTerm(Lines& out, const zeve::DataAsset& owner, const std::string& where, const std::string& term) {
  if (term.empty())
    out.Add(owner, where + " has no term");
  else if (!HasTermAnywhere(term))
    out.Add(owner, where + " term " + Q(term) + " is in no language table");
}

// The tier argument is the list the quest was found under, and the quest's own questTier is
// compared with it. The ids map is shared by all tiers of one asset, so a number reused in another
// tier is caught too. emplace keeps the first entry: if id 12 appears in two tiers, the finding on
// the second names the first.
void CheckQuest(Lines& out, const QuestDataSO& data, QuestTier tier, const QuestData& q, std::map<int, QuestTier>& ids) {
  const std::string who = "quest " + std::to_string(q.questID);
  if (q.questID <= 0) out.Add(data, who + ": questID must be above 0 (0 marks an empty slot)");
  if (auto [it, fresh] = ids.emplace(q.questID, tier); !fresh)
    out.Add(data, who + ": questID is already used in tier " + Name(it->second));
  if (q.questTier != tier) out.Add(data, who + ": questTier is " + Name(q.questTier) + ", but it is listed under " + Name(tier));
  if (q.conditionAmount <= 0) out.Add(data, who + ": conditionAmount must be above 0");
  switch (q.questType) {
    case QuestType::ReviewStar:
      if (tier == QuestTier::Beginner) out.Add(data, who + ": a Beginner quest cannot be a ReviewStar quest");
      // An amount of 5 passes and 6 is reported.
      if (q.conditionAmount > 5) out.Add(data, who + ": a review has at most 5 stars");
      break;
    case QuestType::ServeMenu:
      if (!q.menuData)
        out.Add(data, who + ": the ServeMenu quest names no dish");
      else if (q.menuID != q.menuData->menuID)
        out.Add(data, who + ": menuID " + std::to_string(q.menuID) + " is not the number of " + Q(q.menuData.name()));
      break;
    case QuestType::Harvest:
    case QuestType::AnimalCollector:
      if (!q.ingredientData) out.Add(data, who + ": the " + Name(q.questType) + " quest names no ingredient");
      break;
    case QuestType::SellIngredient:
      // Reported for each quest of this kind, whatever its amount or ingredient.
      out.Add(data, who + ": nothing in the game advances a SellIngredient quest");
      break;
    default:
      break;
  }
}

// Only kinds that some quest uses must have texts, but the terms of every listed text are checked,
// used or not.
void CheckDescriptions(Lines& out, const QuestDataSO& data, const std::set<QuestType>& used, const std::set<int>& starTiers) {
  for (QuestType type : used) {
    const auto* texts = data.initQuestDescriptionList.Find(type);
    if (!texts || texts->empty()) {
      out.Add(data, "initQuestDescriptionList has no text for " + Name(type));
      continue;
    }
  }
  // Star texts are looked up by the tier's number, so the list must be longer than the highest
  // tier in use. With tier number 3 and three texts, 3 >= 3 holds and the gap is reported; a
  // fourth text would fill it. A list that is absent altogether was already reported by the loop
  // above.
  if (const auto* stars = data.initQuestDescriptionList.Find(QuestType::ReviewStar))
    for (int t : starTiers)
      if (t >= static_cast<int>(stars->size()))
        out.Add(data, "initQuestDescriptionList has no ReviewStar text at position " + std::to_string(t) + " for tier " +
                          Name(static_cast<QuestTier>(t)));
  for (const auto& entry : data.initQuestDescriptionList)
    for (const QuestDescription& d : entry.value) {
      CheckTerm(out, data, Name(entry.key) + " questName", d.questName.mTerm);
      CheckTerm(out, data, Name(entry.key) + " questDetail", d.questDetail.mTerm);
    }
}

void CheckRewards(Lines& out, const QuestDataSO& data) {
  // Spans all tiers of the asset, so a reward listed twice is found both within a tier and across
  // tiers.
  std::map<const zeve::DataAsset*, QuestTier> seen;
  for (const auto& entry : data.initRewardList) {
    const auto* quests = data.initQuestList.Find(entry.key);
    // Rewards under a tier without a quest list are compared with 0 quests.
    const size_t questCount = quests ? quests->size() : 0;
    // The repair matches reward k to quest k of the tier, and every drawn quest takes a reward.
    if (entry.value.size() != questCount)
      out.Add(data, "tier " + Name(entry.key) + " has " + std::to_string(entry.value.size()) + " rewards for " +
                        std::to_string(questCount) + " quests");
    for (const auto& ref : entry.value) {
      // The cast gives null both for an empty reference and for an asset that is not a reward.
      // Only the second is reported here, though an empty slot still counts towards the list size
      // compared above.
      const auto* reward = dynamic_cast<const IReward*>(ref.get());
      if (!reward) {
        if (ref.get()) out.Add(data, "reward " + Q(ref.name()) + " of tier " + Name(entry.key) + " cannot be given");
        continue;
      }
      if (auto [it, fresh] = seen.emplace(ref.get(), entry.key); !fresh)
        out.Add(data, "reward " + Q(ref.name()) + " is already a reward of tier " + Name(it->second));
      if (reward->GetIsUnlock()) out.Add(data, "reward " + Q(ref.name()) + " is unlocked from the start");
    }
  }
  // The loop above starts from the reward lists and would never visit a tier that has quests but
  // no reward entry, so this one looks from the other side.
  for (const auto& entry : data.initQuestList)
    if (!data.initRewardList.Find(entry.key)) out.Add(data, "tier " + Name(entry.key) + " has quests but no rewards");
}

void CheckQuestData(Lines& out, const QuestDataSO& data) {
  if (data.questTierStage.size() != 8)
    out.Add(data, "questTierStage has " + std::to_string(data.questTierStage.size()) + " entries, wanted 8 (VeryEasy to Extra03)");
  for (int stage : data.questTierStage)
    if (stage < 0) out.Add(data, "questTierStage holds " + std::to_string(stage) + ", below 0");
  // These three are filled by the loop over the tiers. They start empty for each quest asset, so
  // ids are compared within one asset and not between two.
  std::map<int, QuestTier> ids;
  std::set<QuestType> used;
  std::set<int> starTiers;
  for (const auto& entry : data.initQuestList) {
    for (const QuestData& q : entry.value) {
      CheckQuest(out, data, entry.key, q, ids);
      used.insert(q.questType);
      if (q.questType == QuestType::ReviewStar) starTiers.insert(static_cast<int>(entry.key));
    }
    // Find gives a pointer, which tells a tier without an entry from one that pays 0; paying 0 is
    // accepted.
    const int* money = data.initMoneyRewardList.Find(entry.key);
    if (!money)
      out.Add(data, "initMoneyRewardList has no money for tier " + Name(entry.key));
    else if (*money < 0)
      out.Add(data, "initMoneyRewardList pays below 0 for tier " + Name(entry.key));
  }
  // An absent Beginner list is treated like one that is too short: two quests are reported, three
  // pass.
  const auto* beginner = data.initQuestList.Find(QuestTier::Beginner);
  if (!beginner || beginner->size() < 3) out.Add(data, "a new game needs at least 3 Beginner quests");
  CheckDescriptions(out, data, used, starTiers);
  CheckRewards(out, data);
}

// An achievement whose kind reads the game state through an empty reference could never be reached.
std::string MissingReference(const Tessarets::Achievement::AchievementDataSO& a) {
  using namespace Tessarets::Achievement;
  // Each test pairs a kind with the reference it needs, and the first gap found is returned, so an
  // achievement gets at most one such finding. A new kind that reads through a reference needs its
  // own line here, or it falls through to the empty result.
  if (auto* k = dynamic_cast<const ClickAndFixObjectAchievementDataSO*>(&a); k && !k->furnitureBaseSo) return "furnitureBaseSo";
  if (auto* k = dynamic_cast<const MoneyAchievementDataSO*>(&a); k && !k->inventorySo) return "inventorySo";
  if (auto* k = dynamic_cast<const ExpandPlantAchievemenetDataSO*>(&a); k && !k->inventorySo) return "inventorySo";
  if (auto* k = dynamic_cast<const HireAchievementDataSO*>(&a); k && !k->employeeTeamSo) return "employeeTeamSo";
  // Both the manager and a non-empty category list are required, and the returned text names the
  // two together without telling which is lacking.
  if (auto* k = dynamic_cast<const UnlockAllDecorationAchievementDataSO*>(&a);
      k && (!k->furnitureManageSo || k->furnitureCategoryBaseList.empty()))
    return "furnitureManageSo or furnitureCategoryBaseList";
  if (auto* k = dynamic_cast<const UnlockAllIngredientAchievementDataSO*>(&a); k && (!k->furnitureManageSo || k->subGroupList.empty()))
    return "furnitureManageSo or subGroupList";
  if (auto* k = dynamic_cast<const UnlockAllStationAchievementDataSO*>(&a); k && !k->cookingStationManageSo)
    return "cookingStationManageSo";
  if (auto* k = dynamic_cast<const UpgradeMaxAllStationAchievementDataSO*>(&a); k && !k->cookingStationManageSo)
    return "cookingStationManageSo";
  // Empty means no gap was found, which is also the answer for kinds not tested above.
  return "";
}

void CheckAchievements(Lines& out) {
  // Maps each API name to the first achievement that uses it, so a later duplicate can name that
  // one. Empty names are reported separately and never entered, so two of them are not called
  // duplicates of each other.
  std::map<std::string, const zeve::DataAsset*> apiNames;
  for (auto* a : AssetDatabase::All<Tessarets::Achievement::AchievementDataSO>()) {
    CheckTerm(out, *a, "title", a->title.mTerm);
    CheckTerm(out, *a, "description", a->description.mTerm);
    if (std::string field = MissingReference(*a); !field.empty()) out.Add(*a, field + " is empty: it could never be reached");
    if (a->apiName.empty())
      out.Add(*a, "apiName is empty");
    else if (auto [it, fresh] = apiNames.emplace(a->apiName, a); !fresh)
      out.Add(*a, "apiName " + Q(a->apiName) + " is already used by " + Q(it->second->name()));
  }
}

}  // namespace

std::vector<std::string> CheckQuests() {
  Lines out;
  for (QuestDataSO* data : AssetDatabase::All<QuestDataSO>()) CheckQuestData(out, *data);
  CheckAchievements(out);
  return out.lines;
}

}  // namespace catalogue

#pragma once
// EffectPoolingManager: one pool of ready effects per key, filled when its scene wakes. Taking
// hands out the oldest free effect (growing the pool by one when it is dry) at a world point;
// effects come back by themselves when they end. Pools only grow.
//
// Designer field: "templateSetting": [{"key": "GetMoney", "value": {"template": "Effect/GetMoney",
// "spawnAmount": 3}}, ...]. Keys used by the game: "GetMoney" (with its amount text), "GetHeart",
// "LevelUpKitchen", "FeedAnimal", "HarvestFarm", "WateringPlant".
#include <map>
#include <string>

#include "Engine/Core/MathJson.h"
#include "Engine/Data/OrderedMap.h"
#include "Scripts/Effect/EffectPool.h"
#include "Scripts/Effect/EffectPoolTemplate.h"
#include "Scripts/Effect/EffectPoolingObject.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class EffectPoolingManager : public Singleton<EffectPoolingManager> {
 public:
  zeve::OrderedMap<std::string, EffectPoolTemplate> templateSetting;
  zeve::OrderedMap<std::string, EffectPool> effectPooling;
  ZEVE_FIELDS(templateSetting)

  // The effect shown at (x, y, 0), or null (logged) for a key without a pool.
  EffectPoolingObject* GetEffectFromPool(const std::string& keyName, zeve::Vector2 position);
  // The same; a text effect shows textInEffect.
  EffectPoolingObject* GetEffectFromPool(const std::string& keyName, zeve::Vector2 position,
                                         const std::string& textInEffect);
  EffectPoolingObject* GetEffectFromPool(const std::string& keyName, float x, float y) {
    return GetEffectFromPool(keyName, zeve::Vector2{x, y});
  }
  EffectPoolingObject* GetEffectFromPool(const std::string& keyName, float x, float y, const std::string& text) {
    return GetEffectFromPool(keyName, zeve::Vector2{x, y}, text);
  }
  // Adds `amount` free effects to the key's pool.
  void SpawnEffect(const std::string& keyName, int amount);
  // Puts an effect back at the end of the key's free list. An effect already there stays once.
  void ReturnToPool(const std::string& keyName, EffectPoolingObject* effectPoolingObject);

  void Awake() override;

 private:
  EffectPoolingObject* Take(const std::string& keyName, zeve::Vector2 position, const std::string* text);
  // One new inactive effect under the pool's parent; null (logged) when the template is unusable.
  EffectPoolingObject* MakeEffect(const std::string& keyName, const EffectPoolTemplate& setting, EffectPool& pool);

  std::map<std::string, nlohmann::json> inactiveTemplates_;
};

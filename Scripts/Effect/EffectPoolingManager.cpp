/*
 * Keeps sleeping effects in one pool per key. Awake turns each template into an inactive copy and
 * fills the pools from it. Take then wakes the front effect and drops it from the list, so the
 * pool knows nothing of an effect on show until ReturnToPool appends it again. MakeEffect serves
 * both the first filling and later growth, and needs the inactive copy to be stored before it is
 * called.
 */
#include "Scripts/Effect/EffectPoolingManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Scripts/Effect/AnimationTextPoolingObject.h"

using zeve::Log;

void EffectPoolingManager::Awake() {
  Singleton::Awake();
  gameObject().scene()->CreateGameObject("EffectParent");
  for (auto& [key, setting] : templateSetting) {
    const nlohmann::json* templ = zeve::SceneManager::Template(setting.templateName);
    if (!templ) {
      Log::Error("[EffectPoolingManager] pool '" + key + "' skipped: its template '" + setting.templateName +
                 "' is missing");
      continue;
    }
    // A copy is changed, so the template held by SceneManager keeps its own "active" value.
    nlohmann::json inactive = *templ;
    inactive["active"] = false;  // made asleep: nothing plays until an effect is taken
    inactiveTemplates_[key] = std::move(inactive);
    zeve::GameObject& parent = gameObject().scene()->CreateGameObject(key, &gameObject());
    EffectPool pool;
    pool.parent = &parent;
    bool usable = true;
    // A spawnAmount of 0 or less skips the loop and leaves usable true: the pool is registered
    // empty and grows at the first Take.
    for (int i = 0; i < setting.spawnAmount && usable; ++i) {
      EffectPoolingObject* e = MakeEffect(key, setting, pool);
      usable = e != nullptr;
      if (e) pool.effects.push_back(e);
    }
    if (!usable) {
      // One failed effect drops the whole pool. The key is then absent from effectPooling, so
      // later calls for it log an error instead of retrying a bad template.
      zeve::Object::Destroy(&parent);
      continue;
    }
    effectPooling.Add(key, std::move(pool));
  }
}

EffectPoolingObject* EffectPoolingManager::MakeEffect(const std::string& keyName, const EffectPoolTemplate& setting,
                                                      EffectPool& pool) {
  auto it = inactiveTemplates_.find(keyName);
  zeve::GameObject* parent = pool.parent.get();
  if (it == inactiveTemplates_.end() || !parent) return nullptr;
  zeve::GameObject* go = zeve::SceneManager::Instantiate(it->second, parent);
  if (!go) return nullptr;
  go->transform().localPosition = {};
  auto* effect = go->GetComponent<EffectPoolingObject>();
  if (!effect) {
    Log::Error("[EffectPoolingManager] pool '" + keyName + "' skipped: template '" + setting.templateName +
               "' has no EffectPoolingObject on its root");
    zeve::Object::Destroy(go);
    return nullptr;
  }
  // Runs while the object is still inactive, before the effect joins a list, so whatever Take
  // finds is already prepared.
  effect->PrepareInPool();
  return effect;
}

void EffectPoolingManager::SpawnEffect(const std::string& keyName, int amount) {
  const EffectPoolTemplate* setting = templateSetting.Find(keyName);
  if (!setting) {
    Log::Error(keyName + " isn't in templateSetting");
    return;
  }
  EffectPool* pool = effectPooling.Find(keyName);
  if (!pool) {
    Log::Error(keyName + " isn't in effectPooling");
    return;
  }
  for (int i = 0; i < amount; ++i) {
    EffectPoolingObject* e = MakeEffect(keyName, *setting, *pool);
    // Stops at the first failure but keeps the effects made so far; the same template would fail
    // again.
    if (!e) return;
    pool->effects.push_back(e);
  }
}

EffectPoolingObject* EffectPoolingManager::Take(const std::string& keyName, zeve::Vector2 position,
                                                const std::string* text) {
  EffectPool* pool = effectPooling.Find(keyName);
  if (!pool) {
    Log::Error(keyName + " isn't in effectPooling");
    return nullptr;
  }
  // Effects destroyed by someone else are forgotten.
  std::erase_if(pool->effects, [](const zeve::Ref<EffectPoolingObject>& e) { return !e; });
  // Dead references are erased first, so a pool holding nothing else counts as empty here and
  // grows, rather than giving out a null front.
  if (pool->effects.empty()) SpawnEffect(keyName, 1);
  if (pool->effects.empty()) return nullptr;
  EffectPoolingObject* effect = pool->effects.front().get();
  pool->effects.erase(pool->effects.begin());
  if (text)
    if (auto* t = dynamic_cast<AnimationTextPoolingObject*>(effect)) t->SetText(*text);
  // Text and position are set before activation, because OnEnable starts the clip: the first
  // picture then already has the right place and amount. A text meant for an effect of another
  // kind is ignored.
  effect->transform().SetPosition({position.x, position.y, 0});
  effect->gameObject().SetActive(true);
  return effect;
}

EffectPoolingObject* EffectPoolingManager::GetEffectFromPool(const std::string& keyName, zeve::Vector2 position) {
  return Take(keyName, position, nullptr);
}

EffectPoolingObject* EffectPoolingManager::GetEffectFromPool(const std::string& keyName, zeve::Vector2 position,
                                                             const std::string& textInEffect) {
  return Take(keyName, position, &textInEffect);
}

void EffectPoolingManager::ReturnToPool(const std::string& keyName, EffectPoolingObject* effectPoolingObject) {
  EffectPool* pool = effectPooling.Find(keyName);
  if (!pool) {
    Log::Error(keyName + " isn't in effectPooling");
    return;
  }
  if (!effectPoolingObject) return;
  // A second return of the same effect would later hand it to two callers.
  for (const auto& e : pool->effects)
    if (e.get() == effectPoolingObject) return;
  // Hidden before it rejoins the list, so a free effect is asleep and the next SetActive(true) is
  // a real change that runs OnEnable again. The parent is restored in case the effect was moved
  // elsewhere while shown.
  effectPoolingObject->gameObject().SetActive(false);
  if (zeve::GameObject* parent = pool->parent.get()) effectPoolingObject->gameObject().SetParent(parent);
  pool->effects.push_back(effectPoolingObject);
}

ZEVE_REGISTER_COMPONENT(EffectPoolingManager);

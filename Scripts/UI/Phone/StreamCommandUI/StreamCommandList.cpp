/*
 * Shows characters, dishes and emotes a page at a time in a fixed set of rows, turning the page on
 * a timer. The shared base keeps the page index, page count and countdown, while the derived lists
 * supply their items through ShowItem and can prepare or release them in Shown and Hidden.
 * Enabling starts at the first page, and a timed turn takes the same path as a click. The
 * character list also refills its rows as pictures load, and the menu list does so on stock
 * changes.
 */
#include "Scripts/UI/Phone/StreamCommandUI/StreamCommandList.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Time.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Bark/BubbleChatBehavior.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"

ZEVE_REGISTER_COMPONENT(StreamCommandRow);
ZEVE_REGISTER_COMPONENT(JoinStreamCommandLoopingScrollRect);
ZEVE_REGISTER_COMPONENT(MenuStreamCommandLoopingScrollRect);
ZEVE_REGISTER_COMPONENT(EmoteStreamCommandLoopingScrollRect);

void StreamCommandRow::Show(const zeve::Sprite* sprite, const std::string& name) {
  if (zeve::Image* i = image.empty() ? nullptr : image.Get(*this)) {
    i->SetSprite(sprite);
    // The picture's object is hidden without a sprite, so a row whose picture has not loaded shows
    // just its name.
    i->gameObject().SetActive(sprite != nullptr);
  }
  if (zeve::Text* t = nameText.empty() ? nullptr : nameText.Get(*this)) t->SetText(name);
}

// ---- the shared paging ----

int StreamCommandLoopingList::CountPages() const {
  // Rounds up: 7 items on 3 rows give (7 + 2) / 3 = 3 pages, and no items give 0. The minimum of 1
  // keeps a list without rows from dividing by zero.
  const int perPage = std::max(1, RowCount());
  return (ItemCount() + perPage - 1) / perPage;
}

void StreamCommandLoopingList::OnEnable() { ShowFromStart(); }

void StreamCommandLoopingList::ShowFromStart() {
  pageIndex = 0;
  // Shown runs before the count because it may replace the items, as the menu list does.
  Shown();
  maxPageAmount = CountPages();
  FillRows();
  Restart();
}

void StreamCommandLoopingList::OnDisable() {
  isTiming = false;
  Hidden();
}

void StreamCommandLoopingList::Restart() {
  // A wait of zero or less never starts the timer, which also keeps Update from dividing by zero.
  isTiming = Pages() && waitDuration > 0;
  timer = waitDuration;
  ShowBar(isTiming);
}

void StreamCommandLoopingList::ShowBar(bool shown) {
  if (zeve::GameObject* g = filledBackground.empty() ? nullptr : filledBackground.Get(*this)) g->SetActive(shown);
  if (zeve::Image* i = filledImage.empty() ? nullptr : filledImage.Get(*this)) i->SetFillAmount(0);
}

void StreamCommandLoopingList::Update() {
  if (!isTiming) return;
  timer -= zeve::Time::deltaTime;
  // The bar fills as time runs out: with a wait of 10 and 7.5 left it stands at 0.25.
  if (zeve::Image* i = filledImage.empty() ? nullptr : filledImage.Get(*this))
    i->SetFillAmount((waitDuration - timer) / waitDuration);
  if (timer <= 0) ClickToGoNextPage();
}

void StreamCommandLoopingList::ClickToGoNextPage() {
  // Wraps after the last page: with 3 pages, index 2 goes to 0. An empty list has 0 pages and must
  // not reach the modulo.
  pageIndex = maxPageAmount > 0 ? (pageIndex + 1) % maxPageAmount : 0;
  FillRows();
  Restart();
}

void StreamCommandLoopingList::FillRows() {
  const int perPage = RowCount();
  for (int i = 0; i < perPage; ++i) {
    StreamCommandRow* row = rows[i].empty() ? nullptr : rows[i].Get(*this);
    if (!row) continue;
    // With 3 rows, page 2 starts at item 6; if there are 7 items, the first row is filled and the
    // other two are hidden.
    const int item = pageIndex * perPage + i;
    const bool shown = item < ItemCount();
    if (shown) ShowItem(*row, item);
    if (row->gameObject().activeSelf() != shown) row->gameObject().SetActive(shown);
  }
}

// ---- join: the characters viewers may come as, by their first command name ----

void JoinStreamCommandLoopingScrollRect::ShowItem(StreamCommandRow& row, int item) {
  const CharacterDataSO* character = characterList[item].get();
  const zeve::SpriteLibrary* looks = character ? character->spriteSetAsset() : nullptr;
  row.Show(looks ? looks->GetSprite("Idle", "0") : nullptr,
           character && !character->commandName.empty() ? character->commandName[0] : std::string());
}

void JoinStreamCommandLoopingScrollRect::Shown() {
  // Each showing gets its own number, which the load callbacks compare to tell whether they are
  // still wanted.
  const std::uint64_t showing = ++showing_;
  for (auto& ref : characterList) {
    CharacterDataSO* character = ref.get();
    // A character listed twice is requested once, so the single unload in Hidden matches the
    // single load.
    if (!character || std::find(held_.begin(), held_.end(), character) != held_.end()) continue;
    held_.push_back(character);
    zeve::Ref<JoinStreamCommandLoopingScrollRect> self(this);
    character->LoadAssetReference(this, [self, showing](bool success) {
      // A load that ends after the list hid (or showed again) draws nothing.
      if (success && self && self->showing_ == showing && self->isActiveAndEnabled()) self->FillRows();
    });
  }
}

void JoinStreamCommandLoopingScrollRect::Hidden() {
  // Changing the number first makes loads still under way stale before their characters are
  // released.
  ++showing_;
  for (CharacterDataSO* character : held_) character->UnloadAssetReference(this, nullptr);
  held_.clear();
}

// ---- menu: the dishes on sale, in English, as the viewer queue matches them ----

void MenuStreamCommandLoopingScrollRect::ReadMenu() {
  menuList.clear();
  if (MenuManager* menus = MenuManager::Instance) menus->GetMenuAvailableList(menuList);
  // Exactly one full page does not move: 4 dishes on 4 rows stay still, a fifth brings a second
  // page.
  isCanMove = ItemCount() > RowCount();
}

void MenuStreamCommandLoopingScrollRect::Shown() {
  ReadMenu();
  if (InventoryManager* stock = InventoryManager::Instance)
    stock_ = stock->updateAvailableMenu.Subscribe([this] { SetMenuFromSetAvailable(); });
}

void MenuStreamCommandLoopingScrollRect::ShowItem(StreamCommandRow& row, int item) {
  const MenuData* dish = menuList[item];
  std::string name;
  // A dish without an English text shows its localization term instead of an empty name.
  if (dish && !zeve::Localization::TryGet(dish->menuName.mTerm, "en", name)) name = dish->menuName.mTerm;
  row.Show(dish ? dish->foodSprite : nullptr, name);
}

// Refreshes in place rather than through ShowFromStart, so a stock change keeps the current page
// where it can and does not subscribe again.
void MenuStreamCommandLoopingScrollRect::SetMenuFromSetAvailable() {
  ReadMenu();
  maxPageAmount = CountPages();
  zeve::Log::Info("SetMenuFromSetAvailable | pageIndex : " + std::to_string(pageIndex) +
                  " | maxPageAmount : " + std::to_string(maxPageAmount));
  // If the menu shrinks from 3 pages to 2 while index 2 shows, the list returns to page 0.
  if (pageIndex >= maxPageAmount || !isCanMove) pageIndex = 0;
  FillRows();
  // A countdown already running is left alone; otherwise frequent stock changes would keep putting
  // off the next page.
  if (isCanMove && !isTiming) Restart();
  else if (!isCanMove) {
    isTiming = false;
    ShowBar(false);
  }
}

// ---- emote: the main emotes of the speech bubble's catalogue ----

void EmoteStreamCommandLoopingScrollRect::ShowItem(StreamCommandRow& row, int item) {
  row.Show(emoteStreamCommandStringList[item].sprite, emoteStreamCommandStringList[item].name);
}

void EmoteStreamCommandLoopingScrollRect::Collect() {
  if (collected) return;
  // Set before reading, so a missing or damaged file is not read again by this list.
  collected = true;
  // The catalogue every customer's bubble carries.
  std::ifstream in(zeve::Paths::DataPath("Templates/Character/Customer.json"));
  // With exceptions off, unreadable JSON yields a discarded value. It is not an object, so the
  // search ends at once and reaches the warning below.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  // An explicit stack walks the object tree without recursion. Its pointers lead into doc, which
  // stays unchanged for the whole search.
  std::vector<const nlohmann::json*> todo{&doc};
  while (!todo.empty()) {
    const nlohmann::json* o = todo.back();
    todo.pop_back();
    if (!o->is_object()) continue;
    if (auto comps = o->find("components"); comps != o->end() && comps->is_array())
      for (const nlohmann::json& c : *comps)
        if (c.value("type", "") == "BubbleChatBehavior" && c.contains("fields") &&
            c["fields"].contains("talkingSpriteDictionary")) {
          // Emotes added before a damaged entry stay in the list; those after it are lost.
          try {
            for (const auto& [name, value] : c["fields"]["talkingSpriteDictionary"].items()) {
              EmojiSprite emoji;
              from_json(value, emoji);
              if (emoji.isMain) emoteStreamCommandStringList.push_back({name, emoji.sprite});
            }
          } catch (const std::exception& e) {
            zeve::Log::Error(std::string("[StreamCommandUI]The emote catalogue is damaged: ") + e.what());
          }
          // The first catalogue found ends the search, even a damaged one, so the warning below
          // means that none was found.
          return;
        }
    if (auto kids = o->find("children"); kids != o->end() && kids->is_array())
      for (const nlohmann::json& k : *kids) todo.push_back(&k);
  }
  zeve::Log::Warning("[StreamCommandUI]The customer template has no emote catalogue: the emote list is empty");
}

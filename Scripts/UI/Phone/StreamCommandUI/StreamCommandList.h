#pragma once
// The overlay's three paged lists (join, menu, emote): designer-made rows, R of them, show one
// page of items; while the list's tab shows, a page timer turns the pages and its bar fills. The
// items and how a row shows one differ per list (below). A list with no item has no page: its
// tab has nothing to wait for.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"

namespace zeve {
class Image;
class Text;
class Sprite;
}  // namespace zeve
class MenuData;

// One row: a picture and the word to type.
class StreamCommandRow : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> image;
  zeve::SceneRef<zeve::Text> nameText;
  ZEVE_FIELDS(image, nameText)
  void Show(const zeve::Sprite* sprite, const std::string& name);
};

class StreamCommandLoopingList : public zeve::Behaviour {
 public:
  std::vector<zeve::SceneRef<StreamCommandRow>> rows;
  zeve::SceneRef<zeve::GameObject> filledBackground;
  zeve::SceneRef<zeve::Image> filledImage;
  float waitDuration = 10;  // seconds a page stays
  ZEVE_FIELDS(rows, filledBackground, filledImage, waitDuration)

  int pageIndex = 0;
  int maxPageAmount = 0;
  float timer = 0;
  bool isTiming = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  int RowCount() const { return static_cast<int>(rows.size()); }
  // Pages of the items now, at least one row a page; 0 with no item.
  int CountPages() const;
  // The tab's stay: each page once.
  float TabWait() const { return waitDuration * static_cast<float>(CountPages()); }
  void ClickToGoNextPage();
  // As when it becomes visible: its items counted again, the first page, the timer anew.
  void ShowFromStart();
  // Fills the rows for pageIndex.
  void FillRows();

  virtual int ItemCount() const = 0;
  virtual void ShowItem(StreamCommandRow& row, int item) = 0;
  // Whether the page timer runs: the join list always, the others only with a page to turn to.
  virtual bool Pages() const { return maxPageAmount >= 2; }

 protected:
  virtual void Shown() {}
  virtual void Hidden() {}
  void Restart();
  void ShowBar(bool shown);
};

// Its rows show each look's still picture once the look is loaded, with the list as a user of
// it; the list lets go of every look once when it hides, also of those still loading.
class JoinStreamCommandLoopingScrollRect : public StreamCommandLoopingList {
 public:
  std::vector<zeve::DataAssetRef<CharacterDataSO>> characterList;
  ZEVE_FIELDS_WITH_BASE(StreamCommandLoopingList, characterList)
  int ItemCount() const override { return static_cast<int>(characterList.size()); }
  void ShowItem(StreamCommandRow& row, int item) override;
  bool Pages() const override { return maxPageAmount >= 1; }
  int LooksHeld() const { return static_cast<int>(held_.size()); }

 protected:
  void Shown() override;
  void Hidden() override;

 private:
  std::vector<CharacterDataSO*> held_;
  std::uint64_t showing_ = 0;  // which showing a finished load belongs to
};

class MenuStreamCommandLoopingScrollRect : public StreamCommandLoopingList {
 public:
  std::vector<MenuData*> menuList;
  bool isCanMove = false;
  int ItemCount() const override { return static_cast<int>(menuList.size()); }
  void ShowItem(StreamCommandRow& row, int item) override;
  bool Pages() const override { return isCanMove; }
  // The dishes on sale now, as the viewer queue matches them.
  void ReadMenu();
  void SetMenuFromSetAvailable();

 protected:
  void Shown() override;
  void Hidden() override { stock_ = {}; }

 private:
  zeve::Subscription stock_;
};

class EmoteStreamCommandLoopingScrollRect : public StreamCommandLoopingList {
 public:
  struct Emote {
    std::string name;
    const zeve::Sprite* sprite = nullptr;
  };
  std::vector<Emote> emoteStreamCommandStringList;
  bool collected = false;
  int ItemCount() const override { return static_cast<int>(emoteStreamCommandStringList.size()); }
  void ShowItem(StreamCommandRow& row, int item) override;
  // Once: the main emotes of the speech bubble's catalogue.
  void Collect();

 protected:
  void Shown() override { Collect(); }
};

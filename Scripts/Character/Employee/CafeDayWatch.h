#pragma once
// CafeDayWatch: what a long unattended run of the café checks every frame and adds up each day.
// The checks: no employee twice in the free list, every worker slot's holder has that piece as
// its job (and no free employee has one), no order in two stage lists, no stock or reservation
// below zero, every seated customer's table held for its group, nobody standing on a cell that
// blocks the way (a customer on a chair sits), and money changing only through the economy's
// calls. The first breach of each kind is kept with the frame it happened in.
// The day's figures come from the economy's counters and from what passes over the work board.
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"

class InventoryManager;

class CafeDayWatch {
 public:
  CafeDayWatch() = default;
  CafeDayWatch(const CafeDayWatch&) = delete;
  CafeDayWatch& operator=(const CafeDayWatch&) = delete;
  ~CafeDayWatch();

  // Checks the café as it stands and counts what the board shows; cheap enough for every frame.
  void Frame();
  // The day's line ("Day N: served ...") and the counters start again.
  std::string DayLine(int day);
  const std::vector<std::string>& violations() const { return violations_; }
  // A new game or a load set the money as a whole: the money watched starts from there.
  void Resync();

  // The checks that need no history, each breach as a line (empty: all held).
  static std::vector<std::string> Check();

 private:
  struct Tally {
    int income = 0, tips = 0, costs = 0, customers = 0;
  };
  void Note(const std::string& breach);
  // Follows the economy's money events (its only ways to change money).
  void Attach(InventoryManager& economy);
  void Detach();
  void OnMoneyEvent(int gained);
  void TakeTally();

  InventoryManager* economy_ = nullptr;
  zeve::Subscription gained_, currencyChanged_, tipped_;
  bool synced_ = false;
  long long expectedMoney_ = 0;
  int lastCosts_ = 0;
  // The day's counters as the economy last raised a money event: the day's end clears the
  // counters before its listeners run.
  Tally tally_;

  std::vector<std::string> violations_;
  std::set<std::string> kinds_;
  std::set<int> cooked_, groupsSeen_, groupsServed_, groupsLive_;
  std::set<const void*> collectingFarm_;
  int farmProducts_ = 0;
  long frame_ = 0;
};

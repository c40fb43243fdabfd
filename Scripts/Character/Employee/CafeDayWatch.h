#pragma once
// CafeDayWatch: what a long unattended run of the café checks every frame and adds up each day.
// The checks: no employee twice in the free list, every worker slot's holder has that piece as
// its job (and no free employee has one), no order in two stage lists, and no stock or
// reservation below zero. The first breach of each kind is kept with the frame it happened in.
// The day's figures come from the economy's counters and from what passes over the work board.
#include <set>
#include <string>
#include <vector>

class CafeDayWatch {
 public:
  // Checks the café as it stands and counts what the board shows; cheap enough for every frame.
  void Frame();
  // The day's line ("Day N: served ...") and the counters start again.
  std::string DayLine(int day);
  const std::vector<std::string>& violations() const { return violations_; }

  // The checks alone, each breach as a line (empty: all held).
  static std::vector<std::string> Check();

 private:
  void Note(const std::string& breach);

  std::vector<std::string> violations_;
  std::set<std::string> kinds_;
  std::set<int> cooked_, groupsSeen_, groupsServed_, groupsLive_;
  std::set<const void*> collectingFarm_;
  int farmProducts_ = 0;
  long frame_ = 0;
};

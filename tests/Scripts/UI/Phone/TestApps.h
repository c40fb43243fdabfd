#pragma once
// Apps for the phone's tests: one whose load waits until the test finishes it, and one that
// closes only after a rescan the test ends, as the diner building and kitchen apps do.
#include <functional>
#include <string>

#include "Scripts/UI/Base/UIBase.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace zeve::test {

class TestApp : public UI::UIApp {
 public:
  bool deferLoad = false;  // the load completes only through FinishLoad
  bool loadSucceeds = true;
  bool refuseClose = false;  // CloseUI leaves it shown
  int opens = 0, unloads = 0, openEvents = 0;
  std::function<void(bool)> pendingLoad;

  void Awake() override {
    onOpenUIEvent.Add([this] { ++openEvents; });
  }
  void OpenUI() override {
    ++opens;
    OpenApp();
  }
  void CloseUI() override {
    if (!refuseClose) CloseApp();
  }
  void UnloadAssets() override { ++unloads; }
  void LoadAssets(std::function<void(bool)> done) override {
    if (deferLoad)
      pendingLoad = std::move(done);
    else
      done(loadSucceeds);
  }
  void FinishLoad() {
    auto done = std::move(pendingLoad);
    pendingLoad = nullptr;
    if (done) done(loadSucceeds);
  }
};

// Closes after a rescan the test ends with FinishRescan: then it hides, returns the phone to
// its grid (back) or closes it (close button), and runs its follow-up last.
class RescanApp : public TestApp {
 public:
  bool rescanning = false;
  void CloseUI() override { rescanning = true; }
  void FinishRescan() {
    rescanning = false;
    CloseApp();
    if (UIPhone* phone = UIPhone::Instance) {
      if (isCloseUI)
        phone->CloseUI();
      else
        phone->BackToMenu();
    }
    RunActionToCloseAfterNavixScan();
  }
};

}  // namespace zeve::test

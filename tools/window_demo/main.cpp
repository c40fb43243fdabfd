// window_demo: the HUD's pop-up windows on the real café. A new café is started; then a warning
// pops up, the yes/no window asks a question, the unlock window celebrates a furniture kind and a
// quest outfit part, a friend's part-timer arrives by mail, and a money gain floats up from the
// counter.
//   window_demo [--screenshot FILE.png] [--lang CODE] [--data-dir DIR]
// With --screenshot the run is drawn offscreen: FILE-warning.png, FILE-confirm.png,
// FILE-unlock.png, FILE-unlock-part.png, FILE-parttimer.png (a friend's part-timer mail) and
// FILE-money.png (the float half-way up).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/CommandLine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/CustomPopUpWindowUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"
#include "tools/common/DemoRun.h"

using namespace zeve;

namespace {

using demo::kStep;

int Fail(const std::string& why) { return demo::Fail("window_demo", why); }

using demo::Seconds;

// The first quest outfit part of the staff's look catalogue, or null.
IReward* QuestPart() {
  const EmployeeManager* staff = EmployeeManager::Instance;
  const auto* looks = staff ? staff->employeeAppearanceSo.get() : nullptr;
  if (looks)
    for (const auto& entry : looks->appearanceList)
      for (const auto& ref : entry.value)
        if (auto* part = ref.get(); part && part->isQuest) return part;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::string shot, lang = "en", dataDir = "/tmp/zeve_window_demo";
  CLI::App app{"Shows the HUD's pop-up windows on the real cafe.", "window_demo"};
  app.add_option("--screenshot", shot, "write the pictures as FILE-<what>.png");
  app.add_option("--lang", lang, "language code");
  app.add_option("--data-dir", dataDir, "save folder of the run");
  if (std::optional<int> rc = HandleCommandLine(app, argc, argv)) return *rc;
  if (!demo::Prepare("window_demo", dataDir, !shot.empty())) return 1;
  auto renderToken = Runtime::RenderHook().Add([] { Graphics::RenderFrame(); });
  if (!Localization::SetLanguage(lang)) return Fail("no language " + lang);
  if (!demo::LoadScenes(kStep)) return Fail("the start-up scene did not finish");
  NewGameStart::Run(0, "", true);
  Seconds(1);

  UIPhone* phone = UIPhone::Instance;
  if (!phone) return Fail("the interface scene has no phone");

  phone->OpenWarningPopup(WarningText::NeedChair);
  Seconds(0.5f);
  if (!demo::Shot(shot, "warning")) return Fail("cannot write the warning picture");
  Seconds(3);

  GameObject* confirmObject = GameObject::Find("PhoneCanvas/ConfirmWindow");
  ConfirmWindowUI* confirm = confirmObject ? confirmObject->GetComponent<ConfirmWindowUI>() : nullptr;
  if (!confirm) return Fail("the interface scene has no yes/no window");
  confirm->SetConfirmText(Localization::Get("Title/DeleteQuestion"));
  confirm->OpenWindow();
  Seconds(0.6f);
  if (!demo::Shot(shot, "confirm")) return Fail("cannot write the yes/no picture");
  confirm->CloseWindow();
  Seconds(0.6f);

  UnlockRewardUI* unlock = phone->unlockRewardUI.get();
  if (!unlock) return Fail("the phone has no unlock window");
  std::vector<IReward*> rewards;
  if (auto* kind = AssetDatabase::Get<Tessarets::FurnitureData::FurnitureBaseSO>("161_LobbyCounter")) rewards.push_back(kind);
  if (IReward* part = QuestPart()) rewards.push_back(part);
  unlock->SetRewardData(rewards);
  Seconds(1);
  if (!demo::Shot(shot, "unlock")) return Fail("cannot write the unlock picture");
  unlock->NextPage();
  Seconds(0.5f);
  if (!demo::Shot(shot, "unlock-part")) return Fail("cannot write the outfit part's picture");
  unlock->CloseNewReward();
  Seconds(0.6f);

  GameObject* popupObject = GameObject::Find("PhoneCanvas/PopUpWindow");
  CustomPopUpWindowUI* popup = popupObject ? popupObject->GetComponent<CustomPopUpWindowUI>() : nullptr;
  if (!popup) return Fail("the interface scene has no pop-up window");
  // Body 2, face 1, hair 3, cloth 2, hat 1; hair colour 2, cloth colour 3, hat colour 1, eyes 0.
  if (!popup->ShowReceiveEmployeeWindow("A part-timer from Mika", "FL,2,1,3,2,1,2,3,1,0,5,Tovi,Hello!", [] {}))
    return Fail("the part-timer mail was refused");
  Seconds(0.6f);
  if (!demo::Shot(shot, "parttimer")) return Fail("cannot write the part-timer picture");
  popup->CloseWindowPanel();
  Seconds(0.6f);

  if (InventoryManager* inventory = InventoryManager::Instance) inventory->AddMoney(120);
  Seconds(0.45f);
  if (!demo::Shot(shot, "money")) return Fail("cannot write the money picture");

  Runtime::RenderHook().Remove(renderToken);
  Runtime::Reset();
  Graphics::Shutdown();
  return 0;
}

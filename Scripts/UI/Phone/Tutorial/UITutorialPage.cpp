/*
 * Runs one step of the tutorial. OpenPage starts listening for the step's goal, shows the page
 * with its text and arrow, and keeps the action to call at the end; ClosePage stops listening,
 * strikes the goal through, runs the close listeners and then that action. The goal may be a phone
 * event, a timer, a forced close or what a derived kind listens for, and each ends in ClosePage,
 * which does its work only while the page is shown. What struck labels showed before is kept in
 * one list shared by all pages.
 */
#include "Scripts/UI/Phone/Tutorial/UITutorialPage.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {

ZEVE_REGISTER_COMPONENT(UITutorialPage);
ZEVE_REGISTER_COMPONENT(UITutorialBuliding);
ZEVE_REGISTER_COMPONENT(UITutorialDrag);
ZEVE_REGISTER_COMPONENT(UITutorialFarm);
ZEVE_REGISTER_COMPONENT(UITutorialKitchen);

namespace {
constexpr std::string_view kStrikeOpen = "<s>", kStrikeClose = "</s>";

// Null without a phone or when the phone has no arrow set.
PointArrowUI* InterfaceArrow() {
  UIPhone* phone = UIPhone::Instance;
  return phone && !phone->pointArrowUI.empty() ? phone->pointArrowUI.Get(*phone) : nullptr;
}

// Gives the address of the phone's own event, or null for an unknown name. The names must match
// TutorialHooks::IsPhoneEvent.
zeve::Action<>* PhoneEvent(UIPhone& phone, std::string_view name) {
  if (name == "onClickOpen") return &phone.onClickOpen;
  if (name == "onClickBuild") return &phone.onClickBuild;
  if (name == "onClickOpenRestaurant") return &phone.onClickOpenRestaurant;
  return nullptr;
}
}  // namespace

// ---- labels ----

bool UITutorialPage::IsStruck(const zeve::Text* label) {
  if (!label) return false;
  // The strike is read from the label's text; no flag is kept. A label with a term counts as not
  // struck, so SetStrike depends on SetText leaving the label without one.
  const std::string& t = label->term().empty() ? label->text() : std::string();
  return t.size() >= kStrikeOpen.size() + kStrikeClose.size() && t.starts_with(kStrikeOpen) && t.ends_with(kStrikeClose);
}

namespace {
// What a struck label showed before, so that un-striking brings back its term (and so its language).
struct LabelSource {
  zeve::Ref<zeve::Text> label;
  std::string term, text;
};
std::vector<LabelSource>& Sources() {
  static std::vector<LabelSource> sources;
  return sources;
}
// The pointer is good only until the list next changes: another call here or a push_back can move
// the entries.
LabelSource* SourceOf(const zeve::Text* label) {
  auto& all = Sources();
  // Drops entries whose label is gone, which keeps the list short and stops a new label at the
  // same address from matching an old entry.
  std::erase_if(all, [](const LabelSource& s) { return !s.label; });
  for (LabelSource& s : all)
    if (s.label.get() == label) return &s;
  return nullptr;
}
}  // namespace

void UITutorialPage::SetStrike(zeve::Text* label, bool struck) {
  // Striking a struck label again would save the tagged text as its source and wrap it twice.
  if (!label || IsStruck(label) == struck) return;
  if (struck) {
    LabelSource* source = SourceOf(label);
    if (!source) {
      Sources().push_back({zeve::Ref<zeve::Text>(label), {}, {}});
      source = &Sources().back();
    }
    // The term, text and shown text must all be read before SetText replaces them. An entry left
    // from an earlier strike is filled again.
    source->term = label->term();
    source->text = label->text();
    const std::string shown = label->shownText();
    label->SetRichText(true);
    label->SetText(std::string(kStrikeOpen) + shown + std::string(kStrikeClose));
    return;
  }
  LabelSource* source = SourceOf(label);
  // Setting the term again, not the saved words, lets the label follow the current language.
  if (source && !source->term.empty()) {
    label->SetTerm(source->term);
  } else if (source) {
    label->SetText(source->text);
  } else {
    // No record means the label came with its tags already in the text, so they are cut off. A
    // struck "Mill" is 11 characters: 3 of opening tag, 4 of word and 4 of closing tag, so
    // substr(3, 4) gives "Mill".
    const std::string& t = label->text();
    label->SetText(t.substr(kStrikeOpen.size(), t.size() - kStrikeOpen.size() - kStrikeClose.size()));
  }
}

std::string UITutorialPage::InstructionText(const std::vector<zeve::LocalizedString>& lines,
                                            const zeve::LocalizedString& highlight) {
  // Each line ends in a newline, the last one too. Lines match the highlight by term; the test for
  // an empty highlight keeps lines without a term from being underlined.
  std::string out;
  for (const zeve::LocalizedString& line : lines) {
    if (!highlight.IsEmpty() && line.mTerm == highlight.mTerm)
      out += "<u>" + line.ToString() + "</u>\n";
    else
      out += line.ToString() + "\n";
  }
  return out;
}

// ---- the page ----

void UITutorialPage::Awake() {
  // Designer hooks are resolved once; a bad name is reported now rather than when the player gets there.
  for (const auto* list : {&openHooks, &closeHooks})
    for (const TutorialHookCall& call : *list)
      if (std::string problem = TutorialHooks::Check(call); !problem.empty())
        zeve::Log::Error("[UITutorialPage]" + gameObject().name() + ": " + problem);
  // A bad name is only logged; OpenPage later passes over it, as PhoneEvent gives null.
  for (const std::string& name : nextOnPhoneEvents)
    if (!TutorialHooks::IsPhoneEvent(name))
      zeve::Log::Error("[UITutorialPage]" + gameObject().name() + ": no phone event '" + name + "'");
  openHooks_ = onOpenPage.Subscribe([this] { RunHooks(openHooks); });
  closeHooks_ = onClosePage.Subscribe([this] { RunHooks(closeHooks); });
}

// The timer's callback uses this page, so it must not outlive it.
void UITutorialPage::OnDestroy() { autoClose_.Kill(); }

void UITutorialPage::RunHooks(const std::vector<TutorialHookCall>& hooks) {
  for (const TutorialHookCall& call : hooks) TutorialHooks::Run(call, *this);
}

bool UITutorialPage::IsOpen() const { return const_cast<UITutorialPage*>(this)->gameObject().activeSelf(); }

void UITutorialPage::ResetToDefault() { SetStrike(Label(mainText), false); }

void UITutorialPage::OpenPage(std::function<void()> onClosePageAction) {
  Subscribe();
  // ClosePage leaves the goal struck through, so a page opened again has to clear it first.
  ResetToDefault();
  // ClosePage ignores a hidden page, so the page is shown before the phone events and timer that
  // may close it are set up.
  gameObject().SetActive(true);
  onOpenPage.Invoke();
  if (!tutorialTextTerms.empty())
    if (zeve::Text* text = Label(tutorialText)) {
      text->SetRichText(true);
      text->SetText(InstructionText(tutorialTextTerms, highlightTextTerm));
    }
  if (onClosePageAction) {
    cahcedAction = std::move(onClosePageAction);
    cachedToken_ = onClosePage.Add([this] {
      // Copied before the call, so the function stays alive even if it replaces or clears
      // cahcedAction while it runs.
      if (auto action = cahcedAction) action();
    });
  }
  phoneEvents_.clear();
  if (UIPhone* phone = UIPhone::Instance)
    for (const std::string& name : nextOnPhoneEvents)
      if (zeve::Action<>* event = PhoneEvent(*phone, name)) phoneEvents_.push_back(event->Subscribe([this] { ClosePage(); }));
  // Comes after the open hooks, so the page's own stage wins over an arrow that a hook opened or
  // closed.
  if (isOpenPointArrow)
    if (PointArrowUI* arrow = InterfaceArrow()) arrow->OpenPointArrow(tutorialStage);
  // A timer left from an earlier opening would otherwise close this one too soon. The new one is a
  // tween that animates nothing and only waits for duration.
  autoClose_.Kill();
  if (isAutoClose)
    autoClose_ = zeve::Tween::Custom(nullptr, [](float) {}, duration, this).OnComplete([this] { ClosePage(); });
}

void UITutorialPage::ClosePage() {
  // Runs before the IsOpen test, so a page that was hidden some other way stops listening as well.
  Unsubscribe();
  if (!IsOpen()) return;  // hidden: this opening has closed already
  autoClose_.Kill();
  phoneEvents_.clear();
  SetStrike(Label(mainText), true);
  if (PointArrowUI* arrow = InterfaceArrow()) arrow->ClosePointArrow();
  // The designer's listeners first, then the tutorial's page change; the page's own object stays
  // shown until the tutorial hides it, which ends this opening.
  const auto token = std::exchange(cachedToken_, 0);
  std::function<void()> action = std::move(cahcedAction);
  // A moved-from std::function has no specified content, so it is emptied by hand; the action then
  // cannot run again from a second close.
  cahcedAction = nullptr;
  // Removed before Invoke, or the action would run once as a listener and again below.
  onClosePage.Remove(token);
  onClosePage.Invoke();
  if (action) action();
}

// ---- kinds ----

void UITutorialBuliding::Subscribe() {
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance)
    updated_ = grid->onUpdateBuilding.Subscribe(
        [this](Furniture::BaseClass::FurnitureType type, bool isContain) { OnUpdateBuilding(type, isContain); });
}
void UITutorialBuliding::Unsubscribe() { updated_.Reset(); }

// Follows the café both ways: adding a listed type strikes its label, removing it clears the
// strike. With a table and a chair listed, placing the table strikes one label and returns at the
// chair; placing the chair strikes the other and closes the page. An entry without a label counts
// as not struck and so holds the page open.
void UITutorialBuliding::OnUpdateBuilding(Furniture::BaseClass::FurnitureType type, bool isContain) {
  bool listed = false;
  for (TutorialFurnitureLabel& entry : textMatchingDic)
    if (entry.furnitureType == type) {
      listed = true;
      SetStrike(entry.label.empty() ? nullptr : entry.label.Get(*this), isContain);
    }
  if (!listed || !isContain) return;
  for (TutorialFurnitureLabel& entry : textMatchingDic)
    if (!IsStruck(entry.label.empty() ? nullptr : entry.label.Get(*this))) return;
  ClosePage();
}

void UITutorialBuliding::CloseBuildingSelect() {
  if (BuildingSystem* building = BuildingSystem::Instance) building->CloseCurrentModule();
}

void UITutorialDrag::Subscribe() {
  if (CameraController* camera = CameraController::Instance) moved_ = camera->onCameraMove.Subscribe([this] { ClosePage(); });
}
// Often runs inside onCameraMove's own callback, since the move that meets the goal gets here
// through ClosePage.
void UITutorialDrag::Unsubscribe() { moved_.Reset(); }

// With both flags set, whichever event comes first closes the page; with neither, the page needs
// another way to close.
void UITutorialFarm::Subscribe() {
  TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current();
  if (!tiles) return;
  if (isOnWater) water_ = tiles->onWater.Subscribe([this] { ClosePage(); });
  if (isOnProduct) product_ = tiles->onProduct.Subscribe([this] { ClosePage(); });
}
void UITutorialFarm::Unsubscribe() {
  water_.Reset();
  product_.Reset();
}

void UITutorialKitchen::Subscribe() {
  if (BuildingSystem* building = BuildingSystem::Instance)
    placed_ = building->updateKitchenStationForTutorial.Subscribe([this](Tessarets::FurnitureData::FurnitureBaseSO* station) {
      // Compares the asset itself, so another station of the same kind does not count. The null
      // test keeps a null station from matching an unset baseStationInCookingZone.
      if (station && station == baseStationInCookingZone.get()) ClosePage();
    });
}
void UITutorialKitchen::Unsubscribe() { placed_.Reset(); }

}  // namespace UI

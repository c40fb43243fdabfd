/*
 * Opens and closes a phone app around a load that may complete at once or later. OpenApp makes the
 * app transparent, numbers the opening and starts LoadAssets; the completion reaches FinishOpen,
 * which shows the panel and starts the fade, or only unloads if CloseApp ran in between. The two
 * paths meet in isClosing, openGeneration_ and fade_.
 */
#include "Scripts/UI/Base/UIBase.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/UI/Base/AppHost.h"
#include "Scripts/UI/Phone/HelpDescriptionUI.h"

namespace UI {

bool UIBase::IsClose() {
  zeve::GameObject* p = Panel();
  return !p || !p->activeInHierarchy();
}

void UIBase::ShowPanel(bool shown) {
  if (zeve::GameObject* p = Panel()) p->SetActive(shown);
}

void UIApp::LoadAssets(std::function<void(bool)> onLoadComplete) {
  if (onLoadComplete) onLoadComplete(true);
}

float UIApp::FadeTime() { return AppHost::current ? AppHost::current->AppFadeTime() : AppHost::kDefaultFadeTime; }

void UIApp::OpenApp() {
  zeve::CanvasGroup* group = canvasGroup.Get(*this);
  fade_.Kill();
  if (group) group->alpha = 0;
  // Must come before LoadAssets: the base version calls back inside this very call, and FinishOpen
  // would still see the flag of the last close and unload instead of showing the panel.
  isClosing = false;
  const std::uint64_t generation = ++openGeneration_;
  LoadAssets([ref = zeve::Ref<UIApp>(this), generation](bool success) {
    if (UIApp* app = ref.get()) app->FinishOpen(generation, success);
  });
}

void UIApp::FinishOpen(std::uint64_t generation, bool success) {
  // A later OpenApp started its own load: that one's completion opens the app.
  if (generation != openGeneration_) return;
  const std::string name = gameObject().name();
  if (!success) zeve::Log::Error(name + " OpenApp: its pictures did not all load; it opens without them");
  zeve::Log::Info(name + " OpenApp isClosing : " + (isClosing ? "True" : "False"));
  if (isClosing) {
    UnloadAssets();
    return;
  }
  ShowPanel(true);
  onOpenUIEvent.Invoke();
  if (zeve::CanvasGroup* group = canvasGroup.Get(*this)) {
    zeve::Ref<zeve::CanvasGroup> g(group);
    // Runs from the current alpha, which OpenApp set to 0, up to 1. The callbacks hold a Ref, so a
    // group destroyed during the fade reads as 1 and is no longer written.
    fade_ = zeve::Tween::To([g] { return g ? g->alpha : 1.0f; },
                            [g](float a) {
                              if (!g) return;
                              g->alpha = a;
                              zeve::UISystem::MarkDirty();
                            },
                            1.0f, FadeTime(), group)
                .SetUpdate(true);
  }
}

void UIApp::CloseApp() {
  isClosing = true;
  fade_.Kill();
  if (!helpDescriptionUI.empty())
    if (HelpDescriptionUI* help = helpDescriptionUI.Get(*this)) help->ClickClose();
  ShowPanel(false);
  onCloseUIEvent.Invoke();
  UnloadAssets();
  zeve::Log::Info(gameObject().name() + " CloseApp isClosing : True");
}

void UIApp::AddActionToCloseAfterNavixScan(std::function<void()> action) {
  // Clearing first is what keeps it to one follow-up: a second call replaces the first action.
  onCloseAfterNavixScan.Clear();
  onCloseAfterNavixScan.Add(std::move(action));
}

void UIApp::RunActionToCloseAfterNavixScan() {
  onCloseAfterNavixScan.Invoke();
  onCloseAfterNavixScan.Clear();
}

}  // namespace UI

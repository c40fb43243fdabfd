/*
 * Runs the window as four states, Closed, Opening, Open and Closing, with tween callbacks making
 * the step at the end of each animation. The two setters write straight to the parts only while
 * Closed, so a caller sets text and action before OpenWindow. What arrives while Closing is stored
 * and replayed by Finished.
 */
#include "Scripts/UI/Phone/ConfirmWindowUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/PopupMotion.h"

ZEVE_REGISTER_COMPONENT(ConfirmWindowUI);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

void ConfirmWindowUI::Awake() { Bind(); }

void ConfirmWindowUI::Bind() {
  // OpenWindow binds as well, in case Awake has not run yet; the flag keeps cancel from getting a
  // second listener.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* cancel = Get(cancelButton, *this)) {
    zeve::Ref<ConfirmWindowUI> self(this);
    cancel->onClick.Add([self] {
      if (ConfirmWindowUI* w = self.get()) w->ClickCancel();
    });
  }
}

void ConfirmWindowUI::OnDisable() {
  // Hidden from outside (its own object): closed, with nothing left pending.
  if (panel.empty() && state_ != State::Closed) {
    tween_.Kill();
    state_ = State::Closed;
    pendingOpen_ = false;
  }
}

std::string ConfirmWindowUI::Question() {
  zeve::Text* label = Get(confirmText, *this);
  return label ? label->text() : std::string();
}

zeve::GameObject* ConfirmWindowUI::Panel() { return panel.empty() ? &gameObject() : panel.Get(*this); }

void ConfirmWindowUI::SetButtons(bool interactable) {
  if (CustomButton* b = Get(confirmButton, *this)) b->SetInteractable(interactable);
  if (CustomButton* b = Get(cancelButton, *this)) b->SetInteractable(interactable);
}

void ConfirmWindowUI::ShowParts(bool shown) {
  if (zeve::GameObject* back = Get(backgoundPanel, *this)) back->SetActive(shown);
  if (zeve::GameObject* p = Panel()) p->SetActive(shown);
}

void ConfirmWindowUI::SetConfirmText(const std::string& value) {
  // A later value during the same closing replaces the earlier one. While Opening or Open the call
  // changes nothing.
  if (state_ == State::Closing) pendingText_ = value;
  if (state_ != State::Closed) return;
  if (zeve::Text* label = Get(confirmText, *this)) label->SetText(value);
}

void ConfirmWindowUI::AddListenerToOnClickConfirmButton(std::function<void()> action) {
  if (state_ == State::Closing) pendingAction_ = action;
  if (state_ != State::Closed) return;
  CustomButton* confirm = Get(confirmButton, *this);
  if (!confirm) return;
  // Clearing also removes the close added by the last opening, which is why OpenWindow subscribes
  // it again each time.
  confirm->onClick.Clear();
  if (action) confirm->onClick.Add(std::move(action));
}

void ConfirmWindowUI::OpenWindow() {
  if (state_ == State::Closing) pendingOpen_ = true;
  if (state_ != State::Closed) return;
  Bind();
  zeve::GameObject* p = Panel();
  if (!p) return;
  state_ = State::Opening;
  SetButtons(false);
  // Scaled to 0 before it is activated, so the panel never appears at full size ahead of the
  // animation.
  PopupMotion::SetScale(*p, 0);
  ShowParts(true);
  // Only a separate panel is centred; the component's own object keeps its place.
  if (zeve::RectTransform* rt = zeve::RectTransform::Of(*p); rt && !panel.empty()) PopupMotion::Centre(*rt);
  tween_ = PopupMotion::ScaleTo(*p, 1, PopupMotion::kPopSeconds, zeve::Ease::InCubic, [this] {
    state_ = State::Open;
    zeve::Log::Info("[ConfirmWindowUI]Open: " + Question());
    if (CustomButton* confirm = Get(confirmButton, *this)) {
      // One close, after the caller's action, however often the window opens.
      close_ = confirm->onClick.Subscribe([this] { CloseWindow(); });
    }
    SetButtons(true);
  });
}

void ConfirmWindowUI::CloseWindow() {
  if (state_ == State::Closed || state_ == State::Closing) return;
  zeve::GameObject* p = Panel();
  SetButtons(false);
  // A close may come while the window is still opening. That tween must stop, or its completion
  // would set the state back to Open.
  tween_.Kill();
  state_ = State::Closing;
  if (!p) {
    Finished();
    return;
  }
  tween_ = PopupMotion::ScaleTo(*p, 0, PopupMotion::kPopSeconds, zeve::Ease::OutCubic, [this] { Finished(); });
}

void ConfirmWindowUI::Finished() {
  state_ = State::Closed;  // before hiding: hiding its own object must not drop what waits
  ShowParts(false);
  zeve::Log::Info("[ConfirmWindowUI]Closed: " + Question());
  // The state is already Closed, so both setters write directly. They must run before OpenWindow
  // below, since once it is Opening they would do nothing.
  if (pendingText_) SetConfirmText(*pendingText_);
  if (pendingAction_) AddListenerToOnClickConfirmButton(*pendingAction_);
  pendingText_.reset();
  pendingAction_.reset();
  if (pendingOpen_) {
    pendingOpen_ = false;
    OpenWindow();
  }
}

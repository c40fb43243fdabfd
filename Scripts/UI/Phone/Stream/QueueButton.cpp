/*
 * Shows one queued name and passes a click on its kick button to TwitchCommand.
 */
#include "Scripts/UI/Phone/Stream/QueueButton.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"
#include "Scripts/Twitch/TwitchCommand.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

ZEVE_REGISTER_COMPONENT(QueueButton);

void QueueButton::OnEnable() {
  if (CustomButton* b = kickButton.empty() ? nullptr : kickButton.Get(*this))
    kick_ = b->onClick.Subscribe([this] { RemoveThisQueue(); });
}

// Dropping the subscription here pairs with OnEnable, so showing the row again does not make one
// click kick twice.
void QueueButton::OnDisable() { kick_ = {}; }

void QueueButton::SetName(const std::string& name) {
  // Kept apart from the label, because the kick uses this string even when the row has no text.
  queueName = name;
  if (zeve::Text* t = nameText.empty() ? nullptr : nameText.Get(*this)) t->SetText(name);
}

void QueueButton::RemoveThisQueue() {
  zeve::Log::Info("[StreamUI]Kick " + queueName);
  if (TwitchCommand* command = TwitchCommand::Instance) command->KickQueue(queueName);
}

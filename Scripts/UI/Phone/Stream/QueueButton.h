#pragma once
// One row of the streamer settings' queue list: a waiting viewer's name and a kick button that
// takes the viewer out of the queue. The kick listens only while the row shows.
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"

namespace zeve {
class Text;
}
class CustomButton;

class QueueButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> nameText;
  zeve::SceneRef<CustomButton> kickButton;
  ZEVE_FIELDS(nameText, kickButton)

  std::string queueName;

  void OnEnable() override;
  void OnDisable() override;

  void SetName(const std::string& name);
  // Kicks the viewer this row shows (exact name).
  void RemoveThisQueue();

 private:
  zeve::Subscription kick_;
};

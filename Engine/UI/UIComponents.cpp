// Interface component types, named for scene files and templates.
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/EngineState.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"

namespace zeve::detail {

// Registers under `name` a factory that puts a T on an object and returns it as a Component.
template <class T>
void Add(const char* name) {
  FieldReader<T>::Keep();
  ComponentFactory::Register(name, [](GameObject& go) -> Component& {
    // UIBehaviour::rectTransform() goes through Ensure as well, so a rectangle named in a scene
    // and one asked for by a component come from the same call.
    if constexpr (std::is_same_v<T, RectTransform>) return RectTransform::Ensure(go);
    else return go.AddComponent<T>();
  });
}

// UISystem.cpp calls this while its namespace-scope constants are initialised, so nothing here may
// count on another file's statics being ready.
void RegisterUIComponents() {
  // The component table it fills is kept for the process, and so is this.
  struct Registered {
    bool done = false;
  };
  bool& done = EngineState::Of<Registered>().done;
  if (done) return;
  // Set ahead of the registrations, so a repeat call returns without entering any name twice.
  done = true;
  Add<RectTransform>("RectTransform");
  Add<Canvas>("Canvas");
  Add<CanvasGroup>("CanvasGroup");
  Add<RectMask>("RectMask");
  Add<Image>("Image");
  Add<Text>("Text");
  Add<Selectable>("Selectable");
  Add<Button>("Button");
  Add<Toggle>("Toggle");
  Add<ToggleGroup>("ToggleGroup");
  Add<Slider>("Slider");
  Add<ScrollRect>("ScrollRect");
  Add<InputField>("InputField");
  Add<Dropdown>("Dropdown");
  Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  Add<VerticalLayoutGroup>("VerticalLayoutGroup");
  Add<GridLayoutGroup>("GridLayoutGroup");
  Add<LayoutElement>("LayoutElement");
  Add<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace zeve::detail

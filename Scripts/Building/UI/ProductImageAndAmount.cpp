/*
 * Registers the component and resolves its two references against the component itself on each
 * call, giving null for a reference that was left empty.
 */
#include "Scripts/Building/UI/ProductImageAndAmount.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(ProductImageAndAmount);

zeve::Image* ProductImageAndAmount::Picture() { return ingredientImage.empty() ? nullptr : ingredientImage.Get(*this); }
zeve::Text* ProductImageAndAmount::Amount() { return ingredientAmount.empty() ? nullptr : ingredientAmount.Get(*this); }

}  // namespace UI

/*
 * Registers the UI component types in the given table, through which content can create them by
 * type. The loader takes the table as an argument, so this call has to come before content that
 * uses these types is loaded.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/ContentTypes.h"
#include "engine/ui/Activator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/IndicatorRenderer.h"
#include "engine/ui/OffScreenIndicator.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterUiTypes(ContentTypes& types) {
    types.AddComponent<Canvas>();
    types.AddComponent<Rect>();
    types.AddComponent<Text>();
    types.AddComponent<Image>();
    types.AddComponent<Slider>();
    types.AddComponent<Toggle>();
    types.AddComponent<Activator>();
    types.AddComponent<Button>();
    types.AddComponent<IndicatorRenderer>();
    types.AddComponent<OffScreenIndicator>();
}

}  // namespace engine

/*
 * Records each text's size once at start, then works from those records whenever settings are
 * applied; the subscription made in OnStart ends in OnDestroyed.
 */
#include "ui/TextSizeOption.h"

#include "audio/SoundController.h"
#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

void TextSizeOption::DeclareFields(engine::Fields& f) {
    f("largerScale", largerScale).Range(1, 2);
}

void TextSizeOption::OnStart() {
    std::vector<engine::Text*> texts;
    object().GetComponentsInChildren(texts, true);
    for (engine::Text* text : texts)
        authored_.push_back({*text, text->fontSize});
    SoundController::ActionSettingsApply.Subscribe(this, &TextSizeOption::ApplySavedSize);
    ApplySavedSize();
}

void TextSizeOption::OnDestroyed() {
    SoundController::ActionSettingsApply.Unsubscribe(this, &TextSizeOption::ApplySavedSize);
}

void TextSizeOption::ApplySavedSize() {
    const bool larger = gameStateController().SaveLoadContorller->IsLargerText;
    // Scaling the recorded size, not the current one, keeps repeated applies from adding up: 20 at
    // 1.2 is 24 every time. A text that is gone by now is skipped.
    for (const AuthoredSize& entry : authored_) {
        if (engine::Text* text = entry.text.Get())
            text->fontSize = larger ? entry.fontSize * largerScale : entry.fontSize;
    }
}

}  // namespace game

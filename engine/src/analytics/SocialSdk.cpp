/*
 * Finishes initialization at the end of a frame, not inside Init, and reports changes of the shown
 * state only once that is done.
 */
#include "engine/analytics/SocialSdk.h"

#include "engine/analytics/Analytics.h"

namespace engine {

void SocialSdk::Init(InitCallback onInit, HideCallback onHide) {
    onInit_ = std::move(onInit);
    onHide_ = std::move(onHide);
    pending_ = true;
}

void SocialSdk::OnAfterFrame(Scene&) {
    if (!pending_) return;
    // Cleared before the callback, so an Init made inside it waits for a later frame.
    pending_ = false;
    initialized_ = true;
    if (onInit_) onInit_();
}

void SocialSdk::ActivateApp() {
    ++activations_;
    if (analytics_) analytics_->ReportEvent("app_activation", {{"sdk", std::string("local")}});
}

void SocialSdk::SetGameShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (initialized_ && onHide_) onHide_(shown);
}

}  // namespace engine

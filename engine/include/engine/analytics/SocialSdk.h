#pragma once
// The social network's SDK as the game sees it: initialise with two callbacks, ask whether
// it is initialised, and tell it the app was activated. This one is local: initialising
// succeeds at the end of the frame it was asked in, each activation is kept in the analytics
// outbox as an "app_activation" event, and the hide callback follows the window (losing the
// focus hides the game, regaining it shows it again). Found with scene.GetSystem<SocialSdk>().

#include <functional>

#include "engine/SceneSystem.h"

namespace engine {

class Analytics;

class SocialSdk : public SceneSystem {
public:
    using InitCallback = std::function<void()>;
    // true: the game is shown again; false: the SDK covers it.
    using HideCallback = std::function<void(bool isGameShown)>;

    // Activations go to `analytics` (nullptr: nowhere), which must outlive the SDK.
    explicit SocialSdk(Analytics* analytics = nullptr) : analytics_(analytics) {}
    SystemPhase Phase() const override { return SystemPhase::Services; }

    bool IsInitialized() const { return initialized_; }
    // A second call while one is pending replaces its callbacks.
    void Init(InitCallback onInit, HideCallback onHide);
    void ActivateApp();
    int ActivationCount() const { return activations_; }

    // The platform's word that the game was covered (false) or is in front again (true);
    // heard only once the SDK is initialised, and only when it changes.
    void SetGameShown(bool shown);

    void OnAfterFrame(Scene& scene) override;

private:
    Analytics* analytics_;
    InitCallback onInit_;
    HideCallback onHide_;
    bool pending_ = false;
    bool initialized_ = false;
    bool shown_ = true;
    int activations_ = 0;
};

}  // namespace engine

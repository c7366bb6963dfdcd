/*
 * Brings up the social SDK when the component is created and signals an app activation once it is
 * ready, either at once or from the init callback. The SDK's other callback pauses and resumes the
 * scene's time. Separately, CheckPing starts a routine that waits for a ping without blocking the
 * frame.
 */
#include "analytics/MyFB.h"

#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/Scene.h"
#include "engine/analytics/Ping.h"
#include "engine/analytics/SocialSdk.h"

namespace game {

void MyFB::DeclareOperations(engine::Operations& ops) {
    ops("CheckPing", &MyFB::CheckPing);
}

void MyFB::OnCreated() {
    engine::SocialSdk* sdk = scene().GetSystem<engine::SocialSdk>();
    if (!sdk) {
        engine::Log::Warning("no social SDK on this platform; the game runs without it");
        return;
    }
    // Init is not called on this path, so InitCallback will not run and the activation has to be
    // signalled here.
    if (sdk->IsInitialized()) {
        engine::Log::Info("Already initialized, signal an app activation App Event");
        sdk->ActivateApp();
        return;
    }
    engine::Log::Info("Initializing the social SDK");
    // The callbacks hold a handle: once this component is gone they do nothing.
    engine::Handle<MyFB> self = this;
    sdk->Init(
        [self] {
            if (MyFB* fb = self.Get()) fb->InitCallback();
        },
        [self](bool isGameShown) {
            if (MyFB* fb = self.Get()) fb->OnHideUnity(isGameShown);
        });
}

void MyFB::InitCallback() {
    engine::SocialSdk* sdk = scene().GetSystem<engine::SocialSdk>();
    // Looked up and checked again, because the callback running does not by itself mean that
    // initialization succeeded.
    if (sdk && sdk->IsInitialized()) {
        engine::Log::Info("The social SDK is initialized; signalling an app activation");
        sdk->ActivateApp();
    } else {
        engine::Log::Warning("Failed to initialize the social SDK");
    }
}

void MyFB::OnHideUnity(bool isGameShown) {
    engine::Log::Info("Is game shown: ", isGameShown ? "True" : "False");
    scene().time().SetTimeScale(isGameShown ? 1 : 0);
}

void MyFB::CheckPing(const std::string& ip) {
    StartRoutine(PingRoutine(ip));
}

// The address is taken by value: the routine outlives the call that started it, and a reference
// could dangle after the first wait.
engine::Routine MyFB::PingRoutine(std::string ip) {
    engine::Ping ping(ip);
    while (!ping.IsDone()) {
        // Written on each poll that finds the ping still unfinished, 0.05 seconds apart; it does
        // not end the wait.
        engine::Log::Info("ping failed");
        co_await engine::Wait::Seconds(0.05f);
    }
    PingFinished(ping);
}

void MyFB::PingFinished(const engine::Ping&) {
    engine::Log::Info("ping is successfully done");
}

}  // namespace game

#pragma once
// The game's reporter: builds the level and weapon events and hands them to the analytics
// service, then asks it to send at once. One per game; a second one, in a later scene,
// removes itself and the first stays in charge.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/analytics/Analytics.h"

namespace game {

class AM_Analytics : public engine::Component {
    GUNWALE_COMPONENT(AM_Analytics)

    static inline engine::Handle<AM_Analytics> Instance;

    // The parameters of the event being built, in the order they are put; emptied at the
    // start of every event, so no event carries another's.
    engine::AnalyticsParameters data;

    // Ms since 1970-01-01 00:00 UTC.
    static int64_t GetTime();

    // After a purchase ("Buy") or an upgrade ("Upgrade"), with the weapon's last open level.
    void WeaponUpdate(const std::string& weaponName, const std::string& actionType,
                      const std::string& weponLevel);
    void GameStartLevelReport();
    // `result` is "win" or "lose".
    void GameCompleteLevelReport(const std::string& result);

protected:
    void OnCreated() override;

private:
    void Put(std::string key, engine::GameEvent::Value value);
    void Report(const std::string& eventName);
};

}  // namespace game

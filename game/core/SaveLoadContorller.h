#pragma once
// The in-memory copy of everything that persists between runs, and the only code that moves
// it to and from the preference store. Others change the fields and then call SaveAll.

#include "engine/Component.h"

namespace engine {
class PreferenceStore;
}

namespace game {

class SaveLoadContorller : public engine::Component {
    GUNWALE_COMPONENT(SaveLoadContorller)

    int CoinsCount = 0;
    int KillsCount = 0;
    int CurrentLevel = 0;
    int CurrentWeapon = 0;
    bool IsSoundEnabled = true;
    float SoundVolumeValue = 0.5f;
    bool IsMusicEnabled = true;
    float MusicVolumeValue = 0.5f;
    bool IsVibrationEnabled = true;
    bool IsTutorialComplete = false;

    void DeclareFields(engine::Fields& f) override;

    // Fills every field from the store; a missing key gives its default.
    void LoadAll();
    // Writes every field in one transaction: a failure part-way leaves the previous save.
    void SaveAll();
    // Empties the store; the fields keep their values until the next LoadAll.
    void DeleteAllSaves();

private:
    engine::PreferenceStore& Store() const;
};

}  // namespace game

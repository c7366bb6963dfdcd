#pragma once
// The in-memory copy of everything that persists between runs, and the only code that moves
// it to and from the preference store. Others change the fields and then call SaveAll.
//
// A save the store refuses (a full disk, a read-only folder) never stops the game: it is
// rolled back, logged once, and the fields stay as they are, marked unsaved, so the next
// save or load tries again.

#include "engine/Component.h"

namespace engine {
class PreferenceStore;
}

namespace game {

class SaveLoadContorller : public engine::Component {
    GUNWALE_COMPONENT(SaveLoadContorller)

    // The settings of a first run, which "restore defaults" brings back.
    struct Settings {
        bool IsSoundEnabled = true;
        float SoundVolumeValue = 0.5f;
        bool IsMusicEnabled = true;
        float MusicVolumeValue = 0.5f;
        bool IsVibrationEnabled = true;
        bool IsReducedShake = false;
        bool IsColourSafeAim = false;
        bool IsLargerText = false;
    };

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
    // Comfort options: every camera shake at a quarter, the aim's colours from a palette that
    // colour-blind players tell apart, and every UI text one size up.
    bool IsReducedShake = false;
    bool IsColourSafeAim = false;
    bool IsLargerText = false;

    void DeclareFields(engine::Fields& f) override;

    // Fills every field and the shop's bought and open flags from the store; a missing key
    // gives its default. The shop's first weapon is always owned with its first level open. While
    // an earlier save is still refused, the fields keep their newer values instead of the older
    // store's.
    void LoadAll();
    // Writes every field and the shop's flags in one transaction: a failure part-way leaves the
    // previous save whole. Inside a SaveGroup it only notes that a save is due.
    void SaveAll();
    // Empties the store; the fields keep their values until the next LoadAll.
    void DeleteAllSaves();

    // True while the fields hold changes the store has refused.
    bool HasUnsavedChanges() const { return unsaved_; }

    // Makes the saves of one step of the game a single write: while a group is open SaveAll
    // only notes that a save is due, and the outermost group writes once when it closes. An
    // exception leaving any open group makes the outermost write nothing, so a half-done step
    // never reaches the store.
    class SaveGroup {
    public:
        explicit SaveGroup(SaveLoadContorller& save);
        ~SaveGroup();
        SaveGroup(const SaveGroup&) = delete;
        SaveGroup& operator=(const SaveGroup&) = delete;

    private:
        SaveLoadContorller& save_;
        int exceptionsAtStart_;
    };

private:
    engine::PreferenceStore& Store() const;
    // Whether CurrentWeapon is the number of a weapon of the shop the player owns.
    bool HoldsChosenWeapon() const;
    void Read();
    void Write();
    // Writes now; a refusal is logged (once until a save succeeds) and leaves the fields
    // marked unsaved. Returns whether the store took the save.
    bool TryWrite();

    int openGroups_ = 0;
    bool saveDue_ = false;
    bool groupAbandoned_ = false;  // an exception left one of the open groups
    bool unsaved_ = false;
    bool refusalLogged_ = false;
};

}  // namespace game

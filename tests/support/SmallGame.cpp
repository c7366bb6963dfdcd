/*
 * Builds the content folder of a small game as JSON texts in memory, shaped by a GameSpec.
 * SmallGameContent is the way in: it collects the scene, the templates and the assets in one
 * ContentSource, and the helpers before it each return one piece of text. The pieces are joined by
 * plain concatenation, so the commas and brackets at their edges have to fit their neighbours.
 * Objects refer to each other by path, template or asset name, so a rename must be carried into
 * each text that uses the name. Strings from the spec go in unescaped and must already be fit for
 * JSON.
 */
#include "support/SmallGame.h"

#include <set>

#include "core/GameConstants.h"

namespace small_game {

namespace {

// A button of the shop screen calling `operation` on `target`, with `argument` when given.
std::string ShopButton(const std::string& name, const std::string& target,
                       const std::string& operation, const std::string& argument = "") {
    // The argument is pasted as raw JSON, so "-1" arrives as a number and "false" as a boolean; a
    // text would have to bring its own quotes. An empty one leaves the key out altogether. The six
    // closing marks at the end finish the call, the onClick list, the fields, the component, the
    // component list and the button.
    return R"({"name": ")" + name + R"(", "components": [{"type": "Button", "fields": {"onClick": [
      {"target": ")" +
           target + R"(", "operation": ")" + operation + '"' +
           (argument.empty() ? "" : R"(, "argument": )" + argument) + "}]}}]}";
}

// The shop screen and its preview panel, bound to the weapons on the showcase.
std::string ShopScreen(const GameSpec& spec) {
    // Quoted paths in the order of the spec: weapons A and B give "Showcase/A", "Showcase/B". They
    // must match the objects that Showcase builds. Without weapons the list is empty and still
    // valid.
    std::string weapons;
    for (const WeaponSpec& weapon : spec.weapons)
        weapons += (weapons.empty() ? "" : ", ") + ("\"Showcase/" + weapon.name + "\"");
    // The screen starts inactive. The spec's shopFields come last in the fields object, behind a
    // comma added here, so they are written as bare "key": value pairs with no comma at either
    // end. The paths begin below the scene's root, which is why they start at UI even for the
    // screen's own children.
    return R"(
    {"name": "Shop", "active": false, "components": [
      {"type": "ShopScreen", "fields": {
        "weaponPreviewPanel": "UI/Shop/Panel", "shopBoatAnimator": "Showcase",
        "LockIcon": "UI/Shop/Lock", "MaxUpgradeLabel": "UI/Shop/MaxUpgrade",
        "UpgradeButton": "UI/Shop/Upgrade", "UpgradePriceText": "UI/Shop/Upgrade/Price",
        "UpgradeButtonSoundPlayer": "Sounds/Upgrade",
        "BuyButton": "UI/Shop/Buy", "BuyPriceText": "UI/Shop/Buy/Price",
        "BuyButtonSoundPlayer": "Sounds/Purchase",
        "WeaponNameLabel": "UI/Shop/Name", "ShopWeapons": [)" +
           weapons + "]" + (spec.shopFields.empty() ? "" : ", " + spec.shopFields) + R"(}}
    ], "children": [
      {"name": "Lock"}, {"name": "MaxUpgrade"}, {"name": "Name", "components": [{"type": "Text"}]},
      {"name": "Upgrade", "components": [{"type": "Button", "fields": {"onClick": [
        {"target": "UI/Shop", "operation": "OnUpgradeButton"}]}}],
       "children": [{"name": "Price", "components": [{"type": "Text"}]}]},
      {"name": "Buy", "components": [{"type": "Button", "fields": {"onClick": [
        {"target": "UI/Shop", "operation": "OnBuyButton"}]}}],
       "children": [{"name": "Price", "components": [{"type": "Text"}]}]},
      )" + ShopButton("Previous", "UI/Shop", "SwitchWeaponButton", "-1") +
           ", " + ShopButton("Next", "UI/Shop", "SwitchWeaponButton", "1") + ", " +
           ShopButton("Close", "Hub", "OpenShopButton", "false") + R"(,
      {"name": "Panel", "components": [{"type": "WeaponPreviewPanel", "fields": {
        "weaponImagePreview": "UI/Shop/Panel/Icon", "weaponNameText": "UI/Shop/Panel/Name",
        "haracteristicsNameText": "UI/Shop/Panel/Stat", "haracteristicsSlider": "UI/Shop/Panel/Bar",
        "bulletSpeedMax": 400, "bulletDamageMax": 20, "dispersionMax": 5,
        "MinigunGunData": "ShopMinigun", "MinigunIcon": "minigun",
        "MinigunScale": [2, 3], "MinigunPosition": [5, 6]}}],
       "children": [
        {"name": "Icon", "components": [{"type": "Image"}]},
        {"name": "Name", "components": [{"type": "Text"}]},
        {"name": "Stat", "components": [{"type": "Text"}]},
        {"name": "Bar", "components": [{"type": "Slider"}]},
        )" +
           ShopButton("StatPrevious", "UI/Shop/Panel", "SwitchStatsButtonEvent", "-1") + ", " +
           ShopButton("StatNext", "UI/Shop/Panel", "SwitchStatsButtonEvent", "1") + R"(
      ]}
    ]})";
}

// The showcase boat, and on it each weapon's models: its common model, its soldier and one
// model per level, all hidden until the shop shows them.
std::string Showcase(const GameSpec& spec) {
    std::string weapons;
    for (const WeaponSpec& weapon : spec.weapons) {
        // The path of this weapon's object, used as the prefix for its models. It is built from
        // name and never from shownName, because the object below is called by name.
        const std::string at = "Showcase/" + weapon.name;
        std::string levels, models;
        // The index ties three things together: the entry's place in weaponLevels, the model
        // called "Level0", "Level1" and so on, and the gun asset listed at that position in the
        // spec.
        for (size_t l = 0; l < weapon.levels.size(); ++l) {
            const std::string model = "Level" + std::to_string(l);
            // The two lists need different commas. The level entries fill an array of their own,
            // so the first has none in front; the models follow General and Soldier in the
            // children list, so each one starts with a comma.
            levels += std::string(l ? ", " : "") + R"({"weaponIcon": "rifle", "weaponMesh": ")" +
                      at + "/" + model + R"(", "gunData": ")" + weapon.levels[l] +
                      R"(", "weaponIconScale": [1, 1], "weaponIconPos": [0, 0]})";
            models += R"(, {"name": ")" + model + R"(", "active": false})";
        }
        // Each weapon starts with a comma because the Decor child stands before it, which also
        // keeps the list valid when the spec has no weapons. The label falls back to the object's
        // name when shownName is empty.
        weapons += R"(, {"name": ")" + weapon.name + R"(", "components": [{"type": "ShopWeapon",
        "fields": {"weaponName": ")" +
                   (weapon.shownName.empty() ? weapon.name : weapon.shownName) +
                   R"(", "generalWeaponMesh": ")" + at + R"(/General", "soliderMesh": ")" + at +
                   R"(/Soldier", "buyPrice": )" + std::to_string(weapon.buyPrice) +
                   R"(, "upgradePrice": )" + std::to_string(weapon.upgradePrice) +
                   R"(, "weaponLevels": [)" + levels +
                   R"(]}}], "children": [{"name": "General", "active": false},
                   {"name": "Soldier", "active": false})" +
                   models + "]}";
    }
    // The text ends in a comma because Scene puts the UI object right behind it; the comma in
    // front of it comes from Scene. The shop camera's priority of 30 lies above the 20 and 10 that
    // LevelTemplate gives a level's cameras.
    return R"(
  {"name": "ShopCamera", "active": false, "components": [
    {"type": "VirtualCamera", "fields": {"priority": 30}}]},
  {"name": "Showcase", "components": [{"type": "Animator", "fields": {
    "idleOffset": [0, 0.1, 0], "motions": [{"trigger": "DisableAnimation", "action": "stopIdle"}]}}],
   "children": [{"name": "Decor"})" +
           weapons + "]},";
}

// A player's gun of its own for every weapon level the test game lists.
std::string WeaponGuns(const GameSpec& spec) {
    // A set, so a gun shared by several weapons or levels is written once. ShopMinigun is always
    // in it, because the preview panel names that asset whatever weapons the spec has; this also
    // means that the list below is never empty and its opening bracket is always written.
    std::set<std::string> names = {"ShopMinigun"};
    for (const WeaponSpec& weapon : spec.weapons)
        names.insert(weapon.levels.begin(), weapon.levels.end());
    std::string assets;
    int n = 0;
    for (const std::string& name : names) {
        // With weaponGunAssets off only ShopMinigun is written, and a test can define the other
        // guns itself through the spec's assets.
        if (!spec.weaponGunAssets && name != "ShopMinigun") continue;
        // Counts the guns written, in the sorted order of the set, so that each gets stats of its
        // own. For Rifle1, Rifle2 and ShopMinigun, the first gets speed 40, damage 1 and
        // dispersion 0.5, the second 80, 2 and 1, the third 120, 3 and 1.5. A new name that sorts
        // earlier shifts the numbers of those after it.
        ++n;
        assets += std::string(assets.empty() ? "[" : ", ") + R"({"name": ")" + name +
                  R"(", "type": "GunData", "fields": {"EntityType": "player",
          "ShootingDelayMin": 0.1, "ShootingDelayMax": 0.1, "BulletSpeed": )" +
                  std::to_string(40 * n) + R"(, "BulletDamage": )" + std::to_string(n) +
                  R"(, "dispersionStrength": )" + std::to_string(0.5 * n) + "}}";
    }
    return assets + "]";
}

// Every screen and label the game's UI code reaches, and nothing to look at.
constexpr const char* kScreens = R"(
  {"name": "UI", "children": [
    {"name": "Markers", "components": [{"type": "Canvas"}, {"type": "IndicatorRenderer"}]},
    {"name": "Menu", "components": [
      {"type": "MenuScreen", "fields": {"coinsCountText": "UI/Menu/Coins",
                                        "killsCountText": "UI/Menu/Kills"}}
    ], "children": [
      {"name": "Coins", "components": [{"type": "Text"}]},
      {"name": "Kills", "components": [{"type": "Text"}]},
      {"name": "StartButton", "components": [
        {"type": "Button", "fields": {"onClick": [
          {"target": "Hub", "operation": "StartGameButton"}]}}]},
      {"name": "ShopButton", "components": [
        {"type": "Button", "fields": {"onClick": [
          {"target": "Hub", "operation": "OpenShopButton", "argument": true}]}}]}
    ]},
    {"name": "Game", "active": false, "components": [
      {"type": "GameScreen", "fields": {"EnemiesCountText": "UI/Game/Counter",
                                        "BossHpSlider": "UI/Game/BossHp"}}
    ], "children": [
      {"name": "Counter", "components": [{"type": "Text"}]},
      {"name": "BossHp", "components": [{"type": "Slider", "fields": {"value": 1}}]}
    ]},
    {"name": "Win", "active": false, "components": [
      {"type": "WinScreen", "fields": {
        "levelPanels": "UI/Win/LevelPanel", "LevelsCoinsCountText": "UI/Win/LevelPanel/Coins",
        "KillsCountText": "UI/Win/LevelPanel/Kills", "bossPanel": "UI/Win/BossPanel",
        "BossCoinsCountText": "UI/Win/BossPanel/Coins"}}
    ], "children": [
      {"name": "LevelPanel", "children": [
        {"name": "Coins", "components": [{"type": "Text"}]},
        {"name": "Kills", "components": [{"type": "Text"}]}]},
      {"name": "BossPanel", "children": [
        {"name": "Coins", "components": [{"type": "Text"}]}]},
      {"name": "RestartButton", "components": [
        {"type": "Button", "fields": {"onClick": [
          {"target": "Hub", "operation": "RestartGameButton"}]}}]}
    ]},
    {"name": "Lose", "active": false, "components": [{"type": "LoseScreen"}], "children": [
      {"name": "RestartButton", "components": [
        {"type": "Button", "fields": {"onClick": [
          {"target": "Hub", "operation": "RestartGameButton"}]}}]}
    ]},
    {"name": "Settings", "active": false, "components": [
      {"type": "SettingsScreen", "fields": {
        "SoundToggle": "UI/Settings/Sound", "SoundSlider": "UI/Settings/SoundVolume",
        "MusicToggle": "UI/Settings/Music", "MusicSlider": "UI/Settings/MusicVolume",
        "VibrationToggle": "UI/Settings/Vibration", "ReducedShakeToggle": "UI/Settings/ReducedShake",
        "ColourSafeAimToggle": "UI/Settings/ColourSafeAim",
        "LargerTextToggle": "UI/Settings/LargerText"}}
    ], "children": [
      {"name": "Sound", "components": [
        {"type": "Toggle", "fields": {"onValueChanged": [
          {"target": "UI/Settings/Sound", "operation": "OnToggleValueChangedEvent"}]}},
        {"type": "CustomSettingsToggle", "fields": {
          "currentToggle": "UI/Settings/Sound", "targetSlider": "UI/Settings/SoundVolume"}}]},
      {"name": "SoundVolume", "components": [
        {"type": "Slider", "fields": {"onValueChanged": [
          {"target": "UI/Settings/SoundVolume", "operation": "OnSliderValueChangeEvent"}]}},
        {"type": "CustomSettingsSlider", "fields": {
          "currentSlider": "UI/Settings/SoundVolume", "currentToggle": "UI/Settings/Sound"}}]},
      {"name": "Music", "components": [
        {"type": "Toggle", "fields": {"onValueChanged": [
          {"target": "UI/Settings/Music", "operation": "OnToggleValueChangedEvent"}]}},
        {"type": "CustomSettingsToggle", "fields": {
          "currentToggle": "UI/Settings/Music", "targetSlider": "UI/Settings/MusicVolume"}}]},
      {"name": "MusicVolume", "components": [
        {"type": "Slider", "fields": {"onValueChanged": [
          {"target": "UI/Settings/MusicVolume", "operation": "OnSliderValueChangeEvent"}]}},
        {"type": "CustomSettingsSlider", "fields": {
          "currentSlider": "UI/Settings/MusicVolume", "currentToggle": "UI/Settings/Music"}}]},
      {"name": "Vibration", "components": [{"type": "Toggle"}]},
      {"name": "ReducedShake", "components": [{"type": "Toggle"}]},
      {"name": "ColourSafeAim", "components": [{"type": "Toggle"}]},
      {"name": "LargerText", "components": [{"type": "Toggle"}]},
      {"name": "Apply", "components": [{"type": "Button", "fields": {"onClick": [
        {"target": "UI/Settings", "operation": "ApplySettingsButtonEvent"}]}}]},
      {"name": "RestoreDefaults", "components": [{"type": "Button", "fields": {"onClick": [
        {"target": "UI/Settings", "operation": "RestoreDefaultsButtonEvent"}]}}]}
    ]},
    {"name": "Tutorial", "active": false, "components": [
      {"type": "TutorialScreen", "fields": {"arm": "UI/Tutorial/Arm", "tutorialSteps": [
        {"stepObject": "UI/Tutorial/Step1", "armPos": "UI/Tutorial/Mark1"},
        {"stepObject": "UI/Tutorial/Step2", "armPos": "UI/Tutorial/Mark2"},
        {"stepObject": "UI/Tutorial/Step3", "armPos": "UI/Tutorial/Mark3"}]}}
    ], "children": [
      {"name": "Arm", "active": false},
      {"name": "Mark1", "position": [100, 200]},
      {"name": "Mark2", "position": [300, 400], "rotation": [0, 0, 90]},
      {"name": "Mark3", "position": [500, 600]},
      {"name": "Step1", "active": false, "children": [{"name": "Continue", "components": [
        {"type": "Button", "fields": {"onClick": [
          {"target": "UI/Tutorial", "operation": "ShowNextTutorialStepButtonEvent"}]}}]}]},
      {"name": "Step2", "active": false},
      {"name": "Step3", "active": false}
    ]},)";

// kScreens stops inside the UI object's children, just after a comma, so the shop has to follow as
// the last child; the closing marks here then end the list and the UI object.
std::string Screens(const GameSpec& spec) {
    return kScreens + ShopScreen(spec) + "\n  ]}";
}

// The pool's sources placed in the scene beforehand, by path and as instances.
std::string PooledSounds(const GameSpec& spec) {
    // For a pool of two this gives "AudioPool/Sound0", "AudioPool/Sound1"; for zero it gives
    // nothing, and the Pool field becomes an empty list.
    std::string paths;
    for (int i = 0; i < spec.audioPoolSize; ++i)
        paths += std::string(i ? ", " : "") + "\"AudioPool/Sound" + std::to_string(i) + "\"";
    return paths;
}
std::string PooledSoundInstances(const GameSpec& spec) {
    // Uses the same count and numbering as PooledSounds, because the paths written there must find
    // the objects named here. Change the two together.
    std::string instances;
    for (int i = 0; i < spec.audioPoolSize; ++i) {
        instances += std::string(i ? ", " : "") + R"({"instance": "PooledSound", "name": "Sound)" +
                     std::to_string(i) + "\"}";
    }
    return instances;
}

// The shop's and the results' sound players, each with a source of its own.
std::string UiSounds() {
    // Each player's Source is the path of its own object, where the AudioSource sits beside it.
    // The names are also spelled out elsewhere: ShopScreen refers to Purchase and Upgrade, and the
    // UIController in Scene to Win and Lose.
    std::string sounds;
    for (const char* name : {"Purchase", "Upgrade", "Win", "Lose"}) {
        sounds += std::string(sounds.empty() ? "" : ", ") + R"({"name": ")" + name +
                  R"(", "components": [{"type": "AudioSource"}, {"type": "SoundPlayer", "fields": {
          "Source": "Sounds/)" +
                  name + R"(", "Clips": ["purchase"], "MaxSoundVolume": 1}}]})";
    }
    return sounds;
}

// The root is inactive, so the instances placed in the scene start out as free elements of the
// pool. The empty Source path means the root itself, which carries the AudioSource.
constexpr const char* kPooledSound = R"({"root": {
  "active": false,
  "components": [{"type": "AudioSource"},
                 {"type": "AudioPoolObject", "fields": {"Source": "", "lifeTime": 1}}]
}})";

// The music, the audio pool and the shop's and results' sounds, after everything the tests
// find by place.
std::string Sounds(const GameSpec& spec) {
    // Starts with a comma because kPools, which stands before it in Scene, ends without one, and
    // itself ends without one for the same reason. The Pool field holds the paths and the children
    // hold the objects they lead to.
    return R"(,
  {"name": "Music", "components": [
    {"type": "AudioSource", "fields": {"loop": true, "playOnEnable": true}}]},
  {"name": "AudioPool", "components": [
    {"type": "AudioPool", "fields": {"AutoExpand": )" +
           std::string(spec.audioPoolGrows ? "true" : "false") +
           R"(, "Prefab": {"template": "PooledSound"}, "Pool": [)" + PooledSounds(spec) + R"(]}}],
   "children": [)" +
           PooledSoundInstances(spec) + R"(]},
  {"name": "Sounds", "children": [)" +
           UiSounds() + "]}";
}

// The three paths start below the template's root and lead to its own children, so each copy of
// the bullet switches its own parts. Root and parts all start inactive.
constexpr const char* kBullet = R"({"root": {
  "active": false,
  "components": [{"type": "Bullet", "fields": {
    "basicBullet": "Basic", "rocketBullet": "Rocket", "rocketTrail": "RocketTrail"}}],
  "children": [{"name": "Basic", "active": false}, {"name": "Rocket", "active": false},
               {"name": "RocketTrail", "active": false}]
}})";

// An effect that lives a second, and a ragdoll of one bone that lives two.
constexpr const char* kEffect = R"({"root": {
  "active": false,
  "components": [{"type": "FXPoolObject", "fields": {"pSystem": "", "lifeTime": 1}},
                 {"type": "ParticleSystem", "fields": {"playOnEnable": false, "burst": 4}}]
}})";
// The body path Bone leads to the child below, which has the Rigidbody; the two names must agree.
constexpr const char* kRagdoll = R"({"root": {
  "active": false,
  "components": [{"type": "RagdollPoolObject", "fields": {
    "ragdollType": "Human", "destroyDelay": 2, "isPoolObject": true, "ragdollBodies": ["Bone"]}}],
  "children": [{"name": "Bone", "components": [{"type": "Rigidbody"}]}]
}})";

// After the screens, so tests that name scene objects by their index keep them.
constexpr const char* kPools = R"(
  {"name": "Effects", "components": [
    {"type": "FXPool", "fields": {"AutoExpand": true, "holder": "Effects",
      "Prefabs": [{"template": "Explosion"}], "impactholder": "Spawned",
      "impactPrefab": {"template": "Impact"}}}]},
  {"name": "Ragdolls", "components": [
    {"type": "RagdollPool", "fields": {"Prefab": {"template": "Ragdoll"}}}]},
  {"name": "Shells", "components": [{"type": "ShellPool"}]},
  {"name": "Spawned", "components": [{"type": "SpawnedObjectHolder"}]})";

// Puts the pieces together under one root. At the seams, Showcase brings its own trailing comma,
// Screens and kPools end without one, and Sounds starts with one, so a piece that is moved or
// added needs its commas checked on both sides.
std::string Scene(const GameSpec& spec) {
    std::string levels;
    // The levels keep the order of the spec. Each is referred to by template name, and
    // SmallGameContent adds a file of that name for it.
    for (const LevelSpec& level : spec.levels) {
        if (!levels.empty()) levels += ", ";
        levels += R"({"template": ")" + level.name + R"("})";
    }
    // GameFixture looks objects up below the name Main, while the paths in the content leave it
    // out. Many fields of GameStateController hold the same path, Hub, because those controllers
    // are all components of that one object; the path alone does not tell them apart.
    return R"({"root": {"name": "Main", "children": [
  {"name": "Hub", "components": [
    {"type": "SaveLoadContorller"},
    {"type": "LevelController", "fields": {"Levels": [)" +
           levels + R"(]}},
    {"type": "UIController", "fields": {
      "shopCamera": "ShopCamera", "indicatorRenderer": "UI/Markers", "MenuScreen": "UI/Menu",
      "ShopScreen": "UI/Shop", "GameScreen": "UI/Game", "WinScreen": "UI/Win",
      "LoseScreen": "UI/Lose", "SettingsScreen": "UI/Settings",
      "WinSoundPlayer": "Sounds/Win", "LoseSoundPlayer": "Sounds/Lose",
      "TutorialScreen": "UI/Tutorial"}},
    {"type": "GameStateController", "fields": {
      "MainCamera": "MainCamera", "MainCameraBrain": "MainCamera",
      "SaveLoadContorller": "Hub", "TutorialController": "Hub", "LevelController": "Hub",
      "TimeController": "Hub",
      "UIController": "Hub", "SoundController": "Hub", "FXPool": "Effects",
      "BulletPool": "Bullets", "RagdollPool": "Ragdolls", "ShellPool": "Shells",
      "AudioPool": "AudioPool", "GameConfig": "GameConfig", "SpawnedObjectsHolder": "Spawned"}},
    {"type": "TimeController"},
    {"type": "TutorialController"},
    {"type": "SoundController", "fields": {"MusicSource": "Music",
      "GeneralMusicJammingProcent": )" +
           std::to_string(spec.musicJamming) + R"(, "ChangeMusicVolumeTime": )" +
           std::to_string(spec.musicFadeSeconds) +
           R"(, "MenuMusic": "music", "GameMusic": "music_play"}}
  ]},
  {"name": "Bullets", "components": [
    {"type": "BulletPool", "fields": {"AutoExpand": true, "Prefab": {"template": "Bullet"}}}]},
  {"name": "MainCamera", "components": [
    {"type": "Camera"},
    {"type": "CameraBrain", "fields": {"defaultBlendTime": )" +
           std::to_string(spec.blendTime) + R"(}}]},)" + Showcase(spec) + Screens(spec) + ",\n" +
           kPools + Sounds(spec) + R"(,
  {"name": "Analytics", "components": [{"type": "AM_Analytics"}]},
  {"name": "Cheats", "components": [{"type": "Cheats"}]}
]}})";
}

// The component type comes from the spec, so a test can choose which level class runs. The extra
// fields and children are raw JSON placed after the fixed ones, with the comma added here only
// when there is something to add; children are written as bare objects without the list's
// brackets. The camera paths start at the template's root, so each copy of the level finds its own
// cameras.
std::string LevelTemplate(const LevelSpec& level) {
    return R"({"root": {
  "components": [{"type": ")" +
           level.component + R"(", "fields": {
    "LevelType": ")" +
           std::string(game::LevelTypeName(level.type)) + R"(",
    "WinKilledEnemiesCount": )" +
           std::to_string(level.killGoal) + R"(,
    "CharacterHealth": )" +
           std::to_string(level.characterHealth) + R"(,
    "LevelPrewievCamera": "PreviewCamera", "LevelGameCamera": "GameCamera")" +
           (level.levelFields.empty() ? "" : ", " + level.levelFields) + R"(}}],
  "children": [
    {"name": "PreviewCamera",
     "components": [{"type": "VirtualCamera", "fields": {"priority": 20}}]},
    {"name": "GameCamera",
     "components": [{"type": "VirtualCamera", "fields": {"priority": 10}}]})" +
           (level.children.empty() ? "" : ", " + level.children) + R"(
  ]
}})";
}

// A single object, unlike the gun list, as this file holds one asset. The spec's configFields
// follow the three rewards as bare "key": value pairs.
std::string Config(const GameSpec& spec) {
    return R"({"name": "GameConfig", "type": "GameConfig", "fields": {
  "EnemyKillReward": )" +
           std::to_string(spec.enemyKillReward) + R"(,
  "ClassicLevelReward": )" +
           std::to_string(spec.classicLevelReward) + R"(,
  "BossLevelReward": )" +
           std::to_string(spec.bossLevelReward) +
           (spec.configFields.empty() ? "" : ", " + spec.configFields) + "}}";
}

}  // namespace

// The level files share the templates folder with the five fixed ones, so a level must not be
// called Bullet, Explosion, Impact, Ragdoll or PooledSound, and no two levels may have the same
// name.
engine::ContentSource SmallGameContent(const GameSpec& spec) {
    engine::ContentSource source;
    source.Add("scene.json", Scene(spec));
    source.Add("templates/Bullet.json", kBullet);
    // Explosion and Impact share one text. It names no root, so the file name is what tells the
    // two templates apart.
    source.Add("templates/Explosion.json", kEffect);
    source.Add("templates/Impact.json", kEffect);
    source.Add("templates/Ragdoll.json", kRagdoll);
    source.Add("templates/PooledSound.json", kPooledSound);
    for (const LevelSpec& level : spec.levels)
        source.Add("templates/" + level.name + ".json", LevelTemplate(level));
    source.Add("assets/GameConfig.json", Config(spec));
    source.Add("assets/ShopGuns.json", WeaponGuns(spec));
    // The opening bracket is written with the first asset, so an empty list would leave a lone
    // closing bracket; the file is therefore added only when there are extra assets. Two assets A
    // and B become [A, B].
    if (!spec.assets.empty()) {
        std::string assets;
        for (const std::string& asset : spec.assets)
            assets += (assets.empty() ? "[" : ", ") + asset;
        source.Add("assets/More.json", assets + "]");
    }
    return source;
}

}  // namespace small_game

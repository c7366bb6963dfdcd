#include "support/SmallGame.h"

#include "core/GameConstants.h"

namespace small_game {

namespace {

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
          {"target": "Hub", "operation": "StartGameButton"}]}}]}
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
    ]}
  ]})";

constexpr const char* kBullet = R"({"root": {
  "active": false,
  "components": [{"type": "Bullet", "fields": {
    "basicBullet": "Basic", "rocketBullet": "Rocket", "rocketTrail": "RocketTrail"}}],
  "children": [{"name": "Basic", "active": false}, {"name": "Rocket", "active": false},
               {"name": "RocketTrail", "active": false}]
}})";

std::string Scene(const GameSpec& spec) {
    std::string levels;
    for (const LevelSpec& level : spec.levels) {
        if (!levels.empty()) levels += ", ";
        levels += R"({"template": ")" + level.name + R"("})";
    }
    return R"({"root": {"name": "Main", "children": [
  {"name": "Hub", "components": [
    {"type": "SaveLoadContorller"},
    {"type": "LevelController", "fields": {"Levels": [)" +
           levels + R"(]}},
    {"type": "UIController", "fields": {
      "indicatorRenderer": "UI/Markers", "MenuScreen": "UI/Menu", "GameScreen": "UI/Game",
      "WinScreen": "UI/Win", "LoseScreen": "UI/Lose"}},
    {"type": "GameStateController", "fields": {
      "MainCamera": "MainCamera", "MainCameraBrain": "MainCamera",
      "SaveLoadContorller": "Hub", "LevelController": "Hub", "UIController": "Hub",
      "BulletPool": "Bullets", "GameConfig": "GameConfig"}}
  ]},
  {"name": "Bullets", "components": [
    {"type": "BulletPool", "fields": {"AutoExpand": true, "Prefab": {"template": "Bullet"}}}]},
  {"name": "MainCamera", "components": [
    {"type": "Camera"},
    {"type": "CameraBrain", "fields": {"defaultBlendTime": )" +
           std::to_string(spec.blendTime) + R"(}}]},)" + kScreens + R"(
]}})";
}

std::string LevelTemplate(const LevelSpec& level) {
    return R"({"root": {
  "components": [{"type": "Level", "fields": {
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

engine::ContentSource SmallGameContent(const GameSpec& spec) {
    engine::ContentSource source;
    source.Add("scene.json", Scene(spec));
    source.Add("templates/Bullet.json", kBullet);
    for (const LevelSpec& level : spec.levels)
        source.Add("templates/" + level.name + ".json", LevelTemplate(level));
    source.Add("assets/GameConfig.json", Config(spec));
    if (!spec.assets.empty()) {
        std::string assets;
        for (const std::string& asset : spec.assets)
            assets += (assets.empty() ? "[" : ", ") + asset;
        source.Add("assets/More.json", assets + "]");
    }
    return source;
}

}  // namespace small_game

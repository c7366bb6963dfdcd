/*
 * Builds the JSON of an island level and gives tests a fixture to launch and probe it. Island
 * joins the pieces from Soldier and Marker into one text; IslandSource puts that text into the
 * armed game's level, swaps in the ground level's fields and adds the soldier template.
 * LaunchIsland loads the result and instantiates the scene. The remaining helpers need that
 * running level: they reach objects by their path in it, apply damage directly or read the hub's
 * pools.
 */
#pragma once
// A small game whose level is an island: the player's boat on a two-waypoint route and the
// soldiers' target beside it, and ahead an island with soldiers in the open, one sheltering
// behind a house's wall, two inside the house, two barrels linked to the house and a gun.

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArmedGame.h"
#include "EnemiesGame.h"
#include "core/GameContent.h"
#include "effects/FXPool.h"
#include "effects/FXPoolObject.h"
#include "effects/RagdollPool.h"
#include "effects/RagdollPoolObject.h"
#include "enemies/BuildingCollision.h"
#include "enemies/ObjectCollision.h"
#include "engine/Scene.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/ui/Text.h"
#include "levels/LevelGround.h"
#include "shooting/Bullet.h"
#include "shooting/BulletPool.h"
#include "shooting/CharacterGunShooting.h"

namespace island_game {

using game::GameConstants;

// The same object is returned on every call, so a reference to it stays valid for the whole run.
inline const game::GunData& PlayerGun() {
    static game::GunData gun;
    gun.EntityType = GameConstants::EntityTypes::player;
    return gun;
}

// The override sets isAutoInit because no transport brings these soldiers; the loader rejects a
// listed soldier who has neither.
inline std::string Soldier(const std::string& name, float x, float z) {
    return R"({"instance": "TestSoldier", "name": ")" + name + R"(", "position": [)" +
           std::to_string(x) + ", 1, " + std::to_string(z) + R"(], "overrides": {"": {
             "components": {"Enemy": {"fields": {"isAutoInit": true}}}}}})";
}

// Each marker stands at the same spot, z 40, behind the house and the soldiers.
inline std::string Marker(const std::string& name, const std::string& kind) {
    return R"({"name": ")" + name + R"(", "position": [0, 1, 40], "components": [
      {"type": "ShapeRenderer"}, {"type": "TargetToShoot", "fields": {"shootTargetType": ")" +
           kind + R"("}}]})";
}

// An island with `soldiers` soldiers in the open twenty units ahead, one more sheltering
// behind a house's wall, two inside the house, and two barrels linked to the house. A gun
// target stands beside them. The boat's hull is what the soldiers' rays look for.
inline std::string Island(int soldiers) {
    // The list starts with the three soldiers at the house, so each open one can be added with a
    // leading comma, and the JSON stays valid with none.
    std::string children, listed = R"("Island/Behind", "Island/InsideA", "Island/InsideB")";
    for (int i = 0; i < soldiers; ++i) {
        const std::string name = "Open" + std::to_string(i);
        // Three units apart from x -20: with nine soldiers the last stands at x 4.
        children += Soldier(name, 3.0f * static_cast<float>(i) - 20, 20) + ", ";
        listed += R"(, "Island/)" + name + "\"";
    }
    // Object references in the fields are paths from the level's root. Behind, at z 32, has the
    // house's wall at z 25 between him and the hull at the origin. The barrels differ in health, 5
    // against 1, so the same damage can spend one and not the other.
    return R"({"name": "Target", "position": [0, 1, 0]},
    {"name": "Hull", "position": [0, 1, 0], "components": [
      {"type": "BoxCollider", "fields": {"size": [4, 4, 4]}},
      {"type": "ObjectCollision", "fields": {"EntityType": "player"}}]},
    {"name": "Mover", "components": [{"type": "ObjectPathMovement", "fields": {
      "ObjectTR": "Boat", "MeshTR": "Boat", "moveSpeed": 0.05}}]},
    {"name": "Route", "components": [{"type": "Path", "fields": {
      "ListWaypoints": ["Route/W0", "Route/W1"]}}], "children": [
      {"name": "W0", "components": [{"type": "Waypoint"}]},
      {"name": "W1", "position": [0, 0, 15], "components": [{"type": "Waypoint"}]}]},
    {"name": "Wake"},
    {"name": "Island", "components": [{"type": "IslandController", "fields": {
      "EnemyBuildings": ["Island/House"], "Enemies": [)" +
           listed + R"(]}}],
     "children": [)" +
           children + Soldier("Behind", 0, 32) + ", " + Soldier("InsideA", -1, 28) + ", " +
           Soldier("InsideB", 1, 28) + R"(,
      {"name": "House", "components": [{"type": "EnemyBuilding", "fields": {
        "TargetToShoot": "Island/House/Mesh"}}],
       "children": [
        {"name": "Mesh", "position": [0, 1, 25], "components": [
          {"type": "ShapeRenderer"},
          {"type": "TargetToShoot", "fields": {"shootTargetType": "building"}},
          {"type": "BoxCollider", "fields": {"size": [8, 6, 1]}},
          {"type": "BuildingCollision", "fields": {"health": 1,
            "enemyBuilding": "Island/House", "buildingMesh": "Island/House/Mesh",
            "buildingRagdoll": "Island/House/Ruins",
            "enemiesInTransport": ["Island/InsideA", "Island/InsideB"],
            "SoundPlayer": "Island/House/Mesh", "PoolSoundPlayer": "Island/House/Mesh"}},
          {"type": "AudioSource"},
          {"type": "SoundPlayer", "fields": {"Source": "Island/House/Mesh", "Clips": ["collapse"]}},
          {"type": "PoolSoundPlayer", "fields": {"Clips": ["hit"]}}]},
        {"name": "Ruins", "active": false, "components": [{"type": "BuildingRagdoll"}]}]},
      {"name": "Barrel", "position": [5, 1, 22], "components": [
        {"type": "ShapeRenderer"},
        {"type": "TargetToShoot", "fields": {"shootTargetType": "barrel"}},
        {"type": "BarrelCollision", "fields": {"health": 5,
          "TargetObjectCollision": "Island/House/Mesh", "SoundPlayer": "Island/Barrel"}},
        {"type": "AudioSource"},
        {"type": "SoundPlayer", "fields": {"Source": "Island/Barrel", "Clips": ["hit"]}}]},
      {"name": "SecondBarrel", "position": [-5, 1, 22], "components": [
        {"type": "ShapeRenderer"},
        {"type": "TargetToShoot", "fields": {"shootTargetType": "barrel"}},
        {"type": "BarrelCollision", "fields": {"health": 1,
          "TargetObjectCollision": "Island/House/Mesh", "SoundPlayer": "Island/SecondBarrel"}},
        {"type": "AudioSource"},
        {"type": "SoundPlayer", "fields": {"Source": "Island/SecondBarrel", "Clips": ["hit"]}}]},
      )" + Marker("Gun", "gun") +
           "]}";
}

// The two fields below are read when IslandSource builds the content, so a test must set them
// before it launches.
class IslandLevels : public armed_game::ArmedGame {
protected:
    int goal = 0;
    int openSoldiers = 9;  // with the three at the house: twelve

    // The content of the island game; `edit` may change the level's template text.
    engine::ContentSource IslandSource(
        GameConstants::LevelTypes type = GameConstants::LevelTypes::ground,
        const std::function<void(small_game::LevelSpec&)>& edit = {}, bool minigun = true) {
        armed_game::ArmedSpec armed;
        armed.type = type;
        armed.minigunModel = minigun;
        armed.moreChildren = Island(openSoldiers);
        // Replaces the whole spec, so the island's own settings have to follow it.
        spec = armed_game::ArmedGameSpec(armed, R"("ContractionTime": 2)");
        spec.classicLevelReward = 100;
        spec.enemyKillReward = 10;
        spec.assets.push_back(enemies_game::kRifle);
        // A reference into the spec, so the changes below reach the content built from it.
        small_game::LevelSpec& level = spec.levels[0];
        level.killGoal = goal;
        const bool raid = type == GameConstants::LevelTypes::groundRaid;
        level.component = raid ? "LevelGroundRaid" : "LevelGround";
        const std::string sea = R"(, "ClassicLevelLocationGenerator": "Sea")";
        // If the armed game's text no longer held this field, find would return npos and replace
        // would throw, so a mismatch cannot pass unnoticed.
        level.levelFields.replace(level.levelFields.find(sea), sea.size(), R"(,
          "CharatcerObjectPathMovement": "Mover", "IslandController": "Island",
          "CharacterPath": "Route", "characterWaterFX": "Wake", "CharacterTarget": "Target",
          "EnemyShootDistance": 60, "EnemyHealth": 3)");
        if (raid) level.levelFields += R"(, "MinigunGunData": "Minigun")";
        // Runs once all fields are in place, so an edit can also change the island's own, and
        // before the spec is turned into content.
        if (edit) edit(level);
        engine::ContentSource source = small_game::SmallGameContent(spec);
        // The file name must match the template name that Soldier writes into its instances.
        source.Add("templates/TestSoldier.json", enemies_game::kSoldier);
        return source;
    }

    void LaunchIsland(GameConstants::LevelTypes type = GameConstants::LevelTypes::ground) {
        engine::LoadedContent loaded = game::LoadGameContent(IslandSource(type), scene);
        // Throwing here makes a faulty island fail the test with the loader's own text.
        if (!loaded.content) throw std::runtime_error(loaded.problems.Text());
        content = std::move(loaded);
        // Uses the stored member because the local one has been moved from.
        content.content->InstantiateScene(scene);
    }

    // The cast is unchecked: call it only while an island level is running.
    game::LevelGround& ground() const { return static_cast<game::LevelGround&>(level()); }
    engine::SceneObject& InLevel(const std::string& path) const {
        return Object("Hub/Armed/" + path);
    }
    // The extra step lets the level notice the loss before the test goes on.
    void Remove(const std::string& path) {
        scene.Destroy(InLevel(path));
        scene.Frame(armed_game::kStep);
    }
    // Starts at Open0 on every call and spends one step per soldier. The count must not exceed
    // openSoldiers.
    void RemoveOpenSoldiers(int count) {
        for (int i = 0; i < count; ++i)
            Remove("Island/Open" + std::to_string(i));
    }
    std::string Counter() const { return TextOf("UI/Game/Counter"); }
    // Puts in a text the game would not write. If it is still there later, the counter was not
    // refreshed.
    void MarkCounterStale() {
        Object("UI/Game/Counter").GetComponent<engine::Text>()->SetText("stale");
    }
    game::BuildingCollision& house() const {
        return *InLevel("Island/House/Mesh").GetComponent<game::BuildingCollision>();
    }
    // Calls the collision handler directly, so no bullet flies and nothing can block the hit. The
    // object must carry an ObjectCollision: a damage of 5 on Island/Barrel equals its whole
    // health.
    void Shoot(const std::string& path, int damage) {
        InLevel(path).GetComponent<game::ObjectCollision>()->OnBulletEnter(damage, PlayerGun());
    }
    // Shots in flight or spent: the bullets the pool has handed out.
    int BulletsOut() const {
        // Looks at each bullet's own active flag, whatever the state of its parents.
        int out = 0;
        for (const auto& bullet : hub().BulletPool->Pool)
            if (bullet && bullet->object().ActiveSelf()) ++out;
        return out;
    }
    // Where the explosions and the ragdolls now showing are, in the pools' order.
    std::vector<engine::Vec3> Explosions() const {
        std::vector<engine::Vec3> at;
        for (const auto& effect : hub().FXPool->Pool)
            if (effect && effect->object().ActiveSelf()) at.push_back(effect->node().Position());
        // Sorted by x, unlike the ragdolls, so the result does not depend on which pool slot
        // served which explosion. The order of equal x values is not fixed.
        std::sort(at.begin(), at.end(), [](auto a, auto b) { return a.x < b.x; });
        return at;
    }
    // Stays in pool order, so a test that compares positions by index depends on that order.
    std::vector<engine::Vec3> Ragdolls() const {
        std::vector<engine::Vec3> at;
        for (const auto& ragdoll : hub().RagdollPool->Pool)
            if (ragdoll && ragdoll->object().ActiveSelf()) at.push_back(ragdoll->node().Position());
        return at;
    }
    const engine::RecordingAudio& Audio() const {
        return *scene.GetSystem<engine::RecordingAudio>();
    }
    std::string FiredGun() const {
        // There is no current gun until the camera is ready, and the result is then "none".
        const auto* shooting = gunControl().CurrentGun();
        return shooting ? shooting->GunData->Name() : "none";
    }
};

}  // namespace island_game

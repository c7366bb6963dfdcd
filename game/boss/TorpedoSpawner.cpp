#include "boss/TorpedoSpawner.h"

#include "boss/BossPathMovement.h"
#include "boss/Torpedo.h"
#include "enemies/Path.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace game {

void TorpedoSpawner::DeclareFields(engine::Fields& f) {
    // A ship template may leave the ship and the paths to the level that holds it.
    f("BossPathMovement", BossPathMovement);
    f("torpedoSpawnDelay", torpedoSpawnDelay).Min(0);
    f("torpedoPrefab", torpedoPrefab).Required();
    f("pathes", pathes).Required();
    f("needKillTorpedoes", needKillTorpedoes);
    f("killedTorpedoes", killedTorpedoes);
    f("tempTorpedo", tempTorpedo);
}

void TorpedoSpawner::OnCreated() {
    StartRoutine(TorpedoSpawn());
}

void TorpedoSpawner::CheckKilledTorpedoesCount() {
    // A torpedo can still be on its way when the ship it came from is beaten and gone.
    if (killedTorpedoes >= needKillTorpedoes && BossPathMovement)
        BossPathMovement->CheckEnemies(*this);
}

engine::Routine TorpedoSpawner::TorpedoSpawn() {
    co_await engine::Wait::Seconds(torpedoSpawnDelay);
    for (;;) {
        Spawn();
        co_await engine::Wait::Seconds(torpedoSpawnDelay);
    }
}

void TorpedoSpawner::Spawn() {
    if (killedTorpedoes >= needKillTorpedoes) {
        StopAllRoutines();
        return;
    }
    if (pathes.empty()) {
        engine::Log::Error("TorpedoSpawner on '", object().Path(), "' has no path to launch on");
        StopAllRoutines();
        return;
    }
    Path& path = *pathes[static_cast<size_t>(random().Range(0, static_cast<int>(pathes.size())))];
    // Spent torpedoes stay under the launcher, inactive.
    engine::SceneObject& copy = scene().Instantiate(torpedoPrefab->object(), &object());
    copy.SetActive(true);
    Torpedo& torpedo = *copy.GetComponent<Torpedo>();
    torpedo.torpedoSpawner = this;
    copy.node().SetPosition(path.WaypointPosition(0));
    torpedo.InitMovement(path);
    tempTorpedo += 1;
}

}  // namespace game

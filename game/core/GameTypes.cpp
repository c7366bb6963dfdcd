/*
 * Tells the engine which types content may use: the registry receives the engine's own groups,
 * then the game's assets and components as template arguments, and last a check function. The list
 * is flat, and no line uses the result of another. A new type needs its include and a line here,
 * besides its class, before content can name it. Registration says nothing about how types may be
 * combined; that is left to CheckGameContent, which works on the loaded content.
 */
#include "core/GameTypes.h"

#include "analytics/AM_Analytics.h"
#include "analytics/MyFB.h"
#include "audio/AudioPool.h"
#include "audio/AudioPoolObject.h"
#include "audio/CustomSettingsSlider.h"
#include "audio/CustomSettingsToggle.h"
#include "audio/PoolSoundPlayer.h"
#include "audio/SettingsScreen.h"
#include "audio/SoundController.h"
#include "audio/SoundPlayer.h"
#include "boss/BossPathMovement.h"
#include "boss/BossToroedoCollision.h"
#include "boss/BossWeaponCollision.h"
#include "boss/HealthBar.h"
#include "boss/LevelBoss.h"
#include "boss/Torpedo.h"
#include "boss/TorpedoSpawner.h"
#include "core/Cheats.h"
#include "core/GameConfig.h"
#include "core/GameContentChecks.h"
#include "core/GameStateController.h"
#include "core/GunData.h"
#include "core/SaveLoadContorller.h"
#include "core/TimeController.h"
#include "effects/AirplaneRagdoll.h"
#include "effects/AnimatorRandomize.h"
#include "effects/BoatRagdoll.h"
#include "effects/BossRagdoll.h"
#include "effects/BuildingRagdoll.h"
#include "effects/ContractionAnimation.h"
#include "effects/Destroyer.h"
#include "effects/FXPool.h"
#include "effects/FXPoolObject.h"
#include "effects/ObjectScaler.h"
#include "effects/RagdollPool.h"
#include "effects/RagdollPoolObject.h"
#include "effects/SpawnedObjectHolder.h"
#include "enemies/AirplaneEnemyTransport.h"
#include "enemies/BarrelCollision.h"
#include "enemies/BoatEnemyTransport.h"
#include "enemies/BuildingCollision.h"
#include "enemies/EnemiesController.h"
#include "enemies/EnemiesTransportSpawnController.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyCollision.h"
#include "enemies/EnemyMovement.h"
#include "enemies/EnemyTransport.h"
#include "enemies/EnemyTransportCollision.h"
#include "enemies/EnemyWeapon.h"
#include "enemies/ObjectCollision.h"
#include "enemies/ObjectPathMovement.h"
#include "enemies/Path.h"
#include "enemies/Waypoint.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/content/ContentTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "levels/DecorHolder.h"
#include "levels/DecorationElement.h"
#include "levels/EnemyBuilding.h"
#include "levels/IslandController.h"
#include "levels/Level.h"
#include "levels/LevelClassic.h"
#include "levels/LevelClassicRaid.h"
#include "levels/LevelController.h"
#include "levels/LevelGround.h"
#include "levels/LevelGroundRaid.h"
#include "levels/LocationGenerator.h"
#include "levels/LocationPiece.h"
#include "levels/ObjectForwardMovement.h"
#include "player/Aim.h"
#include "player/AimMovement.h"
#include "player/CharacterCollision.h"
#include "player/CharacterGunMovement.h"
#include "player/CharacterInterfaceController.h"
#include "player/CharacterTransport.h"
#include "player/EnemyIndicator.h"
#include "player/FingerRotation.h"
#include "player/GameCamera.h"
#include "player/RotationHolder.h"
#include "player/TargetToShoot.h"
#include "shooting/Bullet.h"
#include "shooting/BulletPool.h"
#include "shooting/CharacterGunShooting.h"
#include "shooting/EnemyGunShooting.h"
#include "shooting/GunShooting.h"
#include "shooting/MinigunCharcterGunShooting.h"
#include "shooting/MultiMuzzleCharacterGunShooting.h"
#include "shooting/ShellPool.h"
#include "ui/GameScreen.h"
#include "ui/LoseScreen.h"
#include "ui/MenuScreen.h"
#include "ui/ShopScreen.h"
#include "ui/ShopWeapon.h"
#include "ui/TextSizeOption.h"
#include "ui/TutorialController.h"
#include "ui/TutorialScreen.h"
#include "ui/UIController.h"
#include "ui/WeaponPreviewPanel.h"
#include "ui/WinScreen.h"

namespace game {

void RegisterGameTypes(engine::ContentTypes& types) {
    // The game's types lean on engine ones: a TargetToShoot needs a ShapeRenderer on its object,
    // and an Aim's rectangle must sit under a Canvas.
    engine::RegisterUiTypes(types);
    engine::RegisterRenderTypes(types);
    engine::RegisterCameraTypes(types);
    engine::RegisterPhysicsTypes(types);
    engine::RegisterAudioTypes(types);

    // Assets are listed apart from components because they do not sit on a scene object: the hub
    // holds GameConfig through an AssetRef, but its controllers through a Handle.
    types.AddAsset<GameConfig>();
    // Has two identities to keep intact: the content checks match a gun to a weapon model by the
    // asset's address, while saved progress keeps its open flag under the asset's name.
    types.AddAsset<GunData>();

    // Registering a type does not limit how many content may place. That there is one hub is
    // enforced by CheckHub, and again by the hub itself when created.
    types.AddComponent<GameStateController>();
    // This type, like the other controllers, the pools and SpawnedObjectHolder further down, fills
    // a Required handle of the hub. Without its line, content could not supply that reference.
    types.AddComponent<SoundController>();
    types.AddComponent<SettingsScreen>();
    types.AddComponent<CustomSettingsToggle>();
    types.AddComponent<CustomSettingsSlider>();
    types.AddComponent<SoundPlayer>();
    types.AddComponent<PoolSoundPlayer>();
    types.AddComponent<AudioPool>();
    types.AddComponent<AudioPoolObject>();
    types.AddComponent<Cheats>();
    types.AddComponent<AM_Analytics>();
    types.AddComponent<MyFB>();
    // Gets its PreferenceStore from the scene as a system, not a component, so the store has no
    // line in this list.
    types.AddComponent<SaveLoadContorller>();
    types.AddComponent<LevelController>();
    types.AddComponent<TimeController>();
    types.AddComponent<Level>();
    types.AddComponent<LevelClassic>();
    // The raid levels derive from Level, as CheckRaidGun takes them by that type, yet each is
    // registered in its own right.
    types.AddComponent<LevelClassicRaid>();
    types.AddComponent<LevelGround>();
    types.AddComponent<LevelGroundRaid>();
    types.AddComponent<IslandController>();
    types.AddComponent<EnemyBuilding>();
    types.AddComponent<LevelBoss>();
    types.AddComponent<BossPathMovement>();
    types.AddComponent<BossRagdoll>();
    types.AddComponent<BossWeaponCollision>();
    types.AddComponent<BossToroedoCollision>();
    types.AddComponent<HealthBar>();
    types.AddComponent<Torpedo>();
    types.AddComponent<TorpedoSpawner>();
    // Works together with LocationPiece: CheckSeas wants one on each direct child of the
    // generator's holder.
    types.AddComponent<LocationGenerator>();
    types.AddComponent<LocationPiece>();
    types.AddComponent<DecorHolder>();
    types.AddComponent<DecorationElement>();
    types.AddComponent<ObjectForwardMovement>();
    types.AddComponent<UIController>();
    types.AddComponent<TextSizeOption>();
    types.AddComponent<TutorialController>();
    types.AddComponent<TutorialScreen>();
    types.AddComponent<MenuScreen>();
    types.AddComponent<GameScreen>();
    types.AddComponent<WinScreen>();
    types.AddComponent<LoseScreen>();
    types.AddComponent<ShopScreen>();
    // Their order in the ShopScreen's list matters: the chosen weapon is saved as an index into
    // it, so reordering the list in content changes which weapon an existing save selects.
    types.AddComponent<ShopWeapon>();
    types.AddComponent<WeaponPreviewPanel>();
    types.AddComponent<Waypoint>();
    types.AddComponent<Path>();
    types.AddComponent<ObjectPathMovement>();
    types.AddComponent<ObjectCollision>();
    types.AddComponent<EnemiesController>();
    types.AddComponent<EnemiesTransportSpawnController>();
    types.AddComponent<EnemyTransport>();
    types.AddComponent<BoatEnemyTransport>();
    types.AddComponent<AirplaneEnemyTransport>();
    types.AddComponent<EnemyTransportCollision>();
    types.AddComponent<Enemy>();
    types.AddComponent<EnemyMovement>();
    types.AddComponent<EnemyWeapon>();
    types.AddComponent<EnemyCollision>();
    types.AddComponent<BuildingCollision>();
    types.AddComponent<BarrelCollision>();
    types.AddComponent<BuildingRagdoll>();
    types.AddComponent<CharacterCollision>();
    types.AddComponent<CharacterGunMovement>();
    types.AddComponent<CharacterInterfaceController>();
    types.AddComponent<CharacterTransport>();
    types.AddComponent<TargetToShoot>();
    types.AddComponent<Aim>();
    types.AddComponent<AimMovement>();
    types.AddComponent<EnemyIndicator>();
    types.AddComponent<FingerRotation>();
    types.AddComponent<GameCamera>();
    types.AddComponent<RotationHolder>();
    types.AddComponent<Bullet>();
    types.AddComponent<BulletPool>();
    types.AddComponent<GunShooting>();
    types.AddComponent<CharacterGunShooting>();
    types.AddComponent<MinigunCharcterGunShooting>();
    types.AddComponent<MultiMuzzleCharacterGunShooting>();
    types.AddComponent<EnemyGunShooting>();
    // Unlike the bullet, effect and ragdoll pools, this one is not reset by the hub on a load,
    // though its size is still recorded when a level starts.
    types.AddComponent<ShellPool>();
    types.AddComponent<FXPool>();
    types.AddComponent<FXPoolObject>();
    types.AddComponent<RagdollPool>();
    types.AddComponent<RagdollPoolObject>();
    types.AddComponent<BoatRagdoll>();
    types.AddComponent<AirplaneRagdoll>();
    types.AddComponent<SpawnedObjectHolder>();
    types.AddComponent<Destroyer>();
    types.AddComponent<ContractionAnimation>();
    types.AddComponent<ObjectScaler>();
    types.AddComponent<AnimatorRandomize>();

    // Passed as a function, not called here. One entry is enough for the game, since
    // CheckGameContent calls the enemy, sound, island and boss checks itself; a further group can
    // be added there.
    types.AddCheck(CheckGameContent);
}

}  // namespace game

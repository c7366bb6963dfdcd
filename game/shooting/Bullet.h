#pragma once
// One pooled shot: flies straight along its forward axis at its gun's speed, hurts a
// shootable object of the other side on contact, and returns to the pool five seconds after
// it was taken. A hit hides the body but keeps the bullet flying and busy.

#include "core/GunData.h"
#include "engine/Asset.h"
#include "engine/Component.h"

namespace game {

class Bullet : public engine::Component {
    GUNWALE_COMPONENT(Bullet)

    engine::Handle<engine::SceneObject> basicBullet;
    engine::Handle<engine::SceneObject> rocketBullet;
    engine::Handle<engine::SceneObject> rocketTrail;

    void DeclareFields(engine::Fields& f) override;

    // Takes the firing gun's data and shows the look of its bullet type.
    void OnBulletEnable(const GunData& _gunData);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnTriggerContact(engine::SceneObject& other) override;

private:
    engine::Routine LifeRoutine();
    void HideLooks();
    // A player's hit shows an impact from the hub's effect pool where the bullet is.
    void ShowImpact();

    engine::Handle<engine::SceneObject> impactPrefab;  // carried for designers; impacts are pooled
    float lifeTime = 5;
    engine::AssetRef<GunData> gunData;
};

}  // namespace game

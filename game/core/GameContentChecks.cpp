/*
 * Gathers breaches of rules that span several components and adds them to the caller's list,
 * without stopping at the first. CheckGameContent is the entry: it walks the templates once,
 * collecting their levels and checking raid guns, targets and seas, then turns to the scene for
 * its targets, hub and shops. The shop checks come last because they compare the guns on sale with
 * the levels collected earlier. Report turns a component and a field path into a file and pointer;
 * a scene without a hub has no component to point at, so that problem is added directly.
 */
#include "core/GameContentChecks.h"

#include <map>
#include <string>
#include <vector>

#include "audio/SoundContentChecks.h"
#include "boss/BossContentChecks.h"
#include "core/GameStateController.h"
#include "enemies/EnemyContentChecks.h"
#include "engine/SceneObject.h"
#include "engine/content/Content.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "levels/IslandContentChecks.h"
#include "levels/Level.h"
#include "levels/LevelClassicRaid.h"
#include "levels/LevelGroundRaid.h"
#include "levels/LocationGenerator.h"
#include "levels/LocationPiece.h"
#include "player/Aim.h"
#include "player/CharacterGunMovement.h"
#include "player/TargetToShoot.h"
#include "shooting/CharacterGunShooting.h"
#include "ui/ShopScreen.h"
#include "ui/ShopWeapon.h"

namespace game {

namespace {

// Reports at `component`, or at its field `field` when one is named.
void Report(const engine::Content& content, const engine::Component& component,
            std::string_view field, std::string_view message, engine::ContentProblems& problems) {
    // An empty field leaves the pointer at the component itself. The field is plain text here, so
    // renaming a declared field means changing the strings at the callers too.
    engine::ContentOrigin origin = content.OriginOf(component);
    std::string pointer = origin.pointer;
    if (!field.empty()) pointer.append("/").append(field);
    problems.Add(origin.file, pointer, message);
}

// The gun data the shop sells, each with the weapon and level that sell it, in list order.
struct SoldGun {
    // SoldGuns fills neither pointer with null. Both point at loaded content, so a SoldGun must
    // not outlive it.
    const ShopWeapon* weapon;
    size_t level;
    const GunData* gunData;
};

// Passes over empty weapon handles and levels without gun data, so callers need no null checks.
// Duplicates stay in, which CheckShopKeys depends on: two levels selling one gun data give two
// entries.
std::vector<SoldGun> SoldGuns(const ShopScreen& shop) {
    std::vector<SoldGun> sold;
    for (const auto& handle : shop.ShopWeapons) {
        const ShopWeapon* weapon = handle.Get();
        if (!weapon) continue;
        for (size_t l = 0; l < weapon->weaponLevels.size(); ++l) {
            // A level keeps its own index when an earlier one is skipped: if level 0 has no gun
            // data, level 1 is still listed as 1, and the reported pointer fits the content.
            if (const GunData* gun = weapon->weaponLevels[l].gunData.Get())
                sold.push_back({weapon, l, gun});
        }
    }
    return sold;
}

// Level 2 and gunData give weaponLevels/2/gunData, which Report appends to the ShopWeapon's
// pointer.
std::string LevelField(size_t level, std::string_view field) {
    return "weaponLevels/" + std::to_string(level) + "/" + std::string(field);
}

// Names key saved progress: two weapons of one name, or two levels of one gun data, would
// share their flags. A designer who wants two levels to open together lists the gun data in
// SharedGunData.
void CheckShopKeys(const engine::Content& content, const ShopScreen& shop,
                   engine::ContentProblems& problems) {
    std::map<std::string, const ShopWeapon*> names;
    for (const auto& handle : shop.ShopWeapons) {
        const ShopWeapon* weapon = handle.Get();
        if (!weapon) continue;
        // An existing entry is left alone by emplace, so later weapons are reported against the
        // earliest of that name: three weapons named alike give two problems, both citing the
        // first.
        auto [first, fresh] = names.emplace(weapon->weaponName, weapon);
        if (!fresh) {
            Report(content, *weapon, "weaponName",
                   "ShopWeapon on '" + weapon->object().Path() + "' has the name '" +
                       weapon->weaponName + "' of '" + first->second->object().Path() +
                       "'; weapon names must differ",
                   problems);
        }
    }
    // Keyed by the asset's name rather than its address, because the open flag is stored under
    // that name. Two separate GunData assets with one name therefore collide here as well.
    std::map<std::string, SoldGun> guns;
    for (const SoldGun& sold : SoldGuns(shop)) {
        auto [first, fresh] = guns.emplace(sold.gunData->Name(), sold);
        if (fresh || shop.SharesGunData(*sold.gunData)) continue;
        Report(content, *sold.weapon, LevelField(sold.level, "gunData"),
               "ShopWeapon on '" + sold.weapon->object().Path() + "': level " +
                   std::to_string(sold.level) + " sells GunData '" + sold.gunData->Name() +
                   "', as level " + std::to_string(first->second.level) + " of '" +
                   first->second.weapon->object().Path() +
                   "' does; list it in the shop's SharedGunData if they are to open together",
               problems);
    }
}

// Compares addresses, so a model must refer to the very asset asked about; another GunData with
// the same name or values does not count. Empty model entries are passed over, and a control
// without models carries nothing.
bool Carries(const CharacterGunMovement& control, const GunData& gun) {
    for (const auto& model : control.CharacterGuns()) {
        if (model && model->GunData.Get() == &gun) return true;
    }
    return false;
}

// A level arms its gun control with the shop's chosen gun, so every gun the shop sells needs
// a weapon model in every level that has a gun control: otherwise the player would have
// nothing to fire.
void CheckSoldGuns(const engine::Content& content, const ShopScreen& shop,
                   const std::vector<const Level*>& levels, engine::ContentProblems& problems) {
    // Pairs each sale with each level, so a gun missing from three levels gives three problems,
    // one at each level. A gun data sold twice is tested twice, each time naming its own seller.
    for (const SoldGun& sold : SoldGuns(shop)) {
        const std::string seller = "level " + std::to_string(sold.level) + " of ShopWeapon '" +
                                   sold.weapon->object().Path() + "'";
        for (const Level* level : levels) {
            const CharacterGunMovement* control = level->CharacterGunMovement.Get();
            // A level without a gun control is skipped, not reported.
            if (!control) continue;
            if (Carries(*control, *sold.gunData)) continue;
            Report(content, *level, "CharacterGunMovement",
                   "Level on '" + level->object().Path() +
                       "': no weapon model in characterGuns of '" + control->object().Path() +
                       "' carries GunData '" + sold.gunData->Name() + "', which " + seller +
                       " sells",
                   problems);
        }
    }
}

// A raid level arms the gun with its own minigun, which a weapon model must carry.
void CheckRaidGun(const engine::Content& content, const Level& level, const GunData* minigun,
                  engine::ContentProblems& problems) {
    // A missing control or minigun leaves nothing to compare and returns without a problem.
    const CharacterGunMovement* control = level.CharacterGunMovement.Get();
    if (!control || !minigun || Carries(*control, *minigun)) return;
    Report(content, level, "MinigunGunData",
           std::string(level.Type().name) + " on '" + level.object().Path() +
               "' arms the gun with GunData '" + minigun->Name() +
               "', which no weapon model in characterGuns of '" + control->object().Path() +
               "' carries",
           problems);
}

// The sea recycles the pieces under its holder, so each child must be one and there must be
// at least one.
void CheckSeas(const engine::Content& content, const engine::SceneObject& root,
               engine::ContentProblems& problems) {
    std::vector<LocationGenerator*> seas;
    root.GetComponentsInChildren(seas, true);
    for (const LocationGenerator* sea : seas) {
        const engine::SceneObject* holder = sea->PiecesHolder();
        if (!holder) continue;
        // Direct children alone are looked at; a LocationPiece deeper down does not make its
        // parent a piece.
        const auto& children = holder->node().Children();
        // An empty holder needs its own problem, since the loop below would pass it in silence.
        if (children.empty()) {
            Report(content, *sea, "piecesHolder",
                   "LocationGenerator on '" + sea->object().Path() + "': '" + holder->Path() +
                       "' holds no sea piece",
                   problems);
        }
        for (const engine::Node* child : children) {
            if (child->object().GetComponent<LocationPiece>()) continue;
            Report(content, *sea, "piecesHolder",
                   "LocationGenerator on '" + sea->object().Path() + "': '" +
                       child->object().Path() + "' has no LocationPiece",
                   problems);
        }
    }
}

// Visibility comes from a renderer on the target's own object; without one the aim would
// never see the target. The aim's rectangle is placed in a canvas's pixels.
void CheckTargets(const engine::Content& content, const engine::SceneObject& root,
                  engine::ContentProblems& problems) {
    std::vector<TargetToShoot*> targets;
    root.GetComponentsInChildren(targets, true);
    for (const TargetToShoot* target : targets) {
        if (target->GetComponent<engine::ShapeRenderer>()) continue;
        // The empty field points the problem at the target itself, because what is missing is a
        // neighbour and not one of its fields.
        Report(content, *target, "",
               "TargetToShoot on '" + target->object().Path() +
                   "' needs a ShapeRenderer on the same object to be seen",
               problems);
    }
    std::vector<Aim*> aims;
    root.GetComponentsInChildren(aims, true);
    for (const Aim* aim : aims) {
        const engine::Rect* rect = aim->AimDetectRect.Get();
        if (rect && !engine::NearestCanvas(rect->object())) {
            Report(content, *aim, "AimDetectRect",
                   "Aim on '" + aim->object().Path() + "': its AimDetectRect '" +
                       rect->object().Path() + "' is under no Canvas",
                   problems);
        }
    }
}

// More than one hub cannot work, as components reach it through a single static handle and a later
// hub destroys its own object when created. No hub gives one problem, at the scene; three hubs
// give three, one at each, all saying "found 3".
void CheckHub(const engine::Content& content, engine::ContentProblems& problems) {
    std::vector<GameStateController*> hubs;
    content.SceneTemplate().GetComponentsInChildren(hubs, true);
    if (hubs.empty()) {
        engine::ContentOrigin scene = content.OriginOf(content.SceneTemplate());
        problems.Add(scene.file, scene.pointer,
                     "the scene needs exactly one GameStateController, found none");
    }
    if (hubs.size() <= 1) return;
    const std::string found =
        "the scene needs exactly one GameStateController, found " + std::to_string(hubs.size());
    for (const GameStateController* hub : hubs)
        Report(content, *hub, "", found, problems);
}

}  // namespace

void CheckGameContent(const engine::Content& content, engine::ContentProblems& problems) {
    std::vector<const Level*> levels;
    for (const auto& [name, handle] : content.Templates()) {
        const engine::SceneObject* root = handle.Get();
        if (!root) continue;
        if (const Level* level = root->GetComponent<Level>()) levels.push_back(level);
        // Each raid type is looked up by its concrete class to reach MinigunGunData; after that
        // both share one check, which needs just a Level and the gun.
        if (const auto* raid = root->GetComponent<LevelClassicRaid>()) {
            CheckRaidGun(content, *raid, raid->MinigunGunData.Get(), problems);
        }
        if (const auto* raid = root->GetComponent<LevelGroundRaid>()) {
            CheckRaidGun(content, *raid, raid->MinigunGunData.Get(), problems);
        }
        CheckTargets(content, *root, problems);
        CheckSeas(content, *root, problems);
    }
    CheckTargets(content, content.SceneTemplate(), problems);
    CheckHub(content, problems);
    // Nothing above returns early, so content with a hub problem still gets these checks and one
    // run lists the problems together.
    CheckEnemyContent(content, problems);
    CheckSoundContent(content, problems);
    CheckIslandContent(content, problems);
    CheckBossContent(content, problems);
    std::vector<ShopScreen*> shops;
    content.SceneTemplate().GetComponentsInChildren(shops, true);
    // CheckSoldGuns relies on a complete list of levels, so this must stay after the template
    // loop. Each shop is judged on its own: names are not compared across shops.
    for (const ShopScreen* shop : shops) {
        CheckShopKeys(content, *shop, problems);
        CheckSoldGuns(content, *shop, levels, problems);
    }
}

}  // namespace game

/*
 * Gives content tests a set of component and asset types to load, JSON texts that fill them, and a
 * folder that holds such texts in memory. A test puts texts into a Folder, passes its source to
 * the loader together with the types from FixtureTypes, and then reads the public fields of what
 * was built. The texts lean on each other by name: kDial asks for the asset Shell, which kAmmo
 * defines, and both ask for a template called Spare, which neither defines.
 */
#pragma once
// Component and asset types for content tests, with one field of every kind, and a builder of
// in-memory content folders.

#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/EventList.h"
#include "engine/content/Content.h"
#include "support/TestComponents.h"

namespace content_fixtures {
enum class Side { enemy = 0, player = 1 };
}

// The specialization has to stand outside content_fixtures, and before the first DeclareFields
// that passes a Side, so the namespace is closed for it and opened again below.
template <>
struct engine::EnumNames<content_fixtures::Side> {
    // Each number must equal the enumerator's value in Side: "player" in content stands for 1,
    // which is Side::player.
    static constexpr EnumEntry entries[] = {{0, "enemy"}, {1, "player"}};
};

namespace content_fixtures {

using namespace engine;
using testing_components::HookRecorder;
using testing_components::Linker;

class Ammo : public Asset {
    GUNWALE_ASSET(Ammo)
    int damage = 3;
    float speed = 1;
    Side side = Side::enemy;
    Handle<SceneObject> shell;  // a template
    void DeclareFields(Fields& f) override {
        f("damage", damage);
        f("speed", speed);
        f("side", side);
        f("shell", shell);
    }
};

class Tuning : public Asset {
    GUNWALE_ASSET(Tuning)
    int reward = 0;
    // Config in kAmmo gives no fields at all, which covers an asset left at its defaults.
    void DeclareFields(Fields& f) override { f("reward", reward); }
};

// A plain record with a reference, as a gun's extra muzzles are.
struct Mount {
    GUNWALE_RECORD(Mount)
    Handle<Node> point;
    float delay = 0.25f;
    // A record has no base class, so this is a plain member and not an override as in the
    // components and assets. In kDial the first mount leaves delay out and the second sets it to
    // 1, so both cases occur.
    void DeclareFields(Fields& f) {
        f("point", point);
        f("delay", delay);
    }
};

// Every kind of field, and operations for bindings.
class Gauge : public Component {
    GUNWALE_COMPONENT(Gauge)

    int count = 0;
    float level = 0;
    bool on = false;
    std::string label;
    Vec2 size{0, 0};
    Vec3 offset{0, 0, 0};
    Vec4 margins{0, 0, 0, 0};
    Quat turn = IdentityRotation();
    Color tint;
    Side side = Side::enemy;
    Handle<SceneObject> target;
    Handle<Node> pivot;
    Handle<HookRecorder> recorder;
    Handle<Gauge> prefab;
    AssetRef<Ammo> ammo;
    EventList onChange;
    ContentPath icon;
    std::vector<Side> sides;
    std::vector<Handle<Node>> pivots;
    std::vector<std::vector<int>> grid;
    std::vector<Mount> mounts;

    // The operations below log themselves here in the order they ran. It is left out of
    // DeclareFields on purpose of the test's reading: content cannot set it, and it is no part of
    // what a copy carries over.
    std::vector<std::string> calls;

    void DeclareFields(Fields& f) override {
        f("count", count);
        f("level", level);
        f("on", on);
        f("label", label);
        f("size", size);
        f("offset", offset);
        f("margins", margins);
        f("turn", turn);
        f("tint", tint);
        f("side", side);
        f("target", target);
        f("pivot", pivot);
        f("recorder", recorder);
        f("prefab", prefab);
        f("ammo", ammo);
        f("onChange", onChange);
        f("icon", icon);
        f("sides", sides);
        f("pivots", pivots);
        f("grid", grid);
        f("mounts", mounts);
    }
    // The four signatures cover a call without an argument and calls with a float, an int and a
    // string. Bindings find them by the quoted names, so those must match the "operation" texts in
    // kDial.
    void DeclareOperations(Operations& ops) override {
        ops("Reset", &Gauge::Reset);
        ops("SetLevel", &Gauge::SetLevel);
        ops("SetCount", &Gauge::SetCount);
        ops("Say", &Gauge::Say);
    }
    void Reset() { calls.push_back("Reset"); }
    // std::to_string writes a float with six decimals, so SetLevel(0.5f) logs "SetLevel 0.500000",
    // while SetCount(7) logs "SetCount 7".
    void SetLevel(float value) { calls.push_back("SetLevel " + std::to_string(value)); }
    void SetCount(int value) { calls.push_back("SetCount " + std::to_string(value)); }
    void Say(const std::string& text) { calls.push_back("Say " + text); }
};

// Mount and Side are not registered, as content reaches them only through the fields of registered
// types.
inline ContentTypes FixtureTypes() {
    ContentTypes types;
    types.AddComponent<Gauge>();
    types.AddComponent<HookRecorder>();
    types.AddComponent<Linker>();
    types.AddAsset<Ammo>();
    types.AddAsset<Tuning>();
    return types;
}

// A dial with a field of every kind, the spare it refers to, and its ammunition: the content
// the loader's tests and the fuzzer start from.
inline constexpr const char* kDial = R"({"root": {
  "name": "Dial",
  "components": [{"type": "Gauge", "fields": {
    "count": 4, "level": 0.5, "on": true, "label": "depth",
    "size": [1, 2], "offset": [1, 2, 3], "margins": [1, 2, 3, 4], "turn": [0, 90, 0],
    "tint": "#ff000080", "side": "player",
    "target": "Needle", "pivot": "Needle/Tip", "recorder": "Needle",
    "prefab": {"template": "Spare"}, "ammo": "Shell", "icon": "sprites/dial.png",
    "sides": ["player", "enemy"], "pivots": ["", "Needle"], "grid": [[1, 2], [3]],
    "mounts": [{"point": "Needle/Tip"}, {"point": "", "delay": 1}],
    "onChange": [
      {"target": "", "operation": "SetLevel"},
      {"target": "", "operation": "SetCount", "argument": 7},
      {"target": "Needle", "component": "Gauge", "operation": "Reset"}
    ]}}],
  "children": [{"name": "Needle", "position": [0, 1, 0],
    "components": [{"type": "HookRecorder", "fields": {"label": "needle"}}, {"type": "Gauge"}],
    "children": [{"name": "Tip"}]}]
}})";

inline constexpr const char* kAmmo = R"([
  {"name": "Shell", "type": "Ammo", "fields": {"damage": 9, "side": "player",
                                                "shell": {"template": "Spare"}}},
  {"name": "Config", "type": "Tuning"}
])";

constexpr const char* kEmptyScene = R"({"root": {"name": "Main"}})";

// A content folder in memory; starts with an empty scene unless one is given.
struct Folder {
    ContentSource source;
    explicit Folder(bool withScene = true) {
        if (withScene) source.Add("scene.json", kEmptyScene);
    }
    // Replaces the text when the exact path is already present and adds a file otherwise, so a
    // test can overwrite the empty scene that the constructor put in. Returning the folder lets
    // calls be chained.
    Folder& File(std::string path, std::string text) {
        for (auto& file : source.files) {
            if (file.path == path) {
                file.text = std::move(text);
                return *this;
            }
        }
        source.Add(std::move(path), std::move(text));
        return *this;
    }
};

}  // namespace content_fixtures

// Feeds arbitrary content files to the content loader, next to a small valid content folder so
// that references to real templates and assets can resolve, and plays what loads for a frame.
// Any input may be rejected with problems; none may crash, leak or trip a sanitizer.
//
// An input is one or more files separated by NUL bytes (never valid inside JSON text). A
// file's first byte says where it goes, modulo 4:
//   '0'  scene.json                       the rest is its text
//   '1'  templates/NAME.json              NAME up to the first newline, then the text
//   '2'  assets/NAME.json                 the same
//   '3'  PATH                             any path in the folder, up to the first newline
// A file at a path the fixed folder already has replaces it.
//
// The game's types come with the game's checks of a whole content folder (one hub, a level,
// ...), which the fixed folder cannot pass. So the input's first byte also picks the types:
// '0'-'3' the fixture and game types, for inputs built from the shipped content; '4'-'7' the
// fixture types alone, so that the fixed folder loads and its copies get played.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/content/Content.h"
#include "support/ContentFixtures.h"

using namespace engine;

namespace {

constexpr size_t kMaxFiles = 16;

constexpr const char* kScene = R"({"root": {"name": "Main", "children": [
  {"name": "Hub", "components": [
    {"type": "HookRecorder", "fields": {"label": "hub"}},
    {"type": "Linker", "fields": {"object": "Hub", "recorder": "Hub", "objects": ["", "Hub"]}},
    {"type": "Gauge", "fields": {"prefab": {"template": "Spare"}, "ammo": "Shell",
      "onChange": [{"target": "Hub", "operation": "Say", "argument": "hub"}]}}]}]}})";

constexpr const char* kFastDial = R"({"base": "Dial", "overrides": {
  "": {"position": [0, 0, 5], "components": {"Gauge": {"fields": {"count": 2}}},
       "addChildren": [{"name": "Flag"}]},
  "Needle": {"active": false, "components": {"Gauge#0": {"enabled": false}},
             "addComponents": [{"type": "Linker", "fields": {"object": "Needle/Tip"}}]}}})";

constexpr const char* kSpare = R"({"root": {"components": [{"type": "Gauge"}]}})";

constexpr const char* kGameConfig =
    R"({"name": "GameConfig", "type": "GameConfig", "fields": {"EnemyKillReward": 10}})";

constexpr const char* kGuns = R"([{"name": "PlayerRifle1", "type": "GunData",
  "fields": {"EntityType": "player", "BulletType": "basic", "BulletSpeed": 300}}])";

content_fixtures::Folder FixedFolder(bool withGame) {
    content_fixtures::Folder folder;
    folder.File("scene.json", kScene)
        .File("templates/Dial.json", content_fixtures::kDial)
        .File("templates/FastDial.json", kFastDial)
        .File("templates/Spare.json", kSpare)
        .File("assets/ammo.json", content_fixtures::kAmmo)
        .File("sprites/dial.png", "");
    if (withGame) {
        folder.File("assets/GameConfig.json", kGameConfig).File("assets/guns.json", kGuns);
    }
    return folder;
}

// Splits off the text before the first newline as a name.
std::string_view TakeLine(std::string_view& text) {
    size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text = newline == text.npos ? std::string_view{} : text.substr(newline + 1);
    return line;
}

void AddFile(content_fixtures::Folder& folder, std::string_view file) {
    if (file.empty()) return;
    unsigned char kind = static_cast<unsigned char>(file.front());
    std::string_view text = file.substr(1);
    std::string path;
    switch (kind % 4) {
        case 0:
            path = "scene.json";
            break;
        case 1:
            path = "templates/" + std::string(TakeLine(text)) + ".json";
            break;
        case 2:
            path = "assets/" + std::string(TakeLine(text)) + ".json";
            break;
        default:
            path = std::string(TakeLine(text));
            break;
    }
    folder.File(std::move(path), std::string(text));
}

const ContentTypes& Types(bool withGame) {
    static const ContentTypes fixtures = content_fixtures::FixtureTypes();
    static const ContentTypes fixturesAndGame = [] {
        ContentTypes made = content_fixtures::FixtureTypes();
        game::RegisterGameTypes(made);
        return made;
    }();
    return withGame ? fixturesAndGame : fixtures;
}

// Calls what content wired into the copies, with a value and without one.
void InvokeEvents(const SceneObject& object) {
    for (const auto* gauge : object.GetComponents<content_fixtures::Gauge>()) {
        gauge->onChange.Invoke(0.5f);
        gauge->onChange.Invoke();
    }
    for (const Node* child : object.node().Children())
        InvokeEvents(child->object());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Rejected bindings and failing hooks are logged; at thousands of inputs a second that
    // would only bury the fuzzer's own report.
    Log::SetSink([](LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool withGame = size == 0 || (data[0] / 4) % 2 == 0;
    content_fixtures::Folder folder = FixedFolder(withGame);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (size_t files = 0; files < kMaxFiles && !input.empty(); ++files) {
        size_t end = input.find('\0');
        AddFile(folder, input.substr(0, end));
        input = end == input.npos ? std::string_view{} : input.substr(end + 1);
    }

    // Components point at assets, so the content outlives the scene.
    LoadedContent loaded;
    Scene scene;
    loaded = LoadContent(folder.source, Types(withGame), scene);
    if (loaded.content) {
        const Content& content = *loaded.content;
        content.InstantiateScene(scene);
        for (const auto& [name, handle] : content.Templates()) {
            if (SceneObject* root = handle.Get()) scene.Instantiate(*root);
        }
        for (SceneObject* root : std::vector<SceneObject*>(scene.Roots()))
            InvokeEvents(*root);
    }
    scene.Frame(0.02f);
    return 0;
}

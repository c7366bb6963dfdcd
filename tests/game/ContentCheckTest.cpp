// The content check guards what the game's code relies on: every reference it follows without
// looking is required, and the scene has one hub. Each broken rule is named at its pointer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "core/GameContent.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/content/Content.h"

namespace {

using Json = nlohmann::ordered_json;

struct Shipped {
    engine::ContentSource source;
    Shipped() {
        engine::ContentProblems problems;
        source = engine::ReadContentFolder(GUNWALE_CONTENT_DIR, problems);
        EXPECT_TRUE(problems.Empty()) << problems.Text();
    }
    engine::ContentFile& File(const std::string& path) {
        for (engine::ContentFile& file : source.files) {
            if (file.path == path) return file;
        }
        throw std::runtime_error("no shipped file " + path);
    }
    engine::ContentProblems Check(const engine::ContentSource& changed) const {
        engine::Scene scene;
        return game::LoadGameContent(changed, scene).problems;
    }
};

// A reference the shipped content sets on a component, in the component's own file.
struct SetReference {
    std::string file;
    std::string component;  // its JSON pointer
    std::string field;
    bool list;
    auto operator<=>(const SetReference&) const = default;
};

// Every required reference that some component's own JSON sets, once each even when
// templates built on its file inherit it.
std::set<SetReference> RequiredReferences(const engine::Content& content, Shipped& shipped) {
    std::vector<engine::SceneObject*> roots{&content.SceneTemplate()};
    for (const auto& [name, root] : content.Templates())
        roots.push_back(root.Get());
    std::set<SetReference> found;
    std::map<std::string, Json> parsed;  // each file once
    for (engine::SceneObject* root : roots) {
        std::vector<engine::Component*> components;
        root->GetComponentsInChildren(components, true);
        for (engine::Component* component : components) {
            engine::ContentOrigin origin = content.OriginOf(*component);
            auto [at, added] = parsed.try_emplace(origin.file);
            if (added) at->second = Json::parse(shipped.File(origin.file).text);
            const Json& json = at->second;
            for (const engine::Field& field : engine::FieldsOf(*component)) {
                if (!field.constraints.required) continue;
                Json::json_pointer set(origin.pointer + "/fields/" + std::string(field.name));
                if (!json.contains(set)) continue;  // set by an override, or not at all
                bool list = field.type->Kind() == engine::FieldKind::List;
                found.insert({origin.file, origin.pointer, std::string(field.name), list});
            }
        }
    }
    return found;
}

}  // namespace

TEST(ContentCheck, EveryRequiredReferenceOfTheShippedContentIsChecked) {
    Shipped shipped;
    engine::Scene scene;
    engine::LoadedContent loaded = game::LoadGameContent(shipped.source, scene);
    ASSERT_TRUE(loaded.problems.Empty()) << loaded.problems.Text();
    std::set<SetReference> references = RequiredReferences(*loaded.content, shipped);
    ASSERT_GE(references.size(), 20u) << "the hub, the screens, the guns and the pool at least";

    // Every reference is taken out at once and the content checked once: each must be named
    // on its own line, whatever else is missing around it.
    engine::ContentSource changed = shipped.source;
    std::vector<std::string> expected;
    for (const SetReference& reference : references) {
        engine::ContentFile* file = nullptr;
        for (engine::ContentFile& candidate : changed.files) {
            if (candidate.path == reference.file) file = &candidate;
        }
        Json json = Json::parse(file->text);
        Json& fields = json[Json::json_pointer(reference.component + "/fields")];
        if (reference.list) {
            // A list of references needs every entry set.
            fields[reference.field][0] = nullptr;
            expected.push_back(reference.file + ": " + reference.component + "/fields/" +
                               reference.field + "/0: required");
        } else {
            fields.erase(reference.field);
            expected.push_back(reference.file + ": " + reference.component + "/" + reference.field +
                               ": required");
        }
        file->text = json.dump();
    }
    const std::vector<std::string> lines = shipped.Check(changed).Lines();
    for (const std::string& line : expected)
        EXPECT_THAT(lines, testing::Contains(line));
}

TEST(ContentCheck, EverySecondHubIsNamed) {
    Shipped shipped;
    engine::ContentFile& scene = shipped.File("scene.json");
    Json json = Json::parse(scene.text);
    Json& children = json["root"]["children"];
    ASSERT_EQ(children[0]["name"], "Hub");
    ASSERT_EQ(children[0]["components"][3]["type"], "GameStateController");
    children.push_back({{"name", "SecondHub"}, {"components", {children[0]["components"][3]}}});
    scene.text = json.dump();

    const std::string twice = ": the scene needs exactly one GameStateController, found 2";
    EXPECT_THAT(
        shipped.Check(shipped.source).Lines(),
        testing::ElementsAre("scene.json: /root/children/0/components/3" + twice,
                             "scene.json: /root/children/" + std::to_string(children.size() - 1) +
                                 "/components/0" + twice));
}

TEST(ContentCheck, EveryClipASoundNamesIsBuiltIn) {
    Shipped shipped;
    engine::ContentFile& scene = shipped.File("scene.json");
    Json json = Json::parse(scene.text);
    Json& children = json["root"]["children"];
    children.push_back({{"name", "Misspelt"},
                        {"components",
                         {{{"type", "AudioSource"}},
                          {{"type", "SoundPlayer"},
                           {"fields", {{"Source", "Misspelt"}, {"Clips", {"shot", "shoot"}}}}}}}});
    scene.text = json.dump();
    const std::string at = "scene.json: /root/children/" + std::to_string(children.size() - 1);
    EXPECT_THAT(shipped.Check(shipped.source).Lines(),
                testing::ElementsAre(at + "/components/1/Clips/1: SoundPlayer on 'Main/Misspelt' "
                                          "names clip 'shoot', which is not a built-in clip"));
}

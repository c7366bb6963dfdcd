// How to add a template: a file under templates/ names its root object; code copies it with
// Scene::Instantiate. References inside the template point into each copy.

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/content/Content.h"

namespace {

// Points at the node a boat steers by; a copy must point at its own.
class Helm : public engine::Component {
    GUNWALE_COMPONENT(Helm)

    engine::Handle<engine::Node> rudder;
    void DeclareFields(engine::Fields& f) override { f("rudder", rudder); }
};

}  // namespace

TEST(HowToAddATemplate, EachCopyGetsItsOwnInnerReferences) {
    engine::ContentTypes types;
    types.AddComponent<Helm>();

    engine::ContentSource source;
    source.Add("scene.json", R"({"root": {}})");
    // A template's root is named after its file; paths inside it start below the root.
    source.Add("templates/Dinghy.json", R"({"root": {
        "components": [{"type": "Helm", "fields": {"rudder": "Stern/Rudder"}}],
        "children": [{"name": "Stern", "children": [{"name": "Rudder"}]}]
    }})");

    engine::Scene scene;
    engine::LoadedContent loaded = engine::LoadContent(source, types, scene);
    ASSERT_TRUE(loaded.problems.Empty()) << loaded.problems.Text();
    const engine::SceneObject& dinghy = *loaded.content->FindTemplate("Dinghy");

    engine::SceneObject& first = scene.Instantiate(dinghy, nullptr, {0, 0, 0}, {});
    engine::SceneObject& second = scene.Instantiate(dinghy, nullptr, {10, 0, 0}, {});

    EXPECT_EQ(first.GetComponent<Helm>()->rudder.Get(), &first.FindChild("Stern/Rudder")->node());
    EXPECT_EQ(second.GetComponent<Helm>()->rudder.Get(), &second.FindChild("Stern/Rudder")->node());
}

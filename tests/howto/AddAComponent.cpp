// How to add a component: a class with GUNWALE_COMPONENT, its fields declared once, a hook,
// and a type registration so content can name it.

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/content/Content.h"

namespace {

// Moves its object along its own forward axis, a fixed distance every physics step.
class Drifter : public engine::Component {
    GUNWALE_COMPONENT(Drifter)

    float moveSpeed = 0;

    // One declaration: content sets these, and a copy of the object carries them over.
    void DeclareFields(engine::Fields& f) override { f("moveSpeed", moveSpeed); }

protected:
    void OnPhysicsStep() override { node().Translate({0, 0, moveSpeed}); }
};

}  // namespace

TEST(HowToAddAComponent, RegisterItNameItInContentAndItRuns) {
    engine::ContentTypes types;
    types.AddComponent<Drifter>();

    engine::ContentSource source;
    source.Add("scene.json", R"({"root": {"children": [
        {"name": "Raft", "components": [{"type": "Drifter", "fields": {"moveSpeed": 0.5}}]}
    ]}})");

    engine::Scene scene;
    engine::LoadedContent loaded = engine::LoadContent(source, types, scene);
    ASSERT_TRUE(loaded.problems.Empty()) << loaded.problems.Text();
    engine::SceneObject& main = loaded.content->InstantiateScene(scene);

    scene.Frame(0.1f);  // five physics steps of 0.02 s

    EXPECT_NEAR(main.FindChild("Raft")->node().Position().z, 2.5f, 1e-4f);
}

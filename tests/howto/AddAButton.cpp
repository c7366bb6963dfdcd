// How to add a button: the handler is an operation its component declares by name; content
// binds the Button's onClick to it. A tap is a press and a release over the button.

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/content/Content.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTypes.h"

namespace {

class Harbour : public engine::Component {
    GUNWALE_COMPONENT(Harbour)

    int departures = 0;

    void DeclareOperations(engine::Operations& ops) override { ops("SetSail", &Harbour::SetSail); }
    void SetSail() { ++departures; }
};

}  // namespace

TEST(HowToAddAButton, ContentBindsItsClickToAnOperation) {
    engine::ContentTypes types;
    engine::RegisterUiTypes(types);
    types.AddComponent<Harbour>();

    engine::ContentSource source;
    // Screen positions are pixels from the bottom left of the canvas; a Rect gives the size.
    source.Add("scene.json", R"({"root": {"children": [
        {"name": "Harbour", "components": [{"type": "Harbour"}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"size": [720, 1280]}}],
         "children": [{"name": "Sail", "position": [360, 200],
                       "components": [{"type": "Rect", "fields": {"size": [300, 120]}},
                                      {"type": "Button", "fields": {"onClick": [
                                          {"target": "Harbour", "operation": "SetSail"}]}}]}]}
    ]}})");

    engine::Scene scene;
    engine::LoadedContent loaded = engine::LoadContent(source, types, scene);
    ASSERT_TRUE(loaded.problems.Empty()) << loaded.problems.Text();
    engine::SceneObject& main = loaded.content->InstantiateScene(scene);

    engine::Press(scene, {360, 200});
    engine::Release(scene, {360, 200});
    engine::Press(scene, {360, 600});  // beside the button: the game's finger, not a click
    engine::Release(scene, {360, 600});

    EXPECT_EQ(main.FindChild("Harbour")->GetComponent<Harbour>()->departures, 1);
}

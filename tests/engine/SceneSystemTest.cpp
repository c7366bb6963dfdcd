// Scene systems take their turns by phase, not by the order they were added in.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneSystem.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Notes "name:step" for each of its steps; may add another system during its first step.
class Probe : public SceneSystem {
public:
    Probe(std::string name, SystemPhase phase, std::vector<std::string>& journal)
        : name_(std::move(name)), phase_(phase), journal_(journal) {}

    SystemPhase Phase() const override { return phase_; }
    void OnFrameBegin(Scene& scene) override {
        Note("begin");
        if (toAdd_) scene.AddSystem(std::move(toAdd_));
    }
    void OnPhysicsAdvance(Scene&, float) override { Note("physics"); }
    void OnAfterFrame(Scene&) override { Note("after"); }
    void OnRender(Scene&) override { Note("render"); }

    void AddDuringFirstStep(std::unique_ptr<Probe> probe) { toAdd_ = std::move(probe); }

private:
    void Note(const char* step) { journal_.push_back(name_ + ":" + step); }

    std::string name_;
    SystemPhase phase_;
    std::vector<std::string>& journal_;
    std::unique_ptr<Probe> toAdd_;
};

}  // namespace

TEST(SceneSystems, RunInPhaseOrderWhateverTheOrderOfAdding) {
    std::vector<std::string> journal;
    Scene scene;
    scene.AddSystem(std::make_unique<Probe>("log", SystemPhase::Services, journal));
    scene.AddSystem(std::make_unique<Probe>("draw", SystemPhase::Rendering, journal));
    scene.AddSystem(std::make_unique<Probe>("seen", SystemPhase::Visibility, journal));
    scene.AddSystem(std::make_unique<Probe>("rig", SystemPhase::Cameras, journal));
    scene.AddSystem(std::make_unique<Probe>("world", SystemPhase::Physics, journal));
    scene.AddSystem(std::make_unique<Probe>("input", SystemPhase::Input, journal));
    scene.AddSystem(std::make_unique<Probe>("input2", SystemPhase::Input, journal));
    scene.Frame(Time::kFixedDeltaTime);
    const std::vector<std::string> order = {"input", "input2", "world", "rig",
                                            "seen",  "draw",   "log"};
    for (const char* step : {"begin", "physics", "after", "render"}) {
        std::vector<std::string> expected, seen;
        for (const std::string& name : order)
            expected.push_back(name + ":" + step);
        for (const std::string& line : journal) {
            if (line.ends_with(std::string(":") + step)) seen.push_back(line);
        }
        EXPECT_EQ(seen, expected) << step << "; same phase: in the order added";
    }
}

TEST(SceneSystems, OneAddedDuringAStepRunsByItsPhase) {
    // The rig, added from inside the input step, lands behind the running system and takes
    // its turn in that very step; the physics world, added from the rendering step, lands
    // ahead of it and waits for the next step.
    std::vector<std::string> journal;
    Scene scene;
    auto input = std::make_unique<Probe>("input", SystemPhase::Input, journal);
    input->AddDuringFirstStep(std::make_unique<Probe>("rig", SystemPhase::Cameras, journal));
    auto draw = std::make_unique<Probe>("draw", SystemPhase::Rendering, journal);
    draw->AddDuringFirstStep(std::make_unique<Probe>("world", SystemPhase::Physics, journal));
    scene.AddSystem(std::move(draw));
    scene.AddSystem(std::move(input));
    scene.Frame(Time::kFixedDeltaTime);
    EXPECT_THAT(journal, ElementsAre("input:begin", "rig:begin", "draw:begin", "input:physics",
                                     "world:physics", "rig:physics", "draw:physics", "input:after",
                                     "world:after", "rig:after", "draw:after", "input:render",
                                     "world:render", "rig:render", "draw:render"));
}

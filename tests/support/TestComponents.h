#pragma once
// Small components that tests attach to objects to watch the engine at work.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace testing_components {

using namespace engine;

// Appends "label:Hook" to a shared journal for every lifecycle hook.
class HookRecorder : public Component {
    GUNWALE_COMPONENT(HookRecorder)

    static inline std::vector<std::string>* journal = nullptr;
    std::string label;
    int frames = 0;
    int physicsSteps = 0;

    void DeclareFields(Fields& f) override { f("label", label); }

protected:
    void Note(const char* hook) {
        if (journal) journal->push_back(label + ":" + hook);
    }
    void OnCreated() override { Note("Created"); }
    void OnEnabled() override { Note("Enabled"); }
    void OnStart() override { Note("Start"); }
    void OnPhysicsStep() override {
        ++physicsSteps;
        Note("PhysicsStep");
    }
    void OnFrame() override {
        ++frames;
        Note("Frame");
    }
    void OnAfterFrame() override { Note("AfterFrame"); }
    void OnDisabled() override { Note("Disabled"); }
    void OnDestroyed() override { Note("Destroyed"); }
};

// Holds references of every kind, to watch how copies remap them.
class Linker : public Component {
    GUNWALE_COMPONENT(Linker)

    Handle<SceneObject> object;
    Handle<Node> node;
    Handle<HookRecorder> recorder;
    std::vector<Handle<SceneObject>> objects;
    int number = 0;
    float amount = 0;
    std::string text;
    Vec3 offset{0, 0, 0};
    std::vector<int> numbers;

    void DeclareFields(Fields& f) override {
        f("object", object);
        f("node", node);
        f("recorder", recorder);
        f("objects", objects);
        f("number", number);
        f("amount", amount);
        f("text", text);
        f("offset", offset);
        f("numbers", numbers);
    }
};

// Records every journal line for a test and clears the journal afterwards.
struct Journal {
    std::vector<std::string> lines;
    Journal() { HookRecorder::journal = &lines; }
    ~Journal() { HookRecorder::journal = nullptr; }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
};

inline HookRecorder& AddRecorder(SceneObject& object, std::string label) {
    auto& recorder = object.AddComponent<HookRecorder>();
    recorder.label = std::move(label);
    return recorder;
}

}  // namespace testing_components

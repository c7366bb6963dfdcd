// The shipped game played twice, once from a script while recording and once from the
// recording in a fresh session: the two event logs must match line for line.
//
// The game's own events are joined in the log by a fingerprint of the scene every few frames,
// so that any drift between the runs shows, not only drift in what the game chose to log.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "GameSession.h"
#include "core/GameStateController.h"
#include "engine/EventLog.h"
#include "engine/GameEvent.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Rect.h"
#include "support/TempFolder.h"

using engine::Vec2;
using ::testing::Contains;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFingerprintEvery = 15;
const char* const kStartButton = "Main/UI/Menu/StartButton";

uint64_t Mix(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// Every live object's name, place and turn, in scene order.
uint64_t Fingerprint(const engine::SceneObject& object, uint64_t hash) {
    if (!object.ActiveInHierarchy()) return hash;
    hash = Mix(hash, object.Name().data(), object.Name().size());
    const engine::Vec3 position = object.node().Position();
    const engine::Quat rotation = object.node().Rotation();
    hash = Mix(hash, &position, sizeof position);
    hash = Mix(hash, &rotation, sizeof rotation);
    for (size_t i = 0; i < object.node().ChildCount(); ++i)
        hash = Fingerprint(object.node().Child(i)->object(), hash);
    return hash;
}

void RecordFingerprint(engine::Scene& scene) {
    uint64_t hash = 14695981039346656037ull;
    for (const engine::SceneObject* root : scene.Roots())
        hash = Fingerprint(*root, hash);
    std::ostringstream fingerprint;
    fingerprint << std::hex << hash;
    engine::EventLog::For(scene).Record(engine::GameEvent("scene")
                                            .Add("objects", scene.ObjectCount())
                                            .Add("fingerprint", fingerprint.str()));
}

Vec2 CentreOf(engine::Scene& scene, const char* path) {
    engine::SceneObject* object = scene.Find(path);
    if (!object) throw std::runtime_error(std::string("no object ") + path);
    engine::PixelRect area = object->GetComponent<engine::Rect>()->ScreenRect();
    return area.min + area.size * 0.5f;
}

// Taps Start, waits for the level to come live, then holds and drags the gun's finger about.
engine::ScriptedInput PlayScript(engine::Scene& scene) {
    engine::ScriptedInput script;
    script.Wait(3).Press(CentreOf(scene, kStartButton)).Wait(2).Release().Wait(150);
    script.Press({360, 700}).DragTo({520, 760}, 40).DragTo({180, 640}, 60).Wait(20);
    script.DragTo({400, 900}, 30).Release().Wait(10).Press({300, 500}).DragTo({330, 520}, 20);
    return script;
}

struct Played {
    std::vector<std::string> lines;
    uint64_t hash = 0;
    bool started = false;
};

// One session: frames from `script` when given (recording if the options say so), else the
// replay's frames.
Played Play(const app::Options& options, bool scripted) {
    app::GameSession session;
    if (session.Open(options) != 0) throw std::runtime_error("the session did not open");
    session.Start();
    engine::ScriptedInput script = PlayScript(session.scene);
    const size_t frames = scripted ? script.Frames().size() : session.ReplayFrameCount();
    for (size_t frame = 1; frame <= frames; ++frame) {
        session.Frame(kFrame, scripted ? &script : nullptr);
        if (frame % kFingerprintEvery == 0) RecordFingerprint(session.scene);
    }
    Played played;
    played.started = game::gameStateController().isGameStart;
    if (session.End() != 0) throw std::runtime_error("the session did not end cleanly");
    const engine::EventLog& log = *session.scene.GetSystem<engine::EventLog>();
    played.lines = log.Lines();
    played.hash = log.Hash();
    return played;
}

}  // namespace

TEST(ReplayDeterminism, ARecordedGameReplaysToTheSameEventLog) {
    support::TempFolder folder;
    engine::LogCapture quiet;
    app::Options recording;
    recording.seed = 20240611;
    recording.dataDir = (folder / "recorded").string();
    recording.record = (folder / "game.replay").string();
    recording.eventLog = (folder / "recorded.log").string();
    const Played recorded = Play(recording, true);

    app::Options replaying;
    replaying.dataDir = (folder / "replayed").string();
    replaying.replay = recording.record;
    const Played replayed = Play(replaying, false);

    ASSERT_TRUE(recorded.started) << "the scripted tap missed the Start button";
    EXPECT_THAT(recorded.lines,
                Contains(::testing::EndsWith(std::string("control=\"") + kStartButton + "\"")));
    EXPECT_EQ(replayed.lines, recorded.lines);
    EXPECT_EQ(replayed.hash, recorded.hash);
}

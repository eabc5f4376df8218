#pragma once

#include "engine/assets/Assets.h"
#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {

class LoopbackListener;

/// A test that begins with a clean engine, over content/ and tests/content/, and fails on an error in the log that it
/// did not ask for.
class EngineTest : public testing::Test {
public:
    /// Adds a step that runs after every restart of the engine in a test, before the test goes on.
    static bool AddRestartStep(void (*step)());

protected:
    EngineTest();
    ~EngineTest() override;

    /// Runs frames that are exactly one fixed step long.
    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);
    /// Runs frames, the peer answering between them, until done holds; false when ten seconds of real time pass
    /// first. Done is asked once per frame and not again once it holds, so it may take what it finds.
    static bool RunUntilAnswered(LoopbackListener& peer, const std::function<bool()>& done);
    /// Instantiates a template written in place.
    static Handle<SceneObject> Spawn(std::string_view json, Handle<Transform> parent = {});

    /// The same, giving one of the root's components.
    template <class T>
    static Handle<T> SpawnWith(std::string_view json) {
        return Spawn(json)->GetComponent<T>();
    }

    /// Writes a file into a content folder of this test's own: AddContent("configs/Gun.json", "{...}").
    void AddContent(const std::string& path, std::string_view text);
    /// An empty folder that is removed after the test.
    std::string TemporaryFolder();
    /// Restarts the engine, as between two runs of the game, and goes on watching the log.
    void Restart();

    /// Whether an error with this in its text was logged. Those that match are forgiven.
    bool TakeError(std::string_view text);
    /// Whether a message of any kind with this in its text was logged.
    bool WasLogged(std::string_view text) const;

private:
    void WatchLog();

    std::vector<std::string> _errors;
    std::vector<std::string> _messages;
    std::vector<std::string> _folders;
    std::string _ownContent;
};

}

namespace game {

using engine::EngineTest;

}

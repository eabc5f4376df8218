/*
 * Spawns the bug report and cheat windows from JSON and checks that each logs its error and is
 * gone one frame later.
 */
#include "engine/scene/SceneObject.h"
#include "meta/devtools/BugReportPopup.h"
#include "meta/devtools/CheatAddItemPopup.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {

namespace {

class DeveloperWindowsTest : public EngineTest {};

TEST_F(DeveloperWindowsTest, ShellsReportThemselvesAndGoAway) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({ "Name": "Report", "BugReportPopup": {} })", "Bug report window in production"},
        {R"({ "Name": "Cheat", "CheatAddItemPopup": {} })", "Cheat window in production"},
    };
    for (const auto& [json, error] : cases) {
        const Handle<SceneObject> window = Spawn(json);
        RunFrames(1);
        EXPECT_TRUE(TakeError(error)) << error;
        // The handle turns false once its object is destroyed, which shows that the window removed
        // itself.
        EXPECT_FALSE(window) << error;
    }
}

}

}

/*
 * Checks typed preference wrappers against the key-value store beneath them, by changing one side
 * and reading the other.
 */
#include "core/assets/PlayerPrefs.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using PlayerPrefs = EngineTest;

TEST_F(PlayerPrefs, TheLastWriteBecomesTheDefault) {
    PlayerPrefsBool flag("Flag", true);
    EXPECT_TRUE(flag.Value());
    EXPECT_FALSE(flag.IsSet());
    flag.Set(false);
    EXPECT_EQ(Preferences::GetInt("Flag", -1), 0);
    Preferences::DeleteKey("Flag");
    // The key is gone, yet the value is false and not the original true, because Set also replaced
    // the default.
    EXPECT_FALSE(flag.Value());
    Preferences::SetInt("Flag", 2);
    EXPECT_FALSE(flag.Value());
}

TEST_F(PlayerPrefs, OnlyARealChangeIsWrittenAndFlushed) {
    Preferences::Open(TemporaryFolder() + "/preferences.db");
    PlayerPrefsInt count("Count");
    count.Set(3);
    // Writing the same 3 again is skipped together with its flush, so the change made by Set
    // remains unsaved. Moving to 4 is a real change and saves.
    count.SetIfChanged(3, true);
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
    count.SetIfChanged(4, true);
    EXPECT_FALSE(Preferences::HasUnsavedChanges());

    PlayerPrefsString name("Name", "guest");
    name.SetIfChanged("");
    EXPECT_EQ(name.Value(), "guest");
    name.Set("");
    EXPECT_EQ(Preferences::GetString("Name", "absent"), "");
}

}
}

/*
 * Checks the path arithmetic of two attributes: one puts a folder in front of a value, the other
 * trims a folder.
 */
#include "core/assets/EditorAttributes.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(EditorAttributes, AResourcePathJoinsItsFolderAndTheValue) {
    const struct {
        std::string Folder;
        // An empty folder must not leave a slash in front: the result is "Walker", not "/Walker".
        std::string Expected;
    } cases[] = {{"Enemies", "Enemies/Walker"}, {"", "Walker"}, {"Levels/Desert", "Levels/Desert/Walker"}};
    for (const auto& each : cases) {
        ResourcePathAttribute attribute{typeid(int), each.Folder};
        EXPECT_EQ(attribute.FullPath("Walker"), each.Expected) << each.Folder;
    }
}

TEST(EditorAttributes, ALazySelectorsFolderDropsTheSlashesItEndsIn) {
    const struct {
        std::string Path;
        // The whole run of slashes at the end goes, so "Icons//" becomes "Icons", while the one
        // inside "Icons/Heroes/" stays.
        std::string Expected;
    } cases[] = {{"Icons/Heroes/", "Icons/Heroes"}, {"Icons//", "Icons"}, {"Icons", "Icons"}, {"", ""}, {"///", ""}};
    for (const auto& each : cases) {
        EXPECT_EQ(ResourcesAssetSelectorLazyAttribute{each.Path}.Folder(), each.Expected) << each.Path;
    }
}

}
}

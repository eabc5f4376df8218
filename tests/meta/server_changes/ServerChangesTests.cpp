/*
 * Applies server changes, given as JSON text, to a fresh profile and compares its resources and
 * collections before and after. Text that cannot be read must leave the profile untouched and log
 * a message, while an empty or missing list is a valid change that does nothing. Expectations are
 * relative to the starting values, so they do not depend on what a new profile contains.
 */
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_changes/ServerChanges.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class ServerChangesTest : public EngineTest {
protected:
    Ref<PlayerProfile> _profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{});
};

TEST_F(ServerChangesTest, AResourcesChangeAddsGoldAndGemsAndIgnoresUnknownIds) {
    const int64_t gold = _profile->Resources().Gold();
    const int gems = _profile->Resources().Gems();
    ServerChanges::Resources change;

    // The unknown id is skipped on its own: the gold and gems beside it are still added.
    change.Apply(*_profile, R"({"Resources": [{"Id": "Gold", "Amount": 100}, {"Id": "Gems", "Amount": 5},
                                             {"Id": "Moonstone", "Amount": 9}], "Source": "Support"})");

    EXPECT_EQ(_profile->Resources().Gold(), gold + 100);
    EXPECT_EQ(_profile->Resources().Gems(), gems + 5);
}

TEST_F(ServerChangesTest, AChangeThatCannotBeReadWholeChangesNothing) {
    const int gems = _profile->Resources().Gems();
    ServerChanges::Resources change;

    // The valid entry comes first on purpose of order: were entries applied while reading, its 5
    // gems would be added before "many" fails as a number.
    change.Apply(*_profile, R"({"Resources": [{"Id": "Gems", "Amount": 5}, {"Id": "Gems", "Amount": "many"}]})");
    change.Apply(*_profile, "not json");
    change.Apply(*_profile, R"({"Resources": []})");

    EXPECT_EQ(_profile->Resources().Gems(), gems);
    EXPECT_TRUE(WasLogged("[ServerChanges] a change could not be read"));
}

TEST_F(ServerChangesTest, ItemChangesReachTheirCollectionsAndEmptyOrMissingListsChangeNothing) {
    const size_t equipment = _profile->Equip().Items().size();
    const size_t pets = _profile->Pets().Collection().size();
    const size_t heroes = _profile->Heroes().Collection().size();

    ServerChanges::Equip().Apply(*_profile, R"({"Items": []})");
    // Here the list is absent altogether, where its neighbours pass an empty one.
    ServerChanges::Pets().Apply(*_profile, "{}");
    ServerChanges::Heroes().Apply(*_profile, R"({"Heroes": []})");
    EXPECT_EQ(_profile->Equip().Items().size(), equipment);
    EXPECT_EQ(_profile->Pets().Collection().size(), pets);
    EXPECT_EQ(_profile->Heroes().Collection().size(), heroes);
    // Has to stand before the changes that follow, so that it speaks only for the empty and
    // missing lists.
    EXPECT_FALSE(WasLogged("[ServerChanges] a change could not be read"));

    ServerChanges::Equip().Apply(*_profile, R"({"Items": [{"Name": "Sword", "Rank": 4, "Copy": 1}]})");
    ServerChanges::Pets().Apply(*_profile, R"({"Pets": [{"Name": "Fox", "Level": 3, "Copy": 0}]})");
    ServerChanges::Heroes().Apply(*_profile, R"({"Heroes": [{"Name": "Scout", "Rank": 2, "Copy": 0}]})");

    // The size is asserted before back() is read, since back() on an empty collection is
    // undefined. New items are expected at the end.
    ASSERT_EQ(_profile->Equip().Items().size(), equipment + 1);
    EXPECT_EQ(_profile->Equip().Items().back()->Name, "Sword");
    EXPECT_EQ(_profile->Equip().Items().back()->Rank, 4);
    ASSERT_EQ(_profile->Pets().Collection().size(), pets + 1);
    EXPECT_EQ(_profile->Pets().Collection().back()->Level, 3);
    ASSERT_EQ(_profile->Heroes().Collection().size(), heroes + 1);
    EXPECT_EQ(_profile->Heroes().Collection().back()->Name, "Scout");
}

}
}

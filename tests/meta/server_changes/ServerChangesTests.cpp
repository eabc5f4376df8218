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

    change.Apply(*_profile, R"({"Resources": [{"Id": "Gold", "Amount": 100}, {"Id": "Gems", "Amount": 5},
                                             {"Id": "Moonstone", "Amount": 9}], "Source": "Support"})");

    EXPECT_EQ(_profile->Resources().Gold(), gold + 100);
    EXPECT_EQ(_profile->Resources().Gems(), gems + 5);
}

TEST_F(ServerChangesTest, AChangeThatCannotBeReadWholeChangesNothing) {
    const int gems = _profile->Resources().Gems();
    ServerChanges::Resources change;

    change.Apply(*_profile, R"({"Resources": [{"Id": "Gems", "Amount": 5}, {"Id": "Gems", "Amount": "many"}]})");
    change.Apply(*_profile, "not json");
    change.Apply(*_profile, R"({"Resources": []})");

    EXPECT_EQ(_profile->Resources().Gems(), gems);
    EXPECT_TRUE(WasLogged("[ServerChanges] a change could not be read"));
}

}
}

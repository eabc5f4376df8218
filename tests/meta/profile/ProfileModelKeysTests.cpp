#include "engine/reflect/Describe.h"
#include "meta/profile/ProfileModel.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace game {

/// A component whose model registers its record key, as PROFILE_COMPONENT_WITH_MODEL does, but whose key the saved
/// record's table was never given.
class ForgottenComponent final {
public:
    class Model final : public ProfileComponentWithData::IData {
    public:
        int Value = 0;
    };
};

DESCRIBE(ForgottenComponent::Model) {
    FIELD(Value);
}

namespace {

[[maybe_unused]] const bool forgottenRegistered =
    ProfileComponentModelContainer::RegisterModel("Forgotten", TypeOf<ForgottenComponent::Model>());

class ProfileModelKeysTest : public EngineTest {};

TEST_F(ProfileModelKeysTest, AModelWhoseKeyTheRecordLacksIsNamedByTheCheck) {
    const std::vector<std::string> unsaved = ProfileModel::UnsavedComponents();
    EXPECT_EQ(unsaved, std::vector<std::string>{"ForgottenComponent"}) << "every component of the game is saved";

    ProfileModel::CheckModelKeys();
    EXPECT_TRUE(WasLogged("\"Forgotten\""));
    EXPECT_TRUE(TakeError("ForgottenComponent"));
}

}
}

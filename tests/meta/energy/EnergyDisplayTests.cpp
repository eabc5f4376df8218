/*
 * Checks what the energy counter shows for a given stored amount and clock. The fixture pins the
 * time, builds a loaded current profile and instantiates the counter's template. A test then
 * writes the saved model or the configuration directly, calls UpdateValue, and reads the texts and
 * active flags. Profile, clock and server timestamp are process-wide, so the destructor puts them
 * back.
 */
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/energy/EnergyDisplay.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// The top bar's energy over a current profile with a cap of 30 and a point every 4000 s.
class EnergyDisplayTest : public EngineTest {
protected:
    // The order matters: the clock is set before the profile loads, and the profile is current
    // before the counter is instantiated and gets its first frames. The clock lambda copies utc
    // because it outlives the constructor.
    EnergyDisplayTest() {
        Localization::LoadAtOnce();
        Config->MaxEnergyBase = 30;
        Config->RestorationPeriod = 4000;
        const DateTime utc = DateTime::UnixEpoch() + TimeSpan::FromSeconds(Start);
        DateTime::SetClock([utc] { return utc; });
        TimeController::Instance().SetServerTimestamp(Start);
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, New<MetaResourcesConfig>()});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Display = Instantiate(Templates::Require("Energy/EnergyCounter"))->GetComponent<EnergyDisplay>();
        RunFrames();
    }
    ~EnergyDisplayTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        DateTime::SetClock({});
        TimeController::Instance().SetServerTimestamp(0);
    }

    /// The stored amount, a point of which has been restoring for that many seconds.
    void Store(int amount, int restoringFor) const {
        // The cast gives the live saved record, so the writes bypass the component's own spending
        // rules.
        auto& model = static_cast<EnergyComponent::Model&>(*Profile->Energy().SavedData());
        model.AmountAtTimestamp = amount;
        model.Timestamp = Start - restoringFor;
    }

    // Takes a component and asks its scene object, whereas Infinity and TimerBack are asked
    // directly.
    static bool Shown(const Component& component) { return component.GetSceneObject().IsActiveSelf(); }

    static constexpr int Start = 1772445600;
    Ref<EnergyConfig> Config = New<EnergyConfig>();
    Ref<PlayerProfile> Profile;
    Handle<EnergyDisplay> Display;
};

}

TEST_F(EnergyDisplayTest, TheWaitForTheNextPointShowsItsMinutesWithinTheHourAndItsSeconds) {
    // 4000 - 275 leaves 3725 s, which is 1 h 2 min 5 s; the hour is dropped and the text reads
    // 02:05.
    Store(10, 275);
    ASSERT_EQ(Profile->Energy().GetRemainTime(), 3725);
    Display->UpdateValue();
    EXPECT_EQ(Display->ValueField->GetText(), "10/30");
    EXPECT_TRUE(Display->TimerBack->IsActiveSelf());
    EXPECT_EQ(Display->Timer->GetText(), "02:05");

    // The profile shares this configuration object, so the change takes effect without a reload.
    Config->RestorationPeriod = 0;
    ASSERT_EQ(Profile->Energy().GetRemainTime(), 0);
    Display->UpdateValue();
    EXPECT_TRUE(Display->TimerBack->IsActiveSelf()) << "below the cap the timer stays";
    EXPECT_EQ(Display->Timer->GetText(), "02:05") << "a wait of 0 s leaves the text as it was";

    // At the cap of 30 nothing is restoring, so the timer's background goes too.
    Store(30, 0);
    Display->UpdateValue();
    EXPECT_EQ(Display->ValueField->GetText(), "30/30");
    EXPECT_FALSE(Display->TimerBack->IsActiveSelf());
}

TEST_F(EnergyDisplayTest, UnlimitedEnergyTakesThePillAndTheTimerShowsHowLongItLasts) {
    Store(10, 275);
    // The 10 points stay stored underneath; the unlimited period merely takes precedence in the
    // display.
    Profile->Energy().AddInfinity(5400);
    Display->UpdateValue();
    EXPECT_TRUE(Display->Infinity->IsActiveSelf());
    EXPECT_FALSE(Shown(*Display->ValueField));
    EXPECT_TRUE(Display->TimerBack->IsActiveSelf());
    EXPECT_EQ(Display->Timer->GetText(), ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(5400));

    // A timestamp of 0 lies far behind the clock and so ends the unlimited period. The restoring
    // point was not disturbed, hence the same 02:05 as for 3725 s.
    static_cast<EnergyComponent::Model&>(*Profile->Energy().SavedData()).InfinityTimestamp = 0;
    Display->UpdateValue();
    EXPECT_FALSE(Display->Infinity->IsActiveSelf());
    EXPECT_TRUE(Shown(*Display->ValueField));
    EXPECT_EQ(Display->Timer->GetText(), "02:05");
}

}

/*
 * Checks the conditions that decide whether a popup may show: by days, by lists of other
 * conditions, by popup rule and by the player's progress. Asking a condition can itself record a
 * show, so the tests watch how often and in which order conditions are asked. The fixture fixes
 * the device clock and moves the day through the server's time. The rating condition reads the
 * current player, so a profile is built and installed before each question.
 */
#include "core/extensions/DateTimeExtensions.h"
#include "core/services/TimeController.h"
#include "engine/format/Format.h"
#include "engine/math/Random.h"
#include "engine/reflect/Json.h"
#include "engine/storage/Preferences.h"
#include "meta/menu/PopupShowConditions.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "support/EngineTest.h"

namespace game {

namespace {

using PopupShowConditions::Any;
using PopupShowConditions::List;
using PopupShowConditions::RateUs;
using PopupShowConditions::ShowByDays;

/// Holds as it is told, and counts how often it was asked.
class Fixed final : public VisualConfig::PopupShowConfig::ICanShow {
public:
    explicit Fixed(bool holds) : Holds(holds) {}

    bool Holds;
    int Asked = 0;

    bool UpdateShowStatus() override {
        ++Asked;
        return Holds;
    }
};

class PopupConditionsTest : public EngineTest {
protected:
    PopupConditionsTest() {
        // The clock is pinned before the managers spawn, so they start from the fixed time as
        // well.
        DateTime::SetClock([this] { return _device; });
        Spawn(R"({ "GameManagers": {} })");
        RunFrames();
    }

    /// As the server tells it: the device's own clock jumping ahead would be neutralised.
    void NextDay() {
        const int device = DateTimeExtensions::ToUnixTimestamp(_device);
        TimeController::Instance().SetServerTimestamp(device + 86400);
        RunFrames();
    }

    static Ref<ShowByDays> EveryDays(int days) {
        const auto condition = New<ShowByDays>();
        condition->Days = days;
        return condition;
    }

private:
    DateTime _device{2026, 3, 2, 10, 0, 0, DateTimeKind::Utc};
};

}

TEST_F(PopupConditionsTest, ShowByDaysShowsOnceADayAndAtOnceTheFirstTime) {
    const Ref<ShowByDays> daily = EveryDays(1);
    EXPECT_TRUE(daily->UpdateShowStatus());
    // The first question recorded the show, so the same day answers no.
    EXPECT_FALSE(daily->UpdateShowStatus());
    NextDay();
    EXPECT_TRUE(daily->UpdateShowStatus());
    EXPECT_TRUE(EveryDays(3)->UpdateShowStatus());
    // The prefix has 11 characters and the key 36, which makes 47. Separate keys let two rules
    // with equal days keep separate records.
    EXPECT_EQ(daily->UniqueKey().size(), std::string("ShowByDays_").size() + 36);
    EXPECT_NE(daily->Key, EveryDays(1)->Key);
}

TEST_F(PopupConditionsTest, ShowByDaysKeysDrawNothingFromTheGlobalSource) {
    engine::Random::SeedRun(42);
    const int expected = engine::Random::NextSeed();
    // Seeding again replays the sequence, so the next seed equals the expected one only if neither
    // making the rule nor FixKey drew from it.
    engine::Random::SeedRun(42);
    const Ref<ShowByDays> rule = EveryDays(1);
    const std::string first = rule->Key;
    rule->FixKey();
    EXPECT_NE(rule->Key, first);
    EXPECT_EQ(engine::Random::NextSeed(), expected);
}

TEST_F(PopupConditionsTest, ListsStopAtTheirFirstAnswerSoThatLaterConditionsRecordNothing) {
    const Ref<ShowByDays> daily = EveryDays(1);
    List all;
    // The order matters: the false condition comes first, so the daily rule is never asked and
    // writes no preference.
    all.Conditions = {New<Fixed>(false), daily};
    EXPECT_FALSE(all.UpdateShowStatus());
    EXPECT_FALSE(Preferences::HasKey(daily->UniqueKey()));
    // With nothing to refuse, an empty List holds, while an empty Any below has nothing that could
    // allow it and fails.
    EXPECT_TRUE(List().UpdateShowStatus());

    Any any;
    const auto later = New<Fixed>(true);
    any.Conditions = {New<Fixed>(false), New<Fixed>(true), later};
    EXPECT_TRUE(any.UpdateShowStatus());
    EXPECT_EQ(later->Asked, 0);
    EXPECT_FALSE(Any().UpdateShowStatus());
}

TEST_F(PopupConditionsTest, ARuleRecordsAShowOnlyOfItsOwnPopup) {
    VisualConfig::PopupShowConfig rule;
    rule.Popup = Spawn(R"({ "Name": "Own" })");
    const auto condition = New<Fixed>(true);
    rule.ShowCondition = condition;
    // A foreign popup must not reach the condition, since for a rule such as ShowByDays the
    // question would use up the day.
    rule.OnPopupShow(*Spawn(R"({ "Name": "Other" })"));
    EXPECT_EQ(condition->Asked, 0);
    rule.OnPopupShow(*rule.Popup);
    EXPECT_EQ(condition->Asked, 1);
    EXPECT_TRUE(rule.TryToShow());
    condition->Holds = false;
    EXPECT_FALSE(rule.TryToShow());
}

}

namespace game {

TEST_F(PopupConditionsTest, RateUsAsksOnceAfterAListedLevelAndNeverAPlayerWhoLostOne) {
    const auto askedAt = [](int level, int losses, int answered) {
        // Doubled braces come out of Format as single ones, leaving {0} and {1} as the places for
        // level and losses.
        const std::string record =
            Format(R"({{ "MainChain": {{ "Level": {0}, "LoseLevelCount": {1} }} }})", level, losses);
        const Ref<PlayerProfile> profile =
            New<PlayerProfile>("Local", ProfileModel::FromJson(Json::Parse(record)), ProfileConfigs{});
        profile->Load();
        // The answer is written on every call, 0 included, so no case depends on the one before.
        profile->Prefs().SetInt("RateUs", answered);
        IGetCurrentPlayer::SetProfile(profile);
        const auto condition = New<RateUs>();
        condition->Levels = {5, 10};
        return condition->UpdateShowStatus();
    };
    // Level is the one to be played next: 6 means 5 was won, and 5 is listed. At 7 the level won
    // is 6, which is not.
    EXPECT_TRUE(askedAt(6, 0, 0)) << "level 5 was just won";
    EXPECT_FALSE(askedAt(7, 0, 0));
    EXPECT_FALSE(askedAt(6, 1, 0)) << "the current level was lost once";
    EXPECT_FALSE(askedAt(6, 0, 1)) << "answered already";
}

}

#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/HeroStats.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Label.h"
#include "meta/campaign/loading/LoadingScreenBattleInfo.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/clans/war/ClanWarConfig.h"
#include "meta/clans/war/ClanWarMapConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/public_hero_fixture/PublicHeroBattleTest.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <string>
#include <vector>

namespace game {
namespace {

/// A clan war on the oasis map in which "rival" holds a place; its card and published hero are on the device, as the
/// war screen's prefetch leaves them. The battle is the one the war makes for that place, dressed by the meta-game.
class ClanWarOpponentTest : public PublicHeroBattleTest {
protected:
    ClanWarOpponentTest() {
        _previousPower = Battle::Config->EnemyPowerConfig;
        Battle::Config->EnemyPowerConfig = Assets::Require<EnemyPowerConfig>("EnemyPower");
        ArmThePlayer();
        ClanWarMap& map = Profile->ClanWar().Map();
        map.Id = std::string(Profile->ClanWar().Config()->Maps.front()->AssetName());
        map.Timestamp = TimeComponent::TimestampWithUtcOffset() + 3600;
        map.Points = {RivalsPlace, ZombiesPlace};
        RivalsCard().Name = "Sly";
        PublishRival();  // A machete at level 4 of its class.
    }
    ~ClanWarOpponentTest() override {
        EndBattle();
        Battle::Config->EnemyPowerConfig = _previousPower;
    }

    /// The rival's card, as "player/get" left it.
    PublicPlayerInfo& RivalsCard() const { return *Profile->Server().Players().GetShortPlayerInfo("rival"); }

    /// The battle the war starts for a place, set up by the meta-game as the arena starts.
    void Fight(const ClanWarMap::Point& place) {
        Settings = Profile->ClanWar().MakePointBattle(place);
        ASSERT_TRUE(Settings);
        PublicHeroBattleTest::Fight();
    }

    static inline const ClanWarMap::Point RivalsPlace{
        .Id = 1, .ObjectId = 0, .Status = ClanWarMap::ObjectStatus::Opponent, .Player = "rival"};
    static inline const ClanWarMap::Point ZombiesPlace{
        .Id = 0, .ObjectId = 1, .Status = ClanWarMap::ObjectStatus::Zombie};

private:
    /// A machete and a cap, so that the player is many campaign levels stronger than a newcomer.
    void ArmThePlayer() const {
        for (const char* name : {"Equipment/Machete", "Equipment/Cap"}) {
            const Ref<EquipmentItem> item = Profile->Equip().AddFullEquipment(Assets::Load<EquipmentItemConfig>(name));
            item->Slot = item->Config()->Class == EquipmentClass::Helmet ? 1 : 0;
        }
        Profile->Equip().RecalculateStats(false);
    }

    Ref<EnemyPowerConfig> _previousPower;
};

TEST_F(ClanWarOpponentTest, TheHolderOfAPlaceFightsWithItsPublishedHero) {
    Fight(RivalsPlace);
    ASSERT_EQ(TheBattle().Heroes.size(), 2U) << "the war's arena brings the holder's hero";
    EXPECT_EQ(TheRival().PlayerId, "rival");
    EXPECT_EQ(TheBattle().HeroNames[TheBattle().Heroes[1]], "Sly");
    EXPECT_FLOAT_EQ(TheRival().Stats->Health, 400.0f) << "the published health, not the player's";
    EXPECT_GT(FirstBlowOf(TheRival()), 0.0f) << "the published machete strikes";
}

/// The handicap weighs the player against the power on the holder's card: a newcomer far below the player is spared
/// some of the player's blows, and a stronger holder is not.
TEST_F(ClanWarOpponentTest, TheHandicapFollowsThePowerOnTheHoldersCard) {
    std::vector<PvpConfig::PowerHandicapBracket>& brackets = Profile->Pvp().Config()->PowerHandicap;
    const std::vector<PvpConfig::PowerHandicapBracket> shipped = brackets;
    brackets = {{.LevelsDiff = 1, .DamageMultiplierToMe = 0.0f, .DamageMultiplierToOpponent = 0.0f},
                {.LevelsDiff = 1000000, .DamageMultiplierToMe = 0.5f, .DamageMultiplierToOpponent = -0.25f}};
    struct Case {
        int CardPower;
        float ToMe;
        float ToRival;
    };
    const Case cases[] = {{0, 1.5f, 0.75f}, {100000000, 1.0f, 1.0f}};
    for (const Case& test : cases) {
        RivalsCard().Statistics.Power = test.CardPower;
        Fight(RivalsPlace);
        EXPECT_FLOAT_EQ(TheHero().Health->DamageMultiplayer, test.ToMe) << "a card of power " << test.CardPower;
        EXPECT_FLOAT_EQ(TheRival().Health->DamageMultiplayer, test.ToRival) << "a card of power " << test.CardPower;
    }
    brackets = shipped;
}

/// The loading screen of a war's battle names the holder of the place and shows its hero; a zombie's place has the
/// zombie's caption and an enemy.
TEST_F(ClanWarOpponentTest, TheLoadingScreenShowsTheHolderOfThePlace) {
    const Handle<LoadingScreenBattleInfo> panel = SpawnWith<LoadingScreenBattleInfo>(R"({
      "LoadingScreenBattleInfo": { "LevelText": "Level:Label", "HeroParent": "Hero", "EnemyParent": "Enemy",
                                   "DefaultEnemy": "Enemies/Walker" },
      "Children": [ { "Name": "Level", "Label": "" }, { "Name": "Hero" }, { "Name": "Enemy" } ] })");
    struct Case {
        ClanWarMap::Point Place;
        std::string Caption;
        bool HeroShown;
    };
    const Case cases[] = {{RivalsPlace, "Sly", true}, {ZombiesPlace, Localized("clan_war.zombie_level"), false}};
    for (const Case& test : cases) {
        panel->SetTo(Profile->ClanWar().MakePointBattle(test.Place), 1.0f);
        EXPECT_EQ(panel->LevelText->GetText(), test.Caption);
        EXPECT_EQ(panel->HeroParent->IsActiveSelf(), test.HeroShown) << test.Caption;
        EXPECT_EQ(panel->EnemyParent->IsActiveSelf(), !test.HeroShown) << test.Caption;
    }
}

}
}

#include "battle/fixture/BattleTest.h"
#include "battle/units/Damage.h"
#include "battle/units/weapons/Weapon.h"
#include "engine/assets/Assets.h"
#include "meta/campaign/bridge/BattleHandler.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "presentation/localisation/Localization.h"

#include <string>

namespace game {
namespace {

/// An arena fight of the player against a rival whose published hero is stored on the device, with the game's own
/// gear, evolve track and arena rules.
class PublicHeroesBattleTest : public BattleTest {
protected:
    PublicHeroesBattleTest() {
        Localization::LoadAtOnce();  // Gear and heroes carry their names.
        _previous = Game::Config()->Equipments;
        Game::Config()->Equipments = Assets::Load<EquipmentsConfig>("Equipment/Equipments");
        const Ref<PlayerProfileContainer> init = Assets::Load<PlayerProfileContainer>("InitPlayer");
        Profile = New<PlayerProfile>("P-42", New<ProfileModel>(), init->Configs);
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        PvpOpponentsResponse::Opponent rival;
        rival.Id = "rival";
        rival.Power = 1000000;  // Stronger than the player: no handicap on either side.
        Profile->Pvp().SetOpponent(rival);
        Settings->BattleType = BattleType::Pvp;
        Settings->BotsCount = 1;
    }
    ~PublicHeroesBattleTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        Game::Config()->Equipments = _previous;
    }

    /// The rival's published hero arrives from the server: a machete at its class level 4 and that evolve level, or
    /// bare hands.
    void PublishRival(int evolve, bool armed) const {
        const std::string equip = armed ? R"([{ "Name": "Machete", "Rank": 1, "Slot": 0 }])" : "[]";
        const Ref<PublicHeroInfo> published =
            PublicHeroInfo::Parse(R"({ "Id": "Ranger", "Rank": 1, "Levels": [4, 4, 4, 4, 4, 4], "Health": 400,
                                       "Defence": 5, "Attack": 20, "Evolve": )" +
                                  std::to_string(evolve) + R"(, "Equip": )" + equip + "}");
        Profile->Server().Heroes().GetHeroInfo("rival")->Sync(published.Get());
    }

    Hero& Rival() const {
        for (const Ref<Hero>& hero : TheBattle().Heroes) {
            if (hero != TheBattle().Hero) {
                return *hero;
            }
        }
        throw std::runtime_error("The arena has no rival");
    }

    /// The first blow that hero lands on a sturdy dummy beside it; 0 when none lands within five seconds.
    static float FirstBlowOf(Hero& hero) {
        Unit& dummy = SpawnEnemy(hero.Transform->Position + Vector2{1.0f, 0.0f}, R"({"Stats": {"Health": 100000}})");
        const Handle<Unit> dealer(&hero);
        float blow = 0.0f;
        dummy.Health->OnDamageReceived.Add([&blow, dealer](const Damage& damage) {
            if (blow == 0.0f && damage.Dealer == dealer) {
                blow = damage.Value;
            }
        });
        (void)StepUntil([&blow] { return blow > 0.0f; }, 5.0f);
        return blow;
    }

    /// A new arena fight, set up by the meta-game.
    void Fight() {
        StartBattle();
        Handler->ApplyProfileTo(TheBattle());
    }

    /// The melee bonus, as a fraction, of that evolve level.
    float MeleeBonusAt(int level) const {
        const Ref<HeroStatsFromMeta> stats = New<HeroStatsFromMeta>();
        Profile->Evolve().AddBonusesToStats(*stats, level);
        (void)Profile->Evolve().GetDamageAndDefenceBonuses(stats);
        return stats->DamageMelee;
    }

    Ref<PlayerProfile> Profile;
    Ref<BattleHandler> Handler = New<BattleHandler>();

private:
    Ref<EquipmentsConfig> _previous;
};

TEST_F(PublicHeroesBattleTest, TheRivalFightsWithItsPublishedMacheteAndItsEvolveBonus) {
    PublishRival(-1, false);
    Fight();
    EXPECT_EQ(FirstBlowOf(Rival()), 0.0f) << "bare hands";

    PublishRival(-1, true);
    Fight();
    EXPECT_EQ(Rival().PlayerId, "rival");
    const float plain = FirstBlowOf(Rival());
    EXPECT_GT(plain, 0.0f) << "the machete strikes";

    PublishRival(12, true);
    Fight();
    ASSERT_GT(MeleeBonusAt(12), 0.0f);
    EXPECT_NEAR(FirstBlowOf(Rival()), plain * (1.0f + MeleeBonusAt(12)), 0.001f) << "twelve evolve levels";
}

TEST_F(PublicHeroesBattleTest, ThePlayersOwnEvolveBonusCountsOnlyWhenTheRivalsDoes) {
    const Ref<EquipmentItem> machete =
        Profile->Equip().AddFullEquipment(Assets::Load<EquipmentItemConfig>("Equipment/Machete"));
    machete->Slot = 0;
    for (int level = 0; level < 12; ++level) {
        ASSERT_TRUE(Profile->Evolve().UpgradeLevel(nullptr));
    }
    Profile->Equip().RecalculateStats(false);
    ASSERT_GT(MeleeBonusAt(12), 0.0f);

    PublishRival(-1, true);
    Fight();
    const float plain = FirstBlowOf(TheHero());
    EXPECT_GT(plain, 0.0f) << "the player's machete strikes";

    PublishRival(3, true);
    Fight();
    EXPECT_NEAR(FirstBlowOf(TheHero()), plain * (1.0f + MeleeBonusAt(12)), 0.001f) << "the player's twelve levels";
}

}
}

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/actions/ProtectionActions.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattlePVPUI.h"
#include "battle/runtime/hud/BattleScoreCounterUI.h"
#include "engine/object/Log.h"
#include "meta/campaign/bridge/BattleHandler.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <string>

// The fights between players: the arena and the clan war. Every hero on the field, the player's own included, is set
// up from its owner's published hero with the same flags, so that both sides fight by the same rules.

namespace game {

void BattleHandler::ApplyPublicHeroes(Battle& battle) {
    const PublicHeroFlags flags = GetPublicHeroFlags(battle);
    ShowPvpScores(battle);
    for (const Ref<Hero>& hero : battle.Heroes) {
        const std::string playerId = GetHeroPlayerId(battle, *hero);
        hero->PlayerId = playerId;
        const Ref<PublicPlayerInfo> card = Profile()->Server().Players().GetShortPlayerInfo(playerId);
        battle.HeroNames[hero] = card ? card->Name : std::string{};
        ApplyPublicHero(battle, *hero, playerId, flags);
    }
    ApplyPublicHeroesHandicap(battle);
}

/// The arena's flags; a clan-war fight of one hero takes its pets rule from the war. The evolve bonuses count only
/// when the opponent's published hero tells its evolve level.
BattleHandler::PublicHeroFlags BattleHandler::GetPublicHeroFlags(const Battle& battle) {
    PvpComponent& pvp = Profile()->Pvp();
    PublicHeroFlags flags;
    if (const Ref<PvpConfig>& config = pvp.Config()) {
        flags = {.Traits = config->ApplyTraits, .Evolve = config->ApplyEvolve, .Pets = config->ApplyPets};
    }
    const Ref<ClanWarConfig>& war = Profile()->ClanWar().Config();
    if (battle.Type() == BattleType::ClanWar && battle.Heroes.size() == 1 && war) {
        flags.Pets = war->ApplyPets;
    }
    if (pvp.Opponent() && !pvp.Opponent()->Id.empty()) {
        const Ref<PublicHeroInfo> opponent = Profile()->Server().Heroes().GetHeroInfo(pvp.Opponent()->Id);
        flags.Evolve = flags.Evolve && opponent->Evolve != -1;
    }
    return flags;
}

std::string BattleHandler::GetHeroPlayerId(const Battle& battle, const Hero& hero) {
    const bool own = battle.Hero.Get() == &hero;
    if (battle.Type() == BattleType::ClanWar) {
        const ClanWarComponent& war = Profile()->ClanWar();
        return own ? war.SelectedPlayer() : war.OpponentId();
    }
    if (own) {
        return Profile()->PlayfabId();
    }
    const PvpComponent& pvp = Profile()->Pvp();
    return pvp.Opponent() ? pvp.Opponent()->Id : std::string{};
}

/// A published hero that has not arrived yet has no levels: the hero then fights as the player's own.
void BattleHandler::ApplyPublicHero(Battle& battle, Hero& hero, const std::string& playerId,
                                    const PublicHeroFlags& flags) {
    HeroRequests& heroes = Profile()->Server().Heroes();
    if (heroes.GetHeroInfo(playerId)->ApplyToHero(hero, flags.Traits, flags.Evolve, flags.Pets)) {
        return;
    }
    Log::Error("Copy from player");
    heroes.GetHeroInfo(Profile()->PlayfabId())->ApplyToHero(hero, flags.Traits, flags.Evolve, flags.Pets);
}

/// The arena weighs the player against the opponent; the clan war against the attacked player, when it has a card.
void BattleHandler::ApplyPublicHeroesHandicap(Battle& battle) {
    PvpComponent& pvp = Profile()->Pvp();
    if (battle.Type() == BattleType::Pvp) {
        const PvpComponent::PowerHandicap handicap = pvp.GetPowerHandicap();
        ApplyPowerHandicap(battle, handicap.DamageMultiplierToMe, handicap.DamageMultiplierToOpponent);
        return;
    }
    const std::string& opponentId = Profile()->ClanWar().OpponentId();
    if (battle.Heroes.size() < 2 || opponentId.empty()) {
        return;
    }
    const Ref<PublicPlayerInfo> card = Profile()->Server().Players().GetShortPlayerInfo(opponentId);
    if (!card) {
        return;
    }
    const PvpComponent::PowerHandicap handicap = pvp.GetPowerHandicap(static_cast<float>(card->Statistics.Power));
    ApplyPowerHandicap(battle, handicap.DamageMultiplierToMe, handicap.DamageMultiplierToOpponent);
}

/// Each side's handicap adds to the damage its hero takes.
void BattleHandler::ApplyPowerHandicap(Battle& battle, float toMe, float toOpponent) {
    const Ref<UnitActions::AddDamageMultipayer> mine = New<UnitActions::AddDamageMultipayer>();
    mine->Value = toMe;
    const Ref<UnitActions::AddDamageMultipayer> theirs = New<UnitActions::AddDamageMultipayer>();
    theirs->Value = toOpponent;
    for (const Ref<Hero>& hero : battle.Heroes) {
        const Ref<UnitActions::AddDamageMultipayer>& handicap = hero == battle.Hero ? mine : theirs;
        handicap->Apply(*hero, UnitActionContext{.Owner = Handle<Unit>(hero.Get())});
    }
}

void BattleHandler::ShowPvpScores(Battle& battle) {
    const Ref<PvpConfig>& config = Profile()->Pvp().Config();
    if (!config) {
        return;
    }
    const std::vector<Ref<DropItemConfig>> collected = config->DropForCollect;
    const auto score = [collected](Hero& hero) { return hero.BattleStats->GetDropCollectedCount(collected); };
    const auto scoreText = [score](Hero& hero) { return std::to_string(score(hero)); };
    if (config->ScoreIcon && battle.Hero) {
        const Handle<Hero> own = battle.Hero;
        BattleScoreCounterUI::Set(config->ScoreIcon,
                                  [own, scoreText] { return own ? scoreText(*own) : std::string{}; });
    }
    BattlePVPUI::Init(score, scoreText);
}

}

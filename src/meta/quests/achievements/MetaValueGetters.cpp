#include "meta/quests/achievements/MetaValueGetters.h"

#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/GemsReward.h"

namespace game {

DESCRIBE(ValueGetters::ByLevelConditional, IValueGetter) {
    FIELD(Level);
    FIELD(LessEq);
    FIELD(Greater);
}
DESCRIBE(CurrentLevel, IFloatValue) {}
DESCRIBE(HeroActions::AddGems, IUnitAction) {
    FIELD(Amount);
    FIELD(Source);
}

namespace {

int MainLevel() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->MainChain().Level() : 0;
}

}

float ValueGetters::ByLevelConditional::Get() {
    return MainLevel() > Level ? Greater : LessEq;
}

float CurrentLevel::Get() {
    return Game::Inited() ? static_cast<float>(MainLevel()) : 0.0f;
}

void HeroActions::AddGems::Apply(Hero& hero, const UnitActionContext&) {
    const int amount = static_cast<int>(Amount->Get());
    hero.BattleStats->AddReward(New<GemsReward>(amount));
}

}

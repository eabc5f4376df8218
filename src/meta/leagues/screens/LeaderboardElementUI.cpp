/*
 * Fills one leaderboard row from an entry and keeps that entry for later taps and updates. Init
 * draws the player card that came with the entry and asks the server for a newer one, whose
 * arrival redraws the name, clan and avatar alone. The static helpers for opening a card and for
 * plain text also serve LeaderboardHeroUI.
 */
#include "meta/leagues/screens/LeaderboardElementUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/menu/RewardsTooltip.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(LeaderboardElementUI, BehaviourWithPlayerProfile) {
    FIELD(Avatar);
    FIELD(Name);
    FIELD(Clan);
    FIELD(Score);
    FIELD(Place);
    FIELD(Medal);
    FIELD(Reward).Optional();
    FIELD(Token).Optional();
    FIELD(RewardTooltip).Optional();
    FIELD(MePanel).Optional();
    FIELD(MedalSprites).Optional();
    FIELD(RewardSprites).Optional();
    METHOD(ShowInfo);
}

void LeaderboardElementUI::Init(const LeaderboardRequests::LeaderboardEntry& entry, ScoreText scoreText,
                                Ref<engine::Sprite> tokenIcon) {
    // The entry is stored first because the helpers below read it instead of taking it as a
    // parameter.
    Entry = entry;
    RefreshIdentity();
    RefreshCardInBackground();
    ShowScore(scoreText, tokenIcon);
    ShowPlace();
    ShowReward();
    if (MePanel) {
        MePanel->SetActive(Entry.IsPlayer());
    }
}

void LeaderboardElementUI::RefreshIdentity() {
    const Ref<PublicPlayerInfo>& card = Entry.Info;
    // Labels are set even without a card, to empty text, so a recycled row does not keep its
    // former player's name or clan.
    ShowPlain(Name, card ? card->Name : std::string());
    const std::string clan = card ? card->Clan.Name : std::string();
    ShowPlain(Clan, clan);
    // Without a clan the name takes the row's middle.
    Clan->GetSceneObject().SetActive(!clan.empty());
    Avatar->SetIcon(card ? card->Avatar : -1);
}

void LeaderboardElementUI::RefreshCardInBackground() {
    if (!Entry.Info || !HasProfile()) {
        return;
    }
    const std::string id = Entry.Info->PlayfabId;
    Profile().Server().Players().UpdateShortPlayerInfo(
        id, [row = Handle<LeaderboardElementUI>(this), id](const Ref<PublicPlayerInfo>& card) {
            // The row may be gone or reused when the answer comes. If it asked for player A and
            // was then given player B, the ids differ and A's card is dropped.
            if (!row || !card || !row->Entry.Info || row->Entry.Info->PlayfabId != id) {
                return;
            }
            row->Entry.Info = card;
            row->RefreshIdentity();
        });
}

void LeaderboardElementUI::ShowScore(const ScoreText& scoreText, const Ref<engine::Sprite>& tokenIcon) {
    // Calling an empty std::function throws, so the formatter is tested before use.
    ShowPlain(Score, scoreText ? scoreText(Entry.Score) : engine::Format("{0}", Entry.Score));
    if (!Token) {
        return;
    }
    Token->GetSceneObject().SetActive(static_cast<bool>(tokenIcon));
    if (tokenIcon) {
        Token->SetSprite(tokenIcon);
    }
}

void LeaderboardElementUI::ShowPlace() {
    // Places count from 0: with three sprites, places 0 to 2 show a medal and place 3 shows the
    // number 4. A null sprite also falls back to the number. The bounds are tested before the
    // element is read.
    const bool hasMedal = Entry.Place >= 0 && Entry.Place < static_cast<int>(MedalSprites.size()) &&
                          MedalSprites[static_cast<std::size_t>(Entry.Place)];
    Medal->GetSceneObject().SetActive(hasMedal);
    Place->GetSceneObject().SetActive(!hasMedal);
    if (hasMedal) {
        Medal->SetSprite(MedalSprites[static_cast<std::size_t>(Entry.Place)]);
    } else {
        ShowPlain(Place, engine::Format("{0}", Entry.Place + 1));
    }
}

void LeaderboardElementUI::ShowReward() {
    const bool hasRewards = !Entry.Rewards.empty();
    if (Reward) {
        Reward->GetSceneObject().SetActive(hasRewards);
        // An empty sprite list would make the last index -1, an upper limit below the lower one,
        // which std::clamp does not allow. With four sprites, place 9 uses index 3.
        if (hasRewards && !RewardSprites.empty()) {
            const int last = static_cast<int>(RewardSprites.size()) - 1;
            Reward->SetSprite(RewardSprites[static_cast<std::size_t>(std::clamp(Entry.Place, 0, last))]);
        }
    }
    if (RewardTooltip) {
        RewardTooltip->GetSceneObject().SetActive(hasRewards);
        // The tooltip is given an empty list too, so a reused row drops the rewards of its former
        // entry.
        RewardTooltip->SetTo(hasRewards ? Entry.Rewards : std::vector<Ref<IReward>>());
    }
}

void LeaderboardElementUI::ShowInfo() {
    ShowEntryCard(Entry);
}

void LeaderboardElementUI::ShowEntryCard(const LeaderboardRequests::LeaderboardEntry& entry) {
    if (!entry.Info) {
        return;
    }
    if (const Handle<PlayerInfoUI> card = UI::ShowPopup(UI::Config().UI.PlayerInfo)) {
        card->Init(entry.Info, "Leaderboard");
    }
}

void LeaderboardElementUI::ShowPlain(const Handle<Text>& label, const std::string& text) {
    if (!label) {
        return;
    }
    label->SetMarkup(false);
    label->SetText(text);
}

}

/*
 * Decides whether the clan war can be entered, shows that on the shelter button and carries out
 * the entry. Refresh redraws the button every second from the profile, while Open holds the checks
 * and the sync, shared by the button and the calendar. Open is static and works without a button;
 * whatever the button must redraw reaches it through the two callbacks. The state is checked
 * before the sync and again after it, as the answer can change it.
 */
#include "meta/clans/war/ClanWarButtonInShelter.h"

#include "engine/reflect/Describe.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ClanWarButtonInShelter, Component) {
    FIELD(Button);
    FIELD(ButtonSkinEnabled).Optional();
    FIELD(ButtonSkinDisabled).Optional();
    FIELD(Text);
    FIELD(Notification).Optional();
    METHOD(Refresh);
    METHOD(ShowClanWar);
}

DESCRIBE(CalendarOpenClanWar, ICalendarOpen) {}

namespace {

constexpr const char* SeasonEndMessage = "clan_war.season_end_message";

// Null without a profile, which the static callers have to test.
ClanWarComponent* War() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->ClanWar() : nullptr;
}

// A missing feature setting means no gate, so it counts as unlocked.
bool FeatureUnlocked(const Ref<FeatureConfig>& feature) {
    return !feature || feature->IsUnlocked();
}

}

bool ClanWarButtonInShelter::ClanWarAvailable() {
    const ClanWarComponent* war = War();
    return war && war->Config() && FeatureUnlocked(war->Config()->Feature) && !war->IsSeasonBeforeShardStart();
}

void ClanWarButtonInShelter::Open(std::function<void()> onSynced, std::function<void()> onSeasonEnded) {
    ClanWarComponent* war = War();
    if (!war || !war->Config()) {
        return;
    }
    if (!ClanWarAvailable()) {
        const bool early = war->IsSeasonBeforeShardStart();
        // The feature's own text is used only when the feature is what blocks; an early season, or
        // no feature to ask, gives the season message.
        UI::ShowGlobalMessage(early || !war->Config()->Feature ? Localized(SeasonEndMessage)
                                                               : war->Config()->Feature->LockedDescription());
        return;
    }
    const Ref<FeatureConfig>& start = war->Config()->FeatureStart;
    // This second gate holds back only players without an active war; one already running can be
    // entered even while the feature is locked. A null start counts as unlocked, so it is not
    // dereferenced below.
    if (!war->IsActive() && !FeatureUnlocked(start)) {
        UI::ShowGlobalMessage(start->LockedDescription());
        return;
    }
    war->Sync([onSynced, onSeasonEnded](bool success) {
        // Runs before the result is looked at, so the button is redrawn after a failed sync too.
        if (onSynced) {
            onSynced();
        }
        if (!success) {
            UI::ShowGlobalMessage("socket_network.connection.error");
            return;
        }
        // Fetched again instead of captured, because the profile may have changed or gone while
        // the sync was under way.
        ClanWarComponent* synced = War();
        if (!synced) {
            return;
        }
        if (synced->IsSeasonBeforeShardStart()) {
            UI::ShowGlobalMessage(Localized(SeasonEndMessage));
            return;
        }
        if (synced->IsActive()) {
            Game::StartClanWar();
            return;
        }
        // Reached only after a successful sync that shows no active war, not after a connection
        // error.
        if (onSeasonEnded) {
            onSeasonEnded();
        }
        UI::ShowGlobalMessage(Localized(SeasonEndMessage));
    });
}

void ClanWarButtonInShelter::WhenCreated() {
    Refresh();
    CallRepeating(1.0f, 1.0f, &ClanWarButtonInShelter::RepeatRefresh);
}

void ClanWarButtonInShelter::Refresh() {
    const ClanWarComponent& war = Profile().ClanWar();
    const bool available = ClanWarAvailable();
    // With a start at 1000 and the clock at 940 the button counts down from 60 in its disabled
    // skin; from 1000 on the difference is below 1 and the war's name takes over.
    const int untilStart = war.Season().StartTime - TimeComponent::TimestampWithUtcOffset();
    bool enabled = false;
    bool badge = false;
    if (available && untilStart >= 1) {
        Text->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(untilStart));
    } else {
        Text->SetText(Localized("clan_war.shelter_button"));
        enabled = available;
        badge = available && war.RemainTime() >= 1 && war.NeedShowNotification();
    }
    // The skin only changes the look here: ShowClanWar does not test it, so a tap on a disabled
    // button still reaches Open, which tells the reason.
    Button->SetSkin(enabled ? ButtonSkinEnabled : ButtonSkinDisabled);
    if (Notification) {
        Notification->SetActive(badge);
    }
}

void ClanWarButtonInShelter::ShowClanWar() {
    // The sync may answer after the shelter is closed, so both callbacks test the handle before
    // touching the button.
    const Handle<ClanWarButtonInShelter> self(this);
    Open(
        [self] {
            if (self) {
                self->Refresh();
            }
        },
        [self] {
            if (self) {
                self->ShowDisabledSkin();
            }
        });
}

void ClanWarButtonInShelter::ShowDisabledSkin() {
    Button->SetSkin(ButtonSkinDisabled);
}

void CalendarOpenClanWar::Open() {
    // Both callbacks may be empty, as Open tests each before calling it.
    ClanWarButtonInShelter::Open({}, {});
}

}

#include "meta/menu/PopupShowConditions.h"

#include "core/services/TimeController.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/storage/Preferences.h"
#include "meta/menu/MainChainLevels.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"

#include <algorithm>
#include <random>

namespace game {

DESCRIBE(PopupShowConditions::ShowByDays, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(Key);
    FIELD(Days);
}

DESCRIBE(PopupShowConditions::List, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(Conditions);
}

DESCRIBE(PopupShowConditions::Any, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(Conditions);
}

DESCRIBE(PopupShowConditions::RateUs, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(Levels);
}

}

namespace game::PopupShowConditions {

namespace {

/// The profile preference that is set once the player was asked for a rating.
constexpr const char* RateUsKey = "RateUs";

/// The keys' own source, seeded by the device: a rule loaded in the middle of a run must not shift the draws of
/// the global source, which a seeded battle repeats.
std::mt19937& KeySource() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

}

std::string ShowByDays::UniqueKey() const {
    return "ShowByDays_" + Key;
}

bool ShowByDays::UpdateShowStatus() {
    const int today = TimeController::Instance().DayOfYear();
    const int shownOn = Preferences::GetInt(UniqueKey(), today - Days);
    if (today - shownOn < Days) {
        return false;
    }
    Preferences::SetInt(UniqueKey(), today);
    return true;
}

void ShowByDays::FixKey() {
    Key = NewGuid();
}

/// Random hexadecimal digits in the 8-4-4-4-12 form.
std::string ShowByDays::NewGuid() {
    std::uniform_int_distribution<int> hexDigit(0, 15);
    std::string guid;
    for (const int length : {8, 4, 4, 4, 12}) {
        if (!guid.empty()) {
            guid += '-';
        }
        for (int digit = 0; digit < length; ++digit) {
            guid += "0123456789abcdef"[hexDigit(KeySource())];
        }
    }
    return guid;
}

bool List::UpdateShowStatus() {
    return std::ranges::all_of(Conditions,
                               [](const Ref<ICanShow>& condition) { return condition->UpdateShowStatus(); });
}

bool Any::UpdateShowStatus() {
    return std::ranges::any_of(Conditions,
                               [](const Ref<ICanShow>& condition) { return condition->UpdateShowStatus(); });
}

bool RateUs::UpdateShowStatus() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || profile->Prefs().GetInt(RateUsKey, 0) != 0) {
        return false;
    }
    // TODO(campaign): a player who has lost a level of the main chain is never asked.
    const int completed = MainChainLevels::Level() - 1;
    return std::ranges::find(Levels, completed) != Levels.end();
}

}

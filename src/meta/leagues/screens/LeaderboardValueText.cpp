/*
 * Builds the function that turns a score into text; it captures its own copy of the key, so it may
 * outlive the caller's string.
 */
#include "meta/leagues/screens/LeaderboardValueText.h"

#include "core/extensions/StringExtensions.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

LeaderboardElementUI::ScoreText LeaderboardValueToSting(const std::string& scoreLocalization) {
    return [scoreLocalization](int score) {
        if (scoreLocalization.empty()) {
            return StringExtensions::ToCurrenyString(score);
        }
        return Localized(scoreLocalization, score);
    };
}

}

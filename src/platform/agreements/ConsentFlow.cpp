/*
 * Answers from stored preferences, calling back before Request returns. An unset region gives
 * false, while DoNotSell and HasConsent stay empty.
 */
#include "platform/agreements/ConsentFlow.h"

#include "engine/storage/Preferences.h"

namespace game::ConsentFlow {

void Request(const std::function<void(const Answer&)>& onAnswer) {
    Answer answer;
    answer.Country = engine::Preferences::GetString(DeviceCountryKey, "");
    answer.IsGdpr = engine::Preferences::GetInt(GdprRegionKey, 0) == 1;
    onAnswer(answer);
}

}

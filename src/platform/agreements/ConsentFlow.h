#pragma once

#include <functional>
#include <optional>
#include <string>

/// The device's consent flow: where the player is and what they agreed to share. On this machine the answer comes at
/// once from the device's settings: the country is the preference DeviceCountryKey, and nobody is in the GDPR region
/// unless the preference GdprRegionKey says so.
namespace game::ConsentFlow {

struct Answer {
    std::optional<bool> IsGdpr;
    std::optional<bool> DoNotSell;
    std::optional<bool> HasConsent;
    std::string Country;  ///< Two letters; empty when unknown.
};

constexpr const char* DeviceCountryKey = "Device_Country";
constexpr const char* GdprRegionKey = "Device_GdprRegion";

void Request(const std::function<void(const Answer&)>& onAnswer);

}

/*
 * Builds a support letter as a mailto address and hands it to the system to open. Current gathers
 * the facts once, and Subject, Body and Address work from those facts alone, so the same facts
 * give the same letter in a given language. Escaping happens only in Address, after the texts are
 * complete.
 */
#include "meta/menu/settings/SupportMail.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/SaveRequests.h"
#include "meta/server_client/ServerRegistry.h"
#include "platform/browser/Browser.h"
#include "platform/credentials/CredentialStore.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

namespace {

// The characters that RFC 3986 lets stand unescaped in any part of an address.
bool IsUnreserved(unsigned char character) {
    if (character >= 'A' && character <= 'Z') {
        return true;
    }
    if (character >= 'a' && character <= 'z') {
        return true;
    }
    if (character >= '0' && character <= '9') {
        return true;
    }
    return character == '-' || character == '.' || character == '_' || character == '~';
}

std::string ActiveRegionName() {
    const std::optional<ServerRegistry::RegionalProxy> proxy = ServerRegistry::ActiveRegionalProxy();
    if (!proxy) {
        return {};
    }
    return proxy->Name;
}

}

SupportMail::Facts SupportMail::Current(const PlayerProfile& profile, const std::string& version) {
    Facts facts;
    facts.PlayerId = profile.PlayfabId();
    facts.RealSpend = profile.Purchases().RealSpend();
    facts.DeviceId = CredentialStore::DeviceId();
    facts.Version = version;
    facts.ServerName = ServerRegistry::ActiveServer().Name;
    facts.RegionName = ActiveRegionName();
    facts.SupportEmail = ServerConnectionConfig::Instance().SupportEmail;
    return facts;
}

std::string SupportMail::Subject(const Facts& facts) {
    std::string subject = Localized("Support_Subject", facts.PlayerId);
    // The mark starts at a whole 1.0: a spend of 0.99 leaves the subject plain, 1.0 puts "!" in
    // front.
    if (facts.RealSpend >= 1.0) {
        subject.insert(0, "!");
    }
    return subject;
}

std::string SupportMail::Body(const Facts& facts) {
    std::string body = Localized("Support_Hello");
    body += "\n\n\n-----------\n";
    body += Localized("Support_Player_Info", facts.PlayerId, facts.DeviceId, facts.Version);
    body += "\nServer: ";
    body += facts.ServerName;
    // The region line is left out when no proxy is active, while the server line is written even
    // with an empty name.
    if (!facts.RegionName.empty()) {
        body += "\nRegion: ";
        body += facts.RegionName;
    }
    return body;
}

std::string SupportMail::Address(const Facts& facts) {
    const std::string subject = EscapeComponent(Subject(facts));
    const std::string body = EscapeComponent(Body(facts));
    return engine::Format("mailto:{0}?subject={1}&body={2}", facts.SupportEmail, subject, body);
}

// Works byte by byte, so a UTF-8 character becomes several escapes: a space gives %20, a line
// break %0A, and "é" (bytes C3 A9) gives %C3%A9.
std::string SupportMail::EscapeComponent(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char signedCharacter : text) {
        // Where char is signed, byte C3 would be -61 and its shift a negative index into digits;
        // as unsigned it gives 12 and 3, hence "C3".
        const auto character = static_cast<unsigned char>(signedCharacter);
        if (IsUnreserved(character)) {
            escaped += signedCharacter;
            continue;
        }
        escaped += '%';
        escaped += digits[character >> 4];
        escaped += digits[character & 0x0F];
    }
    return escaped;
}

bool SupportMail::Send(PlayerProfile& profile, const std::string& version) {
    const Facts facts = Current(profile, version);
    // The snapshot is requested before the mail program opens, since the game may go to the
    // background at that point.
    SaveRequests::MakeProfileSnapshot(profile);
    // The body names the device, by which accounts are found: only the recipient goes to the log.
    engine::Log::Info("[GameSettings] Support mail to " + facts.SupportEmail);
    return Browser::OpenUrl(Address(facts));
}

}

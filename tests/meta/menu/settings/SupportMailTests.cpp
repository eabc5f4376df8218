/*
 * Checks the support mail from its facts to the finished mailto address, and which addresses the
 * browser agrees to open. Sample supplies a filled set of facts, and a test changes the one field
 * it is about. Subject and Body build plain text, Address escapes both into one line, and Decode
 * reverses that so the result can be compared with the plain text.
 */
#include "meta/menu/settings/SupportMail.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "platform/browser/Browser.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {

namespace {

class SupportMailTest : public EngineTest {
protected:
    SupportMailTest() { Localization::LoadAtOnce(); }

    // RealSpend and RegionName keep their defaults here; the tests that depend on them set them.
    static SupportMail::Facts Sample() {
        SupportMail::Facts facts;
        facts.PlayerId = "P-1";
        facts.DeviceId = "device-7";
        facts.Version = "1.2 abc";
        facts.ServerName = "Production";
        facts.SupportEmail = "help@example.org";
        return facts;
    }

    /// Undoes the percent-encoding of one field.
    static std::string Decode(std::string_view text) {
        std::string decoded;
        for (size_t i = 0; i < text.size(); ++i) {
            // An escape needs two characters after the sign, so a cut-off one such as "%2" is
            // copied as it stands. Each escape yields one byte, and a character of several bytes
            // is joined again by appending them in order.
            if (text[i] == '%' && i + 2 < text.size()) {
                decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                decoded += text[i];
            }
        }
        return decoded;
    }
};

}

TEST_F(SupportMailTest, OnlyAPayerOfAtLeastOneDollarGetsTheMark) {
    // The limit is inclusive: 0.99 leaves the subject unmarked and 1.0 marks it.
    const std::vector<std::pair<double, bool>> cases = {{0.0, false}, {0.99, false}, {1.0, true}, {25.0, true}};
    for (const auto& [spend, marked] : cases) {
        SupportMail::Facts facts = Sample();
        facts.RealSpend = spend;
        const std::string subject = SupportMail::Subject(facts);
        EXPECT_EQ(subject.starts_with("!"), marked) << spend;
        EXPECT_NE(subject.find("P-1"), std::string::npos);
    }
}

TEST_F(SupportMailTest, ThePlayersOwnSpendMarksTheSubject) {
    // The spend is read from the saved purchases record: 3 is above the limit of one, while the
    // empty record further down leaves the subject unmarked.
    const Json record = Json::Parse(R"({ "Purchases": { "RealSpend": 3 } })");
    const Ref<PlayerProfile> payer = New<PlayerProfile>("P-2", ProfileModel::FromJson(record), ProfileConfigs{});
    EXPECT_TRUE(SupportMail::Subject(SupportMail::Current(*payer, "1.0")).starts_with("!"));
    const Ref<PlayerProfile> player = New<PlayerProfile>("P-3", New<ProfileModel>(), ProfileConfigs{});
    EXPECT_FALSE(SupportMail::Subject(SupportMail::Current(*player, "1.0")).starts_with("!"));
}

TEST_F(SupportMailTest, TheBodyNamesTheServerAndTheRegionOnlyWhenOneIsInUse) {
    SupportMail::Facts facts = Sample();
    std::string body = SupportMail::Body(facts);
    EXPECT_NE(body.find("\n\n\n-----------\n"), std::string::npos);
    EXPECT_NE(body.find("device-7"), std::string::npos);
    EXPECT_NE(body.find("1.2 abc"), std::string::npos);
    // With no region set the server line must be the very end of the body, without an empty region
    // line after it.
    EXPECT_TRUE(body.ends_with("\nServer: Production"));

    facts.RegionName = "EU";
    body = SupportMail::Body(facts);
    EXPECT_TRUE(body.ends_with("\nServer: Production\nRegion: EU"));
}

TEST_F(SupportMailTest, ANameCannotEndItsFieldOrAddOne) {
    SupportMail::Facts facts = Sample();
    // The id carries the characters that separate the parts of a mailto address, so unescaped it
    // would add recipients or cut the mail short.
    facts.PlayerId = "x&cc=evil@example.org?bcc=a#frag";
    const std::string address = SupportMail::Address(facts);

    EXPECT_TRUE(address.starts_with("mailto:help@example.org?subject="));
    // One question mark opens the fields and one ampersand separates subject from body; a higher
    // count would mean that the id got through unescaped.
    EXPECT_EQ(std::count(address.begin(), address.end(), '?'), 1);
    EXPECT_EQ(std::count(address.begin(), address.end(), '&'), 1);
    EXPECT_EQ(address.find('#'), std::string::npos);
    EXPECT_EQ(address.find('\n'), std::string::npos);

    // The offsets 8 and 6 are the lengths of "subject=" and "&body=", so each slice starts at the
    // first character of its value.
    const size_t subjectStart = address.find("subject=") + 8;
    const size_t bodyStart = address.find("&body=");
    const std::string subject = Decode(std::string_view(address).substr(subjectStart, bodyStart - subjectStart));
    EXPECT_EQ(subject, SupportMail::Subject(facts));
    EXPECT_EQ(Decode(std::string_view(address).substr(bodyStart + 6)), SupportMail::Body(facts));
}

TEST_F(SupportMailTest, EscapingKeepsOnlyTheUnreservedCharacters) {
    EXPECT_EQ(SupportMail::EscapeComponent("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(SupportMail::EscapeComponent("a b&c?d#e/f"), "a%20b%26c%3Fd%23e%2Ff");
    // Escaping works on UTF-8 bytes, so this one letter becomes two escapes.
    EXPECT_EQ(SupportMail::EscapeComponent("Ж"), "%D0%96");
}

TEST_F(SupportMailTest, TheBrowserRefusesWhatIsNotWebOrMail) {
    // Other schemes and text without a scheme are both refused, and the refusal is reported
    // through the return value.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "-help", "", "ftp://host"}) {
        EXPECT_FALSE(Browser::OpenUrl(address)) << address;
    }
}

}

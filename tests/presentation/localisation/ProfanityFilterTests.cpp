/*
 * Tests the name check as a player meets it, through the message shown on refusal, and then the
 * word matching alone with a tiny filter parsed from JSON. The first test relies on order: the
 * refusals made before the filter is loaded must precede LoadAsync.
 */
#include "engine/ui/Label.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/ProfanityFilterConfig.h"
#include "presentation/widgets/SystemMessageUI.h"
#include "support/EngineTest.h"

namespace game {

using ProfanityFilterTest = EngineTest;

// The message box is read only after a refusal, as it is the refusal that puts the reason there.
static std::string RefusalOf(const std::string& name) {
    return ProfanityFilterConfig::Validate(name) ? "" : SystemMessageUI::CurrentBox->MessageText->GetText();
}

TEST_F(ProfanityFilterTest, TellsWhyANameIsRefused) {
    Localization::LoadAtOnce();
    // Three letters are refused even before the filter is ready. The alphabet is not the cause,
    // since a longer Cyrillic name passes below.
    EXPECT_EQ(RefusalOf("Яна"), Localized("name_check.error.no_characters"));
    EXPECT_EQ(RefusalOf("Dusty"), Localized("name_check.error.not_ready"));

    ProfanityFilterConfig::LoadAsync();
    RunFrames();
    for (const char* name : {"Dusty", "Марина", "a>b<c"}) {
        EXPECT_EQ(RefusalOf(name), "") << name;
    }
    for (const char* name : {"a<b>c", "Dusty😀", "Dusty☠", "$H1Tty"}) {
        EXPECT_EQ(RefusalOf(name), Localized("name_check.error.profanity")) << name;
    }
}

TEST_F(ProfanityFilterTest, WhiteWordsCountOnlyWholeAndMapsNeverCombine) {
    const auto filter = Assets::Parse<ProfanityFilterConfig>(R"({
        "Symbols": ["#"], "Words": ["rot"], "White": ["carrot"],
        "ReplaceMaps": [{ "Replaces": [{ "Sybmol": "o", "Replaces": ["0"] }] },
                        { "Replaces": [{ "Sybmol": "t", "Replaces": ["7"] }] }] })");
    // "r07" would need both maps at once to become "rot", so it passes, while "r0t" and "ro7" need
    // one each. "carrot #1" passes thanks to its white word, whereas "#" alone condemns "no #1".
    for (const char* clean : {"Carrot", "carrot cake", "a carrot cake", "big carrot", "carrot #1", "r07"}) {
        EXPECT_FALSE(filter->HasProfanityWords(clean)) << clean;
    }
    for (const char* profane : {"ROT", "carrots", "carrot rot", "r0t", "ro7", "no #1"}) {
        EXPECT_TRUE(filter->HasProfanityWords(profane)) << profane;
    }
}

}

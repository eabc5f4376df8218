/*
 * Covers the path from tab-separated text tables to the words on a label: loading a locale,
 * choosing the language, filling placeholders, and refreshing labels and countdowns when the
 * language changes. Tests either load everything at once or leave loading to the first lookup,
 * which works but logs errors. A language is loaded before it is made current wherever no such
 * error is wanted. The last test turns to the tables themselves and to keys used in templates.
 */
#include "engine/format/Locale.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Preferences.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/CountdownText.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/localisation/TextTables.h"
#include "support/EngineTest.h"

namespace game {

namespace {

class LocalizationTest : public EngineTest {
protected:
    // The row holds key, English and Russian. The table spells the line break as a backslash and
    // an n, which lookup turns into a real one; the comment row and the carriage return must leave
    // no trace in the texts.
    LocalizationTest() { AddContent("text/test.tsv", "# A comment\nt.pair\t<b>Al</b> {0}\\n{1:D2}\t{1} и {0}\r\n"); }
};

}

TEST_F(LocalizationTest, LooksUpAndFillsTexts) {
    Localization::LoadAtOnce();
    EXPECT_EQ(Localized("t.pair", "x", 7), "<b>Al</b> x\n07");
    EXPECT_EQ(Localized(""), "");
    EXPECT_EQ(Localized("no.such.key"), "no.such.key");
    EXPECT_EQ(TryLocalized("Plain words."), "Plain words.");

    // One argument cannot fill two placeholders, so the text comes back unfilled, with an error
    // that names the key.
    EXPECT_EQ(Localized("t.pair", 1), "<b>Al</b> {0}\n{1:D2}");
    EXPECT_TRUE(TakeError("t.pair"));

    const auto& keys = Localization::Keys();
    const int index = static_cast<int>(std::ranges::find(keys, "t.pair") - keys.begin());
    // Letters become hyphens while tags and placeholders stay. The D of the format counts as a
    // letter too, so {1:D2} turns into {1:-2}.
    EXPECT_EQ(Localization::Config()->GetCheckerValue(index), "<b>--</b> {0}\n{1:-2}");
}

TEST_F(LocalizationTest, WritesRemainingTime) {
    Localization::LoadAtOnce();
    // Each pair probes a limit: 3600 s is still written in minutes, hours run up to 24h 59m, and
    // 90000 s, which is 25 hours, is the first value in days. Smaller units are cut off, not
    // rounded, so 3601 s gives 1h 00m.
    const std::pair<int, const char*> cases[] = {{-1, "-"},        {59, "00:59"},      {3600, "60:00"},
                                                 {3601, "1h 00m"}, {89999, "24h 59m"}, {90000, "1d 1h"},
                                                 {259200, "3d 0h"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(seconds), text);
    }
}

TEST_F(LocalizationTest, ChoosesTheStoredLanguageOrAnOfferedOneOfTheDevice) {
    using enum SystemLanguage;
    const struct {
        const char* Device;
        std::optional<int> Stored;
        // A stored value outranks the device, and 44 and -3, which match no offered language, lead
        // to English. German is accepted when stored but not taken from the device.
        SystemLanguage Chosen;
    } cases[] = {{"ru", {}, Russian}, {"de", {}, English}, {"ru", 10, English},
                 {"en", 15, German},  {"ru", 44, English}, {"ru", -3, English}};
    for (const auto& [device, stored, chosen] : cases) {
        // The choice made for one case is written to the preferences and would decide the next
        // one.
        Preferences::DeleteAll();
        if (stored) {
            Preferences::SetInt("Language", *stored);
        }
        Locale::SetDevice({.Language = device});
        Localization::LoadAtOnce();
        EXPECT_EQ(Localization::Language(), chosen) << device << ' ' << stored.value_or(0);
        // An unusable stored number is left as it is; only when nothing was stored is the chosen
        // language written.
        EXPECT_EQ(Preferences::GetInt("Language"), stored.value_or(static_cast<int>(chosen)));
    }
}

TEST_F(LocalizationTest, LoadsLateWithAComplaintAndFallsBackToTheDefaultLanguage) {
    EXPECT_EQ(Localized("common.yes"), "Yes");
    EXPECT_TRUE(TakeError("Sync Load LocalizationConfig"));
    EXPECT_TRUE(TakeError("Sync Load Locale English"));
    // Nothing is left to load for the current language, so there is no request to wait for.
    EXPECT_FALSE(Localization::LoadLocaleAsync());

    Localization::SetLanguage(SystemLanguage::German);
    const Ref<LocaleRequest> request = Localization::LoadLocaleAsync();
    RunFrames();
    // Being done does not mean success: the German request finishes without a loaded locale, and
    // lookups then fall back to English with an error.
    EXPECT_TRUE(request->IsDone);
    EXPECT_FALSE(Localization::LocaleLoaded());
    EXPECT_EQ(Localized("common.yes"), "Yes");
    EXPECT_TRUE(TakeError("Sync Load Locale German"));

    Localization::UnloadUnusedLocales();
    // With German current, English counts as unused even though it has just served as the
    // fallback.
    EXPECT_FALSE(Localization::Config()->IsLocaleLoaded(SystemLanguage::English));
}

TEST_F(LocalizationTest, ACountdownIsWrittenAgainWhenItsSecondsOrTheLanguageChange) {
    Localization::LoadAtOnce();
    const auto text = Spawn(R"({ "Text": "" })")->GetComponent<game::Text>();
    CountdownText countdown;
    countdown.Show(*text, 3601);
    EXPECT_EQ(text->GetText(), "1h 00m");
    // This text acts as a marker: it survives a call with the same seconds and is overwritten once
    // the seconds differ.
    text->SetText("written by hand");
    countdown.Show(*text, 3601);
    EXPECT_EQ(text->GetText(), "written by hand");
    countdown.Show(*text, 3599);
    EXPECT_EQ(text->GetText(), "59:59");

    const Ref<LocaleRequest> request = Localization::LoadLocaleAsync(SystemLanguage::Russian);
    RunFrames();
    ASSERT_TRUE(request->IsDone);
    Localization::SetCurrentLanguage(SystemLanguage::Russian);
    countdown.Show(*text, 0);
    EXPECT_EQ(text->GetText(), "Завершено");
    countdown.Show(*text, 3601);
    EXPECT_EQ(text->GetText(), "1 ч 00 мин");
    Localization::SetCurrentLanguage(SystemLanguage::English);
    // The seconds equal those of the previous call, so only the changed language can cause this
    // rewrite.
    countdown.Show(*text, 3601);
    EXPECT_EQ(text->GetText(), "1h 00m");
    // Zero and negative times both show the finished text, unlike the bare conversion, which gives
    // "-" for -1.
    countdown.Show(*text, -5);
    EXPECT_EQ(text->GetText(), "Finished");
}

TEST_F(LocalizationTest, ALabelFollowsItsKeyUntilCodeSetsItsText) {
    Localization::LoadAtOnce();
    const auto label = Spawn(R"({ "Text": "common.yes" })")->GetComponent<game::Text>();
    const auto hidden = Spawn(R"({ "Text": "common.no" })")->GetComponent<game::Text>();
    const auto setByCode = Spawn(R"({ "Text": "common.no" })")->GetComponent<game::Text>();
    setByCode->SetText("42");
    // An inactive label misses the language change and has to catch up when it is activated again.
    hidden->SetActive(false);
    const Ref<LocaleRequest> request = Localization::LoadLocaleAsync(SystemLanguage::Russian);
    RunFrames();
    ASSERT_TRUE(request->IsDone);

    Localization::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(label->GetText(), "Да");
    EXPECT_EQ(setByCode->GetText(), "42");
    hidden->SetActive(true);
    EXPECT_EQ(hidden->GetText(), "Нет");

    label->SetActive(false);
    Localization::SetCurrentLanguage(SystemLanguage::English);
    label->SetActive(true);
    EXPECT_EQ(label->GetText(), "Yes");
    // Setting a text cuts the tie to the key even after the label has followed it through several
    // languages.
    label->SetText("42");
    Localization::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(label->GetText(), "42");
}

TEST_F(LocalizationTest, TheContentCheckFindsFaultyTablesAndUnknownKeys) {
    AddContent("text/z.tsv", "key\tEnglish\tRussian\nz.half\tOnly\nz.args\t{0}\t{1}\ncommon.yes\tAye\tАга\n");
    TextTables::Check();
    EXPECT_TRUE(TakeError("text/z.tsv:2: \"z.half\" has no Russian text"));
    EXPECT_TRUE(TakeError("\"z.args\" has other placeholders"));
    EXPECT_TRUE(TakeError("\"common.yes\" is already given at text/common.tsv"));

    AddContent("templates/Typo.json", R"({ "Text": "common.yess" })");
    Templates::Load("Typo");
    EXPECT_TRUE(TakeError("common.yess"));
}

}

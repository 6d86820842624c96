/*
 * Covers how a language is chosen: from a locale tag, from a name given as a flag, or from the
 * environment. An unrecognized tag or name yields no value, and deviceLanguage() turns that into
 * the next choice, ending with English.
 */
#include "platform/language.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

TEST(Language, LocaleTagsInTheirUsualSpellings) {
    struct Case {
        const char* tag;
        std::optional<Language> language;
    };
    // Case, encoding and modifier do not matter. For Chinese the script or region decides, and a
    // script beats a region, so zh-Hans-HK is simplified although zh-HK is traditional; zh alone
    // stays undecided. Tags are not matched by prefix, hence zhx gives nothing.
    const Case cases[] = {
        {"en_US.UTF-8", Language::English},
        {"fr", Language::French},
        {"de-AT", Language::German},
        {"it_IT@euro", Language::Italian},
        {"ja_JP.eucJP", Language::Japanese},
        {"ko-KR", Language::Korean},
        {"pt_BR", Language::Portuguese},
        {"RU_ru", Language::Russian},
        {"es-419", Language::Spanish},
        {"zh_CN.UTF-8", Language::ChineseSimplified},
        {"zh", std::nullopt},
        {"zh_SG", Language::ChineseSimplified},
        {"zh-Hans-HK", Language::ChineseSimplified},
        {"zh_TW", Language::ChineseTraditional},
        {"zh-HK", Language::ChineseTraditional},
        {"zh_MO", Language::ChineseTraditional},
        {"zh-Hant", Language::ChineseTraditional},
        {"nl_NL", std::nullopt},
        {"C", std::nullopt},
        {"", std::nullopt},
        {"zhx", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageFromLocale(c.tag), c.language) << c.tag;
}

TEST(Language, NamesRoundTripIgnoringCase) {
    // The casts rely on values running from 0 without gaps; a language placed after
    // ChineseTraditional would not be visited.
    for (int i = 0; i <= int(Language::ChineseTraditional); ++i) {
        const auto language = Language(i);
        EXPECT_EQ(languageFromName(languageName(language)), language);
    }
    EXPECT_EQ(languageFromName("chinesesimplified"), Language::ChineseSimplified);
    EXPECT_FALSE(languageFromName("Klingon"));
}

TEST(Language, TheFlagWinsAndUnknownSystemsGetEnglish) {
    ::unsetenv("LANGUAGE");
    ::setenv("LANG", "nl_NL.UTF-8", 1);
    // The environment belongs to the whole process, so each expectation here depends on the
    // changes made above it.
    EXPECT_EQ(deviceLanguage(), Language::English);
    EXPECT_EQ(deviceLanguage("Korean"), Language::Korean);
    ::setenv("LANGUAGE", "fr_FR", 1);
    EXPECT_EQ(deviceLanguage(), Language::English) << "only the first preferred language counts";
    ::unsetenv("LANGUAGE");
    ::setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(deviceLanguage(), Language::German);
    EXPECT_EQ(deviceLanguage("Klingon"), Language::German) << "an unknown flag falls back to the system";
}

} // namespace
} // namespace platform

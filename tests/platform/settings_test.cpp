/*
 * Tests settings that come from a JSON file and can then be overridden by "key=value" texts.
 * Nested objects are reached by dotted keys such as "server.host". Typed lookups give the caller's
 * fallback when a key is absent or its text does not fit the type. A file that is absent counts as
 * empty settings, while one that cannot be used is an error.
 */
#include "platform/settings.h"

#include "platform/files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {
using testing::TempFolder;

TEST(Settings, FileThenCommandLine) {
    TempFolder folder;
    ASSERT_TRUE(writeFileAtomically(folder / Settings::fileName,
                                    R"({"server": {"host": "https://a.invalid", "retries": 3},
                                        "ads": {"key": "k-123", "enabled": true}, "scale": 1.5, "none": null})")
                    .ok());
    auto settings = Settings::load(folder / Settings::fileName);
    ASSERT_TRUE(settings.ok()) << settings.error();
    EXPECT_EQ(settings->text("server.host"), "https://a.invalid");
    EXPECT_EQ(settings->integer("server.retries", 0), 3);
    EXPECT_TRUE(settings->flag("ads.enabled", false));
    EXPECT_EQ(settings->number("scale", 0), 1.5);
    // A JSON null counts as no entry at all.
    EXPECT_FALSE(settings->has("none"));

    // The text is split at the first equals sign, so "ads.key=k=with=equals" sets ads.key to
    // "k=with=equals". "new" shows that a key need not be in the file.
    ASSERT_TRUE(settings->applyOverrides({"server.host=", "ads.key=k=with=equals", "new=1"}).ok());
    EXPECT_EQ(settings->text("server.host", "fallback"), "") << "an empty override clears the host";
    EXPECT_EQ(settings->text("ads.key"), "k=with=equals");
    EXPECT_FALSE(settings->applyOverrides({"no-equals"}).ok());
}

TEST(Settings, TypedLookupsFallBack) {
    Settings settings;
    settings.set("n", "12x");
    settings.set("f", "maybe");
    // The whole text must be a number; "12x" is not cut down to 12.
    EXPECT_EQ(settings.integer("n", 7), 7);
    EXPECT_EQ(settings.number("n", 0.5), 0.5);
    EXPECT_TRUE(settings.flag("f", true));
    EXPECT_EQ(settings.integer("absent", -1), -1);
    EXPECT_EQ(settings.text("absent"), std::nullopt);
    for (const char* yes : {"true", "1", "yes", "on"}) {
        settings.set("f", yes);
        EXPECT_TRUE(settings.flag("f", false)) << yes;
    }
}

TEST(Settings, MissingFileIsEmptyButABrokenOneIsAnError) {
    TempFolder folder;
    auto empty = Settings::load(folder / "absent.json");
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->all().empty());
    // The first and last are valid JSON but not objects, and the middle one breaks off, so both
    // the syntax and the outer type are checked.
    for (const char* bad : {"[1, 2]", "{\"a\": ", "\"text\""}) {
        ASSERT_TRUE(writeFileAtomically(folder / "bad.json", bad).ok());
        const auto broken = Settings::load(folder / "bad.json");
        ASSERT_FALSE(broken.ok()) << bad;
        // The message has to name the file, so that a user can tell which one to mend.
        EXPECT_NE(broken.error().find("bad.json"), std::string::npos) << broken.error();
    }
}

} // namespace
} // namespace platform

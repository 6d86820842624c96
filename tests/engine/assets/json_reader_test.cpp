/*
 * Checks the JSON reader with tables of input: text it must accept, text it must turn into an
 * error value without throwing, and numbers around the limits of int. Refusals are recognised by a
 * word in the error message, so rewording a message in the reader can break these tests.
 */
#include "engine/assets/json_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// The text opens with a UTF-8 byte-order mark, which has to be skipped, and holds brackets inside
// strings that mustn't count as structure.
TEST(JsonReader, ParsesGoodText) {
    const auto json = parseJson("\xEF\xBB\xBF{\"name\": \"Caf\xC3\xA9 \xF0\x9F\x8E\xB0\", \"odds\": [1, 2.5, "
                                "null], \"[not\": \"{nesting\"}");
    ASSERT_TRUE(json.ok()) << json.error();
    EXPECT_EQ((*json)["name"], "Café 🎰");
    EXPECT_EQ((*json)["odds"][1], 2.5);
}

TEST(JsonReader, RefusesHostileTextWithoutThrowing) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Some cases are wrong in two ways and fix which check speaks first: unclosed brackets are
    // reported as too deep, and a cut UTF-8 sequence as bad encoding, though neither text is
    // complete JSON.
    const Case cases[] = {
        {"deep arrays", std::string(100'000, '[') + std::string(100'000, ']'), "deeper"},
        {"deep objects",
         [] {
             // Two levels would read {"a":{"a":1}}; this builds 100,000 of them.
             std::string s;
             for (int i = 0; i < 100'000; ++i)
                 s += "{\"a\":";
             return s + "1" + std::string(100'000, '}');
         }(),
         "deeper"},
        {"unclosed depth", std::string(100'000, '['), "deeper"},
        {"lone continuation byte", "{\"a\": \"\x80\"}", "UTF-8"},
        {"overlong slash", "{\"a\": \"\xC0\xAF\"}", "UTF-8"},
        {"surrogate", "{\"a\": \"\xED\xA0\x80\"}", "UTF-8"},
        {"past U+10FFFF", "{\"a\": \"\xF4\x90\x80\x80\"}", "UTF-8"},
        {"cut sequence", "{\"a\": \"\xE2\x82", "UTF-8"},
        {"invalid outside strings", "[1, 2]\xFF", "UTF-8"},
        {"truncated", "{\"a\": [1, 2", "parse"},
        {"trailing garbage", "{} {}", "parse"},
        {"empty", "", "parse"},
        {"bad escape", "[\"\\x41\"]", "parse"},
    };
    for (const auto& c : cases) {
        const auto json = parseJson(c.text);
        ASSERT_FALSE(json.ok()) << c.name;
        EXPECT_NE(json.error().find(c.reason), std::string::npos) << c.name << ": " << json.error();
    }
    // Brackets inside strings are not nesting, and the limit itself is allowed.
    EXPECT_TRUE(parseJson("[\"" + std::string(1000, '[') + "\"]", {.maxDepth = 2}).ok());
    EXPECT_TRUE(parseJson("[[1]]", {.maxDepth = 2}).ok());
    EXPECT_FALSE(parseJson("[[[1]]]", {.maxDepth = 2}).ok());
    EXPECT_FALSE(parseJson("[1]", {.maxBytes = 2}).ok());
}

TEST(JsonReader, ReadsIntsOnlyWithinRange) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // Fractions are cut towards zero, so -2.9 gives -2. 4294967297 is 2^32 + 1 and would turn into
    // 1 if it were merely narrowed. The lowest int is written as a subtraction because 2147483648
    // alone doesn't fit an int.
    const Case cases[] = {
        {"7", 7},
        {"-2147483648", -2147483647 - 1},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"4294967297", std::nullopt},
        {"2.9", 2},
        {"-2.9", -2},
        {"1e30", std::nullopt},
        {"-1e300", std::nullopt},
        {"\"5\"", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto json = parseJson(c.text);
        // Even 1e30 is valid JSON; it is intFrom that turns it down.
        ASSERT_TRUE(json.ok()) << c.text;
        EXPECT_EQ(intFrom(*json), c.expected) << c.text;
    }
}

} // namespace
} // namespace engine

// Every label of the lobby's top and bottom bars stays inside its box and clear of the other labels,
// in each of the game's languages and on each screen shape: a long word shrinks, it never runs into
// its neighbour or off the screen.
#include "engine/assets/resources.h"
#include "engine/render/text/font.h"
#include "engine/ui/text.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/screen_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Box {
    float left, bottom, right, top;
    // Whether the two share some height and come closer than `gap` side by side.
    bool near(const Box& o, float gap) const {
        return left < o.right + gap && o.left < right + gap && bottom < o.top && o.bottom < top;
    }
};

// A rectangle in a node's own space, in world space (the node may be scaled, not turned).
Box worldBox(const engine::Node& node, const engine::Rect& r) {
    const engine::Mat4 m = node.localToWorld();
    const engine::Vec4 a = m * engine::Vec4(r.x, r.y, 0, 1), b = m * engine::Vec4(r.xMax(), r.yMax(), 0, 1);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

struct Label {
    std::string path, text;
    Box ink, box;
};

// Lays labels out as they are drawn, with their font and the manifest's fallbacks, and tells where
// their lettering lands, outline included.
class Lettering {
public:
    explicit Lettering(engine::World& world) : resources_(engine::resources(world)) {}

    engine::Rect inkOf(const engine::Text& text) {
        auto style = text.style;
        style.fonts = family(text.font);
        const auto layout = engine::render::layoutText(text.text(), style, text.owner().rect(), 1);
        const float edge = std::max(style.outline.width, style.outerOutline.width) * layout.size /
                           std::max(style.size, 1e-3f);
        const auto& b = layout.bounds;
        return {b.x - edge, b.y - edge, b.width + 2 * edge, b.height + 2 * edge};
    }

    void collect(const engine::Node& node, std::vector<Label>& out) {
        if (!node.activeInHierarchy()) return;
        if (auto text = node.get<engine::Text>(); text && text->enabled() && !text->text().empty())
            out.push_back(
                {node.path(), text->text(), worldBox(node, inkOf(*text)), worldBox(node, node.rect())});
        for (const auto& child : node.children())
            collect(*child, out);
    }

private:
    std::shared_ptr<engine::render::FontFamily> family(const std::string& primary) {
        auto& f = families_[primary];
        if (!f) {
            std::vector<std::string> files{resources_.fontFile(primary).string()};
            for (const auto& fallback : resources_.fallbackFonts())
                files.push_back(resources_.fontFile(fallback).string());
            f = engine::render::FontFamily::load(files);
        }
        return f;
    }

    engine::Resources& resources_;
    std::map<std::string, std::shared_ptr<engine::render::FontFamily>> families_;
};

using Case = std::tuple<const char*, engine::Vec2>;

class LabelFit : public ::testing::TestWithParam<Case> {};

TEST_P(LabelFit, TheLobbyBarsLabelsFitTheirBoxesAndKeepApart) {
    const auto [language, shape] = GetParam();
    auto driver = testsupport::launchAtLobby(shape, language);
    driver->steps(2);
    const Box screen = worldBox(*driver->find("Canvas"), driver->find("Canvas")->rect());
    Lettering lettering(driver->find("Canvas")->world());
    // Two words closer than this read as one ("DAILY BONUS RANKS").
    constexpr float gap = 8;
    constexpr float slack = 0.5f;
    for (const char* bar : {"TopBar", "mainUI/BottomBar"}) {
        auto root = driver->find(bar);
        ASSERT_TRUE(root) << bar;
        std::vector<Label> labels;
        lettering.collect(*root, labels);
        ASSERT_FALSE(labels.empty()) << bar;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Label& a = labels[i];
            EXPECT_TRUE(a.ink.left >= a.box.left - slack && a.ink.right <= a.box.right + slack)
                << a.path << " \"" << a.text << "\" is wider than its box";
            EXPECT_TRUE(a.ink.left >= screen.left && a.ink.right <= screen.right)
                << a.path << " \"" << a.text << "\" leaves the screen";
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(a.ink.near(labels[j].ink, gap))
                    << a.path << " \"" << a.text << "\" runs into " << labels[j].path << " \""
                    << labels[j].text << "\"";
        }
    }
}

constexpr const char* languages[] = {
    "English",    "French",  "German",  "Italian",           "Japanese",          "Korean",
    "Portuguese", "Russian", "Spanish", "ChineseSimplified", "ChineseTraditional"};

INSTANTIATE_TEST_SUITE_P(Languages, LabelFit,
                         ::testing::Combine(::testing::ValuesIn(languages),
                                            ::testing::ValuesIn(testsupport::screenShapes)));

} // namespace

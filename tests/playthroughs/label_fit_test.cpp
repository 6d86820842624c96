// Every label of the lobby's top and bottom bars, of a machine's panel and bars and of the tables' bars
// and baccarat's table stays inside its box, on its button and clear of the other labels, in each of
// the game's languages and on each screen shape: a long word shrinks, it never runs into its
// neighbour or off the screen.
#include "engine/assets/resources.h"
#include "engine/render/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/screen_shapes.h"

#include <freetype/freetype.h>
#include <ft2build.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr float huge = 1e9f;

struct Box {
    float left, bottom, right, top;
    // Whether the two touch, or stand side by side closer than `gap`.
    bool near(const Box& o, float gap) const {
        return left < o.right + gap && o.left < right + gap && bottom < o.top && o.bottom < top;
    }
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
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
    // Where the lettering is drawn, outline included, and where its letters are: outlines of
    // stacked labels may touch, letters may not.
    Box ink, letters, box;
    // The drawn button the label sits on, if any: its lettering stays on the button.
    std::optional<Box> button;
};

std::optional<Box> drawnButtonAround(const engine::Node& node) {
    for (auto at = node.parent(); at; at = at->parent())
        if (auto button = at->get<engine::Button>()) {
            auto graphic = button->targetGraphic.get();
            if (graphic && graphic->color().a > 0) return worldBox(*at, at->rect());
            return std::nullopt;
        }
    return std::nullopt;
}

// Lays labels out as they are drawn, with their font and the manifest's fallbacks, and tells where
// their lettering lands, outline included.
class Lettering {
public:
    explicit Lettering(engine::World& world) : resources_(engine::resources(world)) {}

    // The union of the glyphs' outlines as laid out, grown by the outline's stroke when `stroked`.
    engine::Rect inkOf(const engine::Text& text, bool stroked) {
        auto style = text.style;
        style.fonts = family(text.font);
        const auto layout = engine::render::layoutText(text.text(), style, text.owner().rect(), 1);
        const float outline = std::max({0.f, style.outline.width, style.outerOutline.width});
        float x0 = huge, y0 = huge, x1 = -huge, y1 = -huge;
        for (const auto& g : layout.glyphs) {
            if (g.sprite >= 0) continue;
            auto face = static_cast<FT_Face>(style.fonts->font(g.font).faceAt(g.pixelSize));
            if (FT_Load_Glyph(face, g.glyph, FT_LOAD_NO_BITMAP)) continue;
            const auto& m = face->glyph->metrics;
            if (m.width == 0) continue; // a space
            const float edge = stroked ? outline * g.strokeScale : 0;
            const float left = g.pen.x + float(m.horiBearingX) / 64,
                        top = g.pen.y + float(m.horiBearingY) / 64;
            x0 = std::min(x0, left - edge), x1 = std::max(x1, left + float(m.width) / 64 + edge);
            y0 = std::min(y0, top - float(m.height) / 64 - edge), y1 = std::max(y1, top + edge);
        }
        if (x0 > x1) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }

    void collect(const engine::Node& node, std::vector<Label>& out) {
        if (!node.activeInHierarchy()) return;
        if (auto text = node.get<engine::Text>(); text && text->enabled() && text->color().a > 0) {
            const auto ink = inkOf(*text, true);
            const Box letters = worldBox(node, inkOf(*text, false));
            // A line scrolled out of its mask's window (a ticker's next line) is not drawn.
            if (ink.width > 0 && !maskedOut(node, letters))
                out.push_back({node.path(), text->text(), worldBox(node, ink), letters,
                               worldBox(node, node.rect()), drawnButtonAround(node)});
        }
        for (const auto& child : node.children())
            collect(*child, out);
    }

private:
    static bool maskedOut(const engine::Node& node, const Box& letters) {
        for (auto at = node.parent(); at; at = at->parent())
            if (at->get<engine::RectMask>() && !letters.overlaps(worldBox(*at, at->rect()))) return true;
        return false;
    }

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

// Checks the labels under each of `roots`: inside their boxes, on their buttons, on screen and
// clear of each other.
// With `upright`, the letters also keep between their box's top and bottom: a wrapped text in a
// small box may not run out under it.
void expectLabelsFit(playtest::Driver& driver, const std::vector<std::string>& roots, bool upright = false) {
    auto canvas = driver.find("Canvas");
    const Box screen = worldBox(*canvas, canvas->rect());
    Lettering lettering(canvas->world());
    // Two words closer than this read as one ("DAILY BONUS RANKS").
    constexpr float gap = 8;
    constexpr float slack = 0.5f;
    for (const auto& root : roots) {
        auto node = driver.find(root);
        ASSERT_TRUE(node) << root;
        std::vector<Label> labels;
        lettering.collect(*node, labels);
        ASSERT_FALSE(labels.empty()) << root;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Label& a = labels[i];
            const std::string what = a.path + " \"" + a.text + "\"";
            EXPECT_TRUE(a.ink.left >= a.box.left - slack && a.ink.right <= a.box.right + slack)
                << what << " is wider than its box";
            if (upright) {
                EXPECT_TRUE(a.letters.bottom >= a.box.bottom - slack && a.letters.top <= a.box.top + slack)
                    << what << " is taller than its box";
            }
            if (a.button) {
                EXPECT_TRUE(a.ink.left >= a.button->left - slack && a.ink.right <= a.button->right + slack)
                    << what << " runs off its button";
            }
            EXPECT_TRUE(a.ink.left >= screen.left && a.ink.right <= screen.right)
                << what << " leaves the screen";
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(a.letters.near(labels[j].letters, gap))
                    << what << " runs into " << labels[j].path << " \"" << labels[j].text << "\"";
        }
    }
}

using Case = std::tuple<const char*, engine::Vec2>;

class LabelFit : public ::testing::TestWithParam<Case> {};

TEST_P(LabelFit, TheLobbyBarsLabelsFitTheirBoxesAndKeepApart) {
    const auto [language, shape] = GetParam();
    auto driver = testsupport::launchAtLobby(shape, language);
    driver->steps(2);
    expectLabelsFit(*driver, {"TopBar", "mainUI/BottomBar"});
}

// A three-reel machine's bottom panel: the spin button's caption above its hint, the bet and win.
TEST_P(LabelFit, AThreeReelMachinesPanelLabelsFitTheirBoxesAndKeepApart) {
    const auto [language, shape] = GetParam();
    auto driver = testsupport::launchAtLobby(shape, language);
    std::ostringstream out;
    (*playtest::findWord("enter"))(*driver, {"HotSeven"}, out);
    driver->steps(2);
    auto spin = driver->find("Spin");
    ASSERT_TRUE(spin);
    expectLabelsFit(*driver, {spin->parent()->path()});
}

// A classic machine's bars: the coins and level above, the bet, the win, MAX BET and SPIN below.
TEST_P(LabelFit, AClassicMachinesBarsLabelsFitTheirBoxesAndKeepApart) {
    const auto [language, shape] = GetParam();
    auto driver = testsupport::launchAtLobby(shape, language);
    std::ostringstream out;
    (*playtest::findWord("enter"))(*driver, {"ocean world"}, out);
    driver->steps(2);
    expectLabelsFit(*driver, {"Canvas/TopBar", "Canvas/BottomBar"});
}

// A classic machine's paytable, page by page: the pays and the scatter's free-spin line in its small
// corner.
TEST_P(LabelFit, AClassicMachinesPaytableLabelsFitTheirBoxesAndKeepApart) {
    const auto [language, shape] = GetParam();
    auto driver = testsupport::launchAtLobby(shape, language);
    std::ostringstream out;
    (*playtest::findWord("enter"))(*driver, {"ocean world"}, out);
    driver->steps(2);
    driver->tap("Canvas/Paytable");
    driver->wait(1);
    for (const char* page : {"HighSymbols", "LowSymbols"}) {
        SCOPED_TRACE(page);
        expectLabelsFit(*driver, {"PaytablePanel/Frame/Content/" + std::string(page)}, true);
        driver->tap("PaytablePanel/Frame/Content/Next");
        driver->wait(0.5f);
    }
}

// Both tables' bars, and the names and pays of baccarat's hands and bets on the cloth; each table's
// title is named as the lobby's button for it is, in the player's language.
TEST_P(LabelFit, TheTablesBarsLabelsFitTheirBoxesAndKeepApart) {
    const auto [language, shape] = GetParam();
    auto driver = testsupport::launchAtLobby(shape, language);
    const auto table = playtest::findWord("table");
    for (const std::string game : {"roulette", "baccarat"}) {
        SCOPED_TRACE(game);
        const auto word = [&](const std::string& path) {
            return driver->find(path)->get<engine::Text>()->text();
        };
        const std::string lobbyName = word(game == "roulette" ? "Roulette/Title" : "Baccarat/Title");
        std::ostringstream out;
        (*table)(*driver, {game}, out);
        driver->steps(2);
        EXPECT_EQ(word("Canvas/TopBar/Title"), lobbyName);
        std::vector<std::string> roots{"Canvas/TopBar", "Canvas/BottomBar"};
        if (game == "baccarat") roots.push_back("Canvas/Table");
        expectLabelsFit(*driver, roots);
        (*playtest::findWord("home"))(*driver, {}, out);
    }
}

constexpr const char* languages[] = {
    "English",    "French",  "German",  "Italian",           "Japanese",          "Korean",
    "Portuguese", "Russian", "Spanish", "ChineseSimplified", "ChineseTraditional"};

// Names the cases after their language and screen, e.g. "Russian_1280x720".
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const engine::Vec2 shape = std::get<1>(info.param);
    return std::string(std::get<0>(info.param)) + "_" + std::to_string(int(shape.x)) + "x" +
           std::to_string(int(shape.y));
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelFit,
                         ::testing::Combine(::testing::ValuesIn(languages),
                                            ::testing::ValuesIn(testsupport::screenShapes)),
                         caseName);

} // namespace

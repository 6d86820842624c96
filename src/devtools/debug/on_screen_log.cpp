/*
 * Draws two developer overlays above the scene, a running log and a frame-rate display. `TestLog`
 * creates itself on the first `Log` call, collects text through its static calls and rewrites its
 * label every frame. `FPSDisplay` has to be placed on a node and shows a smoothed frame time. Both
 * survive scene loads and share the label helpers, which size the text from the screen's height.
 */
#include "devtools/debug/on_screen_log.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "toolkit/widgets/place.h"

#include <fmt/format.h>

namespace devtools {

namespace {

// A label over everything at the top left of the screen, in screen pixels.
engine::Ref<engine::Text> overlayLabel(engine::Node& node, engine::Color color) {
    auto canvas = node.add<engine::Canvas>();
    // With the screen's own size as reference, one canvas unit is one pixel, as `fit` expects.
    canvas->referenceSize = engine::ui(node.world()).screenSize();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 30000;
    auto child = node.addChild("Label");
    auto text = child->add<engine::Text>();
    text->setAlignment(engine::render::TextAnchor::TopLeft);
    text->setColor(color);
    widgets::place(child, widgets::Align::TopLeft);
    return text;
}

// The label's box: the screen's width, `height` tall, font size a share of the screen.
void fit(engine::Text& text, float height, float fontSize) {
    const auto screen = engine::ui(text.world()).screenSize();
    text.node()->setSize({screen.x, height});
    text.setFontSize(fontSize);
}

} // namespace

void TestLog::onAwake() {
    label = overlayLabel(*node(), {1, 0.92f, 0.016f, 1});
    line = 0;
}

// Creates the log's node once, on first use, and keeps it through scene loads so that the
// collected text is not lost.
TestLog& TestLog::ensureInstance() {
    if (!instance) {
        auto& world = engine::World::current();
        auto node = world.createRoot("Test log");
        world.dontDestroyOnLoad(*node);
        instance = node->add<TestLog>();
    }
    return *instance;
}

void TestLog::Log(const std::string& s) {
    ensureInstance();
    engine::Log::info("{}", s);
    instance->str += "\n" + s;
    ++instance->line;
}

// Keeps one value for each key. Logging "hp" with 3, 3 and then 2 writes two log entries and
// counts one line: the repeat is ignored and the change replaces the old value.
void TestLog::Log(const std::string& key, const std::string& s) {
    ensureInstance();
    auto found = instance->dic.find(key);
    if (found != instance->dic.end() && found->second == s) return;
    engine::Log::info("{}:{}", key, s);
    if (found == instance->dic.end()) ++instance->line;
    instance->dic[key] = s;
}

// The keyed values come first, side by side in one row; each plain message follows on its own row,
// as `Log` put a line break before it.
std::string TestLog::shownText() const {
    std::string text;
    for (const auto& [key, value] : dic)
        text += key + ":" + value + "      ";
    return text + str;
}

void TestLog::onUpdate() {
    const float screenHeight = engine::ui(world()).screenSize().y;
    label->setText(shownText());
    // A line takes a fiftieth of the screen's height: at 1,000 pixels the font is 20 and three
    // lines make a box of 60.
    fit(*label, static_cast<float>(line) * screenHeight / 50, screenHeight / 50);
}

// A frame of 0.02 s reads "20.0 ms (50 fps)"; a time of 0 gives 0 fps instead of a division by
// zero.
std::string FPSDisplay::textFor(float deltaTime) {
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0.f);
}

void FPSDisplay::onStart() {
    world().dontDestroyOnLoad(*node());
    label = overlayLabel(*node(), {1, 1, 1, 1});
}

void FPSDisplay::onUpdate() {
    // Moves a tenth of the way to the latest frame time, so one slow frame barely shows: from
    // 0.020, a frame of 0.030 gives 0.021.
    deltaTime += (world().time().deltaTime - deltaTime) * 0.1f;
    const int screenHeight = static_cast<int>(engine::ui(world()).screenSize().y);
    label->setText(textFor(deltaTime));
    // Whole-number arithmetic, so the size is cut down: 1,080 pixels give 21, not 21.6.
    fit(*label, static_cast<float>(screenHeight * 2 / 100), static_cast<float>(screenHeight * 2 / 100));
}

} // namespace devtools

// The playtest driver on small scenes built for each test inside the real game, so every fault the
// driver must report (a covered control, an off-screen one, a name that matches the wrong node, an
// engine error) can be set up exactly.
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "support/playtest_script.h"
#include "toolkit/widgets/gallery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace engine;
using playtest::Driver;
using ::testing::HasSubstr;

namespace {

// Builds small scenes in code, drives them with a playtest Driver and compares what it finds,
// taps, reads and draws, and the failures it reports, with layouts whose numbers are known. A test
// hands its scene to show, which registers, loads and steps it once before any command runs; the
// scene is put together from canvas, box and button. A command expected to fail goes through
// failureOf, which turns the exception into text to match, while leftover engine errors come out
// in TearDown. The script tests take another path: plain text goes through runScript on a driver
// of its own and returns as output plus an optional failure.
class PressLog : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    int downs = 0, ups = 0, begins = 0, ends = 0;
    // Frame numbers rather than times, so a test can count exactly how many steps a press lasted.
    std::uint64_t downFrame = 0, upFrame = 0;
    Vec2 lastDrag{0, 0};
    void onPointerDown(const PointerEvent&) override {
        ++downs;
        downFrame = time().frameCount;
    }
    void onPointerUp(const PointerEvent&) override {
        ++ups;
        upFrame = time().frameCount;
    }
    void onBeginDrag(const PointerEvent&) override { ++begins; }
    void onDrag(const PointerEvent& e) override { lastDrag = e.position; }
    void onEndDrag(const PointerEvent&) override { ++ends; }
};

// The position counts from the parent's centre in canvas units: {0, 0} directly under a 1280 by
// 720 canvas lands at (640, 360) on a screen of that size. An Image alone is enough for a box to
// block taps on what lies beneath it, as Cover does in the tap test.
Ref<Node> box(Ref<Node> parent, const std::string& name, Vec2 position, Vec2 size,
              Color color = colors::white) {
    auto n = parent->addChild(name);
    n->setAnchoredPosition(position);
    n->setSizeDelta(size);
    n->add<Image>()->setColor(color);
    return n;
}

// The size is fixed at 160 by 60, so centres in one row must stand more than 160 units apart or
// the buttons overlap and cover each other.
Ref<Node> button(Ref<Node> parent, const std::string& name, Vec2 position, std::function<void()> onClick) {
    auto n = box(parent, name, position, {160, 60});
    n->add<Button>()->onClick.add(std::move(onClick));
    return n;
}

// Positions in these scenes are in units of this 1280 by 720 reference, whatever the screen's
// pixels. A higher sortingOrder puts a canvas on top even when it was made earlier.
Ref<Node> canvas(World& w, const std::string& name, int sortingOrder = 0) {
    auto root = w.createRoot(name);
    auto c = root->add<Canvas>();
    c->referenceSize = {1280, 720};
    c->sortingOrder = sortingOrder;
    return root;
}

// The driver's tests start in the widget gallery, a scene with no road of its own to another.
playtest::Options galleryOptions() {
    playtest::Options o;
    o.firstScene = toolkit::widgetGalleryScene;
    return o;
}

// A launched game showing a scene the test builds; any engine error left over fails the test.
class PlaytestDriver : public ::testing::Test {
protected:
    explicit PlaytestDriver(playtest::Options options = galleryOptions()) : driver(std::move(options)) {}

    void SetUp() override { driver.launch(); }
    // A Failure is turned into a test failure here instead of escaping, so the reset of the hooks
    // still runs. The hooks belong to the process and not to the driver: a launched hook left
    // returning false would make the next test's launch time out.
    void TearDown() override {
        try {
            driver.check();
        } catch (const playtest::Failure& f) {
            ADD_FAILURE() << f.what();
        }
        playtest::hooks() = {};
    }

    // Click handlers in the build function may hold references to the test's locals, so those
    // locals must outlive every later command that can click. The single step gives the new nodes
    // a frame before a command looks for them.
    void show(std::function<void(World&)> build) {
        driver.world().registerScene("Fixture", std::move(build));
        driver.world().loadSceneNow("Fixture");
        driver.steps(1);
    }

    // Returning a marker text when nothing was thrown lets a substring match fail with a readable
    // message. Exceptions of other types pass through to the test framework.
    std::string failureOf(const std::function<void()>& command) {
        try {
            command();
        } catch (const playtest::Failure& f) {
            return f.what();
        }
        return "(no failure)";
    }

    Driver driver;
};

TEST_F(PlaytestDriver, NamesFindTheTopmostVisibleNodeWhosePathEndsSo) {
    show([](World& w) {
        // Made first, but sorted above the canvas that follows it.
        auto high = canvas(w, "Overlay", 5);
        box(high, "OK", {-300, 0}, {100, 50});
        auto low = canvas(w, "Canvas");
        // Two nodes now end in "OK". The bare name goes to the one on the higher canvas, and
        // "Panel/OK" is how a caller reaches this one.
        box(box(low, "Panel", {0, 0}, {400, 300}), "OK", {0, 0}, {100, 50});
        box(low, "BigOK", {300, 0}, {100, 50});
        box(low, "Hidden", {0, 200}, {100, 50})->setActive(false);
        // Hidden is inactive, while Faded stays active and has a group alpha of 0. The two reach
        // invisibility by different routes, and find must pass over both.
        auto faded = box(low, "Faded", {0, -200}, {100, 50});
        faded->add<CanvasGroup>()->alpha = 0;
    });
    EXPECT_EQ(driver.find("OK")->path(), "Overlay/OK");
    EXPECT_EQ(driver.find("Panel/OK")->path(), "Canvas/Panel/OK");
    EXPECT_EQ(driver.find("BigOK")->path(), "Canvas/BigOK");
    EXPECT_FALSE(driver.findOrNone("K")) << "matches only at a '/' boundary";
    EXPECT_FALSE(driver.findOrNone("Hidden"));
    EXPECT_FALSE(driver.findOrNone("Faded"));
    EXPECT_THAT(failureOf([&] { driver.find("Spin"); }),
                HasSubstr("no visible node's path ends with \"Spin\""));
}

TEST_F(PlaytestDriver, TapsGoThroughHitTestingSoCoveredAndOffscreenControlsFail) {
    int plays = 0, hidden = 0, away = 0;
    show([&](World& w) {
        auto c = canvas(w, "Canvas");
        auto play = button(c, "Play", {-300, 0}, [&] { ++plays; });
        play->addChild("Label")->add<Text>()->setText("PLAY");
        button(c, "Hidden", {0, 0}, [&] { ++hidden; });
        // Made after Hidden, so it lies on top of it. It spans 490 to 790 pixels across, which
        // leaves Play, at 260 to 420, free to be tapped.
        box(c, "Cover", {0, 0}, {300, 200});
        // The screen ends 640 units from the middle, and this button's left edge is at 900 - 80 =
        // 820, so no part of it shows.
        button(c, "Away", {900, 0}, [&] { ++away; });
    });
    driver.tap("Play");
    driver.tap("Play/Label");
    EXPECT_EQ(plays, 2) << "a tap on a button's label reaches the button";
    EXPECT_THAT(failureOf([&] { driver.tap("Hidden"); }),
                HasSubstr("Canvas/Hidden is covered at its centre (640, 360) by Canvas/Cover"));
    EXPECT_THAT(failureOf([&] { driver.tap("Away"); }), HasSubstr("Canvas/Away is off screen"));
    EXPECT_THAT(failureOf([&] { driver.hold("Hidden", 1); }), HasSubstr("covered"));
    // A refused tap or hold must send no click at all, besides reporting its failure.
    EXPECT_EQ(hidden + away, 0);
}

class PlaytestDriverHiDpi : public PlaytestDriver {
protected:
    // Static because it runs to make the base class's argument, before the fixture object exists.
    // At twice the reference size a unit is two pixels, so code that mixes units with pixels gives
    // wrong positions here, though it would pass at 1280 by 720.
    static playtest::Options twiceTheReference() {
        playtest::Options o = galleryOptions();
        o.screenSize = {2560, 1440};
        return o;
    }
    PlaytestDriverHiDpi() : PlaytestDriver(twiceTheReference()) {}
};

TEST_F(PlaytestDriverHiDpi, HoldPressesForItsTimeAndDragEndsAtTheTargetPlusItsOffset) {
    show([](World& w) {
        auto c = canvas(w, "Canvas");
        box(c, "Pad", {-300, 0}, {120, 120})->add<PressLog>();
        box(c, "Goal", {300, 100}, {120, 120});
    });
    auto pad = driver.find("Pad")->get<PressLog>();
    driver.hold("Pad", 0.5);
    EXPECT_EQ(pad->downs, 1);
    EXPECT_EQ(pad->ups, 1);
    // Both counts are unsigned, so a release recorded before its press would wrap to a huge number
    // and fail too.
    EXPECT_EQ(pad->upFrame - pad->downFrame, 30u) << "half a second is 30 steps";
    EXPECT_EQ(pad->begins, 0) << "a hold that does not move is no drag";

    driver.drag("Pad", "Goal", {10, -20});
    EXPECT_EQ(pad->begins, 1);
    EXPECT_EQ(pad->ends, 1);
    // The goal's centre is (300, 100) canvas units from the middle; two pixels a unit.
    Vec2 expected = Vec2(1280, 720) + (Vec2(300, 100) + Vec2(10, -20)) * 2.f;
    // The expected point is (1900, 880): 1280 + 310 * 2 across and 720 + 80 * 2 the other way. The
    // offset is in canvas units and is scaled along with the goal's position.
    EXPECT_NEAR(pad->lastDrag.x, expected.x, 0.5f);
    EXPECT_NEAR(pad->lastDrag.y, expected.y, 0.5f);
    // The end would be at 1280 + 2300 * 2 = 5880 pixels on a screen 2560 wide. The target itself
    // is visible, so the check has to be on the end point after the offset.
    EXPECT_THAT(failureOf([&] { driver.drag("Pad", "Goal", {2000, 0}); }), HasSubstr("off screen"));
}

TEST_F(PlaytestDriver, WaitRunsUnscaledStepsAndSkipMovesOnlyTheWallClock) {
    // Scaled time stands still from here on, so a wait that counted scaled seconds would never
    // finish.
    driver.world().setTimeScale(0);
    const double played = driver.world().time().unscaledTime;
    const auto wall = driver.host().services().clock->now();
    driver.wait(1.5);
    EXPECT_NEAR(driver.world().time().unscaledTime - played, 1.5, 1e-9) << "also at time scale 0";
    const auto waited = driver.host().services().clock->now().ticks() - wall.ticks();
    // A second is 10,000,000 ticks, so 1.5 s must give exactly this. A step of a sixtieth is
    // 166,666.67 ticks; cutting each one to a whole number would lose 60 ticks over these 90
    // steps.
    EXPECT_EQ(waited, 15'000'000) << "the wall clock moves with play, by exact step times";
    driver.skip(3600);
    EXPECT_NEAR(driver.world().time().unscaledTime - played, 1.5, 1e-9);
    EXPECT_EQ(driver.host().services().clock->now().ticks() - wall.ticks() - waited, 3600 * 10'000'000ll);
    driver.wait(298.5);
    // Play now totals 1.5 + 298.5 = 300 s, or 18,000 steps. Dropping two thirds of a tick at each
    // would leave the clock 12,000 ticks short, enough for a countdown to show the second before.
    EXPECT_EQ(driver.host().services().clock->now().ticks() - wall.ticks(), (300 + 3600) * 10'000'000ll)
        << "a countdown read 300 s of play later is on its whole second, not one behind";
    driver.world().setTimeScale(1);
}

TEST_F(PlaytestDriver, LaunchWaitsForItsHookAndTheClockGoesOnAcrossRelaunches) {
    // SetUp has already launched a game with no hook set, so it must quit before the hook can take
    // part in a launch.
    driver.quit();
    playtest::hooks().launched = [](Driver& d) { return d.world().time().frameCount >= 30; };
    driver.launch();
    EXPECT_GE(driver.world().time().frameCount, 30u);
    const auto wall = driver.host().services().clock->now();
    driver.quit();
    // No game is running at this point: the skip has to reach a clock that outlives the game. The
    // check after the relaunch is "at least", because launching plays steps of its own and they
    // move the clock too.
    driver.skip(60);
    driver.launch();
    EXPECT_GE(driver.host().services().clock->now().ticks() - wall.ticks(), 60 * 10'000'000ll);

    driver.quit();
    playtest::hooks().launched = [](Driver&) { return false; };
    EXPECT_THAT(failureOf([&] { driver.launch(); }), HasSubstr("did not show within 60 s"));
}

// Uses no fixture, since SetUp would launch the game before the first values could be set.
TEST(PlaytestPreferences, SetAndGetWorkBeforeDuringAndAfterPlay) {
    Driver driver(galleryOptions());
    driver.setInt("coins", 7);
    driver.setFloat("volume", 0.1f);
    driver.setText("name", "two words");
    EXPECT_EQ(driver.get("coins"), "7");
    // Values come back as text, and a float in its short form, not as the longer decimal that 0.1f
    // really holds.
    EXPECT_EQ(driver.get("volume"), "0.1");
    EXPECT_EQ(driver.get("name"), "two words");
    EXPECT_EQ(driver.get("absent"), std::nullopt);

    driver.launch();
    EXPECT_EQ(driver.host().services().preferences.getInt("coins"), 7) << "the game reads what was set";
    // Changed while the game runs and read after it quits, so the store must keep the newer value
    // and not the 7 set before launch.
    driver.setInt("coins", -3);
    driver.quit();
    EXPECT_EQ(driver.get("coins"), "-3") << "kept after the game quit";
}

TEST_F(PlaytestDriver, LooksAtWhatIsOnScreenAndDrawsIt) {
    show([](World& w) {
        auto c = canvas(w, "Canvas");
        auto bg = c->addChild("Background");
        bg->stretch();
        bg->add<Image>()->setColor({1, 0, 0, 1});
        auto middle = box(c, "Middle", {0, 0}, {200, 200}, {0, 1, 0, 1});
        middle->add<Button>();
        middle->addChild("Label")->add<Text>()->setText("Hello\nthere");
        auto gone = c->addChild("Gone");
        gone->add<Text>()->setText("never shown");
        gone->setActive(false);
        // Active but 5000 units to the right, it must be missing from texts for being off screen,
        // where Gone is missing for being inactive. That leaves the label as the single entry.
        box(c, "Far", {5000, 0}, {100, 100})->add<Text>()->setText("off screen");
    });
    auto texts = driver.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].path, "Canvas/Middle/Label");
    EXPECT_EQ(texts[0].text, "Hello\nthere");
    auto buttons = driver.buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->path(), "Canvas/Middle");
    EXPECT_EQ(driver.sceneName(), "Fixture");
    auto tree = driver.tree();
    EXPECT_THAT(tree, HasSubstr("\n  Middle [Image, Button]\n    Label [Text \"Hello\\nthere\"]\n"));
    // Unlike texts, the tree lists inactive nodes and marks them, so it can show why a name is not
    // found.
    EXPECT_THAT(tree, HasSubstr("  Gone [Text \"never shown\"] (inactive)\n"));

    auto picture = driver.picture();
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
    const std::uint8_t* centre = picture.at(560, 440); // inside the green box, clear of the label
    const std::uint8_t* corner = picture.at(10, 10);
    // Index 0 is red and index 1 green. The box covers 540 to 740 by 260 to 460 pixels, so (560,
    // 440) is 20 pixels inside two of its edges. The loose limits ask which colour is there, not
    // its exact value.
    EXPECT_GT(centre[1], 200);
    EXPECT_LT(centre[0], 50);
    EXPECT_GT(corner[0], 200);
    EXPECT_LT(corner[1], 50);

    auto file = std::filesystem::temp_directory_path() / "playtest-driver-test" / "shot.png";
    // Clears a picture left by an earlier run, which could otherwise pass for the new one. The
    // test never makes the folder, so shot has to.
    std::filesystem::remove(file);
    driver.shot(file);
    EXPECT_EQ(engine::render::loadImage(file.string()).width, 1280);
    std::filesystem::remove_all(file.parent_path());
}

// A jackpot that counts up every step, as the lobby's do.
class Ticker : public Component {
public:
    long long amount = 1'000'000;

protected:
    // Adds before it writes, so the first text is 1000007. It needs a Text on the same node.
    // Because the text changes at every update, a settle that waited for a still screen would
    // never return.
    void onUpdate() override { get<Text>()->setText(std::to_string(amount += 7)); }
};

TEST_F(PlaytestDriver, SettleClosesPopupsTopmostFirstAndLeavesControlsThatCloseNothing) {
    show([](World& w) {
        auto c = canvas(w, "Canvas");
        button(c, "Collect", {0, -250}, [] {}); // the screen's own button: closes nothing
        auto jackpot = box(c, "Jackpot", {-500, 300}, {200, 50});
        jackpot->add<Text>();
        jackpot->add<Ticker>();
        auto first = box(c, "Offer", {0, 0}, {600, 400});
        auto firstRef = Ref<Node>(first);
        button(first, "Close", {200, 150}, [firstRef] { firstRef->setActive(false); });
        auto second = box(c, "Gift", {0, 0}, {500, 300});
        auto secondRef = Ref<Node>(second);
        button(second, "Confirm", {0, -100}, [secondRef] { secondRef->destroy(); });
    });
    // Gift is the later sibling and so on top: its Confirm goes first, then Offer's Close. Collect
    // lies below both popups, uncovered from the start, yet it is tried last; its tap changes
    // nothing, and it appears once in the list instead of being tapped for ever.
    EXPECT_THAT(driver.settle(),
                ::testing::ElementsAre("Canvas/Gift/Confirm", "Canvas/Offer/Close", "Canvas/Collect"));
    EXPECT_FALSE(driver.findOrNone("Offer"));
    EXPECT_FALSE(driver.findOrNone("Gift"));
}

// A popup whose Close opens the next one, for ever.
class Reopener : public Component {
public:
    void open() {
        auto popup = owner().addChild("Popup" + std::to_string(++count));
        popup->setSizeDelta({400, 300});
        popup->add<Image>();
        auto close = popup->addChild("Close");
        close->setSizeDelta({100, 50});
        close->add<Image>();
        Ref<Node> popupRef(popup);
        // The handler may keep this because the component sits on the canvas, not on the popup it
        // destroys, and so is still there to open the next one.
        close->add<Button>()->onClick.add([this, popupRef] {
            popupRef->destroy();
            open();
        });
    }
    int count = 0;

protected:
    void onStart() override { open(); }
};

TEST_F(PlaytestDriver, SettleGivesUpOnPopupsThatNeverEnd) {
    show([](World& w) { canvas(w, "Canvas")->add<Reopener>(); });
    // The first popup is made in onStart, not by the build function, so one more step gives it a
    // frame of its own before settle looks.
    driver.steps(1);
    EXPECT_THAT(failureOf([&] { driver.settle(5); }), HasSubstr("popups are still open after 5 taps"));
}

TEST_F(PlaytestDriver, MonkeyReplaysWithItsSeedAndFailsOnTheFirstEngineError) {
    auto scene = [](World& w) {
        auto c = canvas(w, "Canvas");
        // The centres fall at -450, -150, 150 and 450, so the buttons stand 140 units apart and
        // none covers another. Pad, 250 units below, is clear of them too.
        for (int i = 0; i < 4; ++i)
            button(c, "B" + std::to_string(i), {-450.f + 300.f * float(i), 0}, [] {});
        box(c, "Pad", {0, -250}, {300, 100})->add<PressLog>();
    };
    show(scene);
    std::ostringstream first;
    driver.monkey(20, &first);
    EXPECT_THAT(first.str(), HasSubstr("tap Canvas/B"));
    EXPECT_THAT(first.str(), HasSubstr("hold Canvas/"));
    EXPECT_THAT(first.str(), HasSubstr("drag Canvas/"));

    // One game at a time in a process: the second run replaces the first, which then comes back.
    driver.quit();
    std::ostringstream second;
    {
        // Default options start in another scene than the gallery, which does not matter: Fixture
        // is loaded and stepped once, just as show does it, before the monkey acts. The enclosing
        // braces end this driver before the fixture's own launches again.
        Driver again;
        again.launch();
        again.world().registerScene("Fixture", scene);
        again.world().loadSceneNow("Fixture");
        again.steps(1);
        again.monkey(20, &second);
    }
    EXPECT_EQ(first.str(), second.str());

    driver.launch();
    // With a single button in the scene, the failure has to name Broken, and the error comes from
    // its click handler, not from the driver.
    show([](World& w) {
        button(canvas(w, "Canvas"), "Broken", {0, 0}, [] { Log::error("the reels jammed"); });
    });
    EXPECT_THAT(failureOf([&] { driver.monkey(30); }),
                ::testing::AllOf(HasSubstr("the monkey's "), HasSubstr("Canvas/Broken"),
                                 HasSubstr("engine error: the reels jammed")));
}

// Quotes join text to the word around them instead of starting a new one, so Lobby/"Big Win"/Close
// is one word. An empty pair still counts as a word, which lets a script set an empty text, and a
// # starts a comment just when it is outside quotes.
TEST(PlaytestScript, SplitsLinesOnSpacesWithQuotesAndComments) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"tap Spin", {"tap", "Spin"}},
        {"  hold\tSpin   2.5  ", {"hold", "Spin", "2.5"}},
        {"tap \"Play Now\"", {"tap", "Play Now"}},
        {"set name text \"say \\\"hi\\\"\"", {"set", "name", "text", "say \"hi\""}},
        {"set k text \"\"", {"set", "k", "text", ""}},
        {"tap Lobby/\"Big Win\"/Close", {"tap", "Lobby/Big Win/Close"}},
        {"wait 1 # then look", {"wait", "1"}},
        {"set k text \"# not a comment\"", {"set", "k", "text", "# not a comment"}},
        {"# only a comment", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(playtest::splitLine(c.line), c.words) << c.line;
    // An unclosed quote is a Failure, not a word that runs to the end of the line.
    EXPECT_THROW(playtest::splitLine("tap \"Play"), playtest::Failure);
}

// Runs a script on a fresh driver; returns its output, and the failure if any.
std::pair<std::string, std::optional<playtest::ScriptFailure>> play(const std::string& script) {
    Driver driver(galleryOptions());
    std::istringstream in(script);
    std::ostringstream out;
    auto failed = playtest::runScript(driver, in, out);
    return {out.str(), failed};
}

TEST(PlaytestScript, StopsAtTheFirstFailureWithItsLineNumber) {
    struct Case {
        std::string script;
        int line;
        std::string message;
    };
    const Case cases[] = {
        {"launch\n\n# a comment\ntap NoSuchControl\nquit\n", 4,
         "no visible node's path ends with \"NoSuchControl\""},
        {"launch\nspin\n", 2, "there is no command \"spin\""},
        {"launch\nenter HotSeven\n", 2, "enter starts from the lobby"},
        {"table roulette Low\n", 1, "\"Low\" is not a room number"},
        {"journal has \"no such call\"\n", 1, "no journal line holds \"no such call\""},
        {"service nothing failure\n", 1, "there is no service \"nothing\""},
        {"service cover press Close\n", 1, "no cover is up"},
        {"tap Collect\n", 1, "the game is not running"},
        {"launch\nwait -1\n", 2, "SECONDS cannot be negative"},
        {"launch\nhold Collect\n", 2, "usage: hold NAME SECONDS"},
        {"launch\ndrag Collect Collect 5\n", 2, "needs both DX and DY"},
        {"set coins int lots\n", 1, "\"lots\" is not a 32-bit integer"},
        {"set coins number 5\n", 1, "int, float or text"},
        {"launch\nlaunch\n", 2, "already running"},
        {"quit\n", 1, "the game is not running"},
        {"# only a comment\n\n", 0, "the script holds no command"},
        {"", 0, "the script holds no command"},
    };
    for (const auto& c : cases) {
        auto [out, failed] = play(c.script);
        // Must stop the test when there is no failure, since the lines after it read through the
        // optional.
        ASSERT_TRUE(failed) << c.script;
        EXPECT_EQ(failed->line, c.line) << c.script;
        EXPECT_THAT(failed->message, HasSubstr(c.message)) << c.script;
    }
}

TEST(PlaytestScript, AddedWordsRunAndEngineErrorsOrMissingResourcesFailTheirLine) {
    playtest::addWord(
        "greet", [](Driver&, const playtest::Args& a, std::ostream& out) { out << "hi " << a[0] << '\n'; });
    // Logs an error and returns normally, so its line can fail only if the runner checks for
    // engine errors after each word.
    playtest::addWord("jam",
                      [](Driver&, const playtest::Args&, std::ostream&) { Log::error("the reels jammed"); });
    playtest::addWord("lose", [](Driver& d, const playtest::Args&, std::ostream&) {
        resources(d.world()).sprite("no/such/sprite");
    });
    auto [out, failed] = play("greet \"you there\"\nset a int 5\nget a\nget b\nlaunch\nscene\njam\nquit\n");
    // The unset b prints an empty value and is no failure, and the set line prints nothing. Output
    // written before the failing line is kept.
    EXPECT_EQ(out, "hi you there\na=5\nb=\nWidgetGallery\n");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->line, 7);
    EXPECT_THAT(failed->message, HasSubstr("jam: engine error: the reels jammed"));

    auto [out2, missed] = play("launch\nlose\n");
    ASSERT_TRUE(missed);
    EXPECT_EQ(missed->line, 2);
    EXPECT_THAT(missed->message, HasSubstr("missing resource \"no/such/sprite\""));

    auto [out3, clean] = play("launch\nwait 0.5\n");
    EXPECT_FALSE(clean) << "a game left running is quit cleanly at the end";
}

} // namespace

#include "classic/machine/game_handler.h"
#include "commerce/offers/realisation_controller.h"
#include "commerce/offers/slot_action_controller.h"
#include "frame/home_page_view_controller.h"
#include "frame/lobby/lobby_scene.h"
#include "frame/mono_singletion.h"
#include "platform/files.h"
#include "platform/sandbox/desktop_ad_plugin.h"
#include "platform/sandbox/desktop_attribution.h"
#include "platform/sandbox/desktop_offer_wall.h"
#include "platform/sandbox/desktop_purchases.h"
#include "platform/sandbox/desktop_rewarded_videos.h"
#include "platform/sandbox/desktop_social_network.h"
#include "platform/sandbox/desktop_toolkit.h"
#include "platform/services/outside_services.h"
#include "platform/services_bundle.h"
#include "reels3/gui_slot_machine.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/playtest_debug.h"
#include "support/playtest_enter.h"
#include "support/playtest_profile.h"
#include "support/playtest_script.h"
#include "support/playtest_simulation.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/baccarat/bjl_bet_panel_setting.h"
#include "tables/rooms/room_chip_sets.h"
#include "tables/roulette/bet_panel_setting.h"
#include "tables/roulette/roulette_scene.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <string>

namespace playtest {

namespace {

using Script = platform::DesktopAdPlugin::Script;

bool onOff(const std::string& word) {
    if (word == "on" || word == "true") return true;
    if (word == "off" || word == "false") return false;
    throw Failure(fmt::format("\"{}\" is neither on nor off", word));
}

double secondsOf(const std::string& word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        throw Failure(fmt::format("\"{}\" is not a number of seconds", word));
    return value;
}

void requireCount(const Args& args, std::size_t count, const char* usage) {
    if (args.size() != count) throw Failure(fmt::format("usage: {}", usage));
}

// `journal`: every line the outside services' stand-ins recorded; `journal clear` empties it;
// `journal has TEXT` fails unless a line holds TEXT, and prints the first that does.
void journalWord(Driver&, const Args& args, std::ostream& out) {
    auto& journal = platform::serviceJournal();
    if (args.empty()) {
        for (auto& line : journal.lines())
            out << line << "\n";
        return;
    }
    if (args[0] == "clear" && args.size() == 1) {
        journal.clear();
        return;
    }
    if (args[0] == "has" && args.size() == 2) {
        for (auto& line : journal.lines())
            if (line.find(args[1]) != std::string::npos) {
                out << line << "\n";
                return;
            }
        throw Failure(fmt::format("no journal line holds \"{}\"", args[1]));
    }
    throw Failure("usage: journal [clear | has TEXT]");
}

// `service cover` prints the cover on screen; `service cover press BUTTON` presses one of its buttons.
void coverWord(const Args& args, std::ostream& out) {
    auto& covers = platform::outsideServices().covers;
    if (args.size() == 1) {
        auto top = covers.top();
        if (!top) {
            out << "no cover\n";
            return;
        }
        out << "cover " << top->service << " \"" << top->title << "\"";
        for (auto& button : top->buttons)
            out << " [" << button.name << "]";
        out << "\n";
        return;
    }
    requireCount(args, 3, "service cover [press BUTTON]");
    if (args[1] != "press") throw Failure("usage: service cover [press BUTTON]");
    if (!covers.press(args[2]))
        throw Failure(covers.anyOpen() ? fmt::format("the cover has no button \"{}\"", args[2])
                                       : std::string("no cover is up"));
}

// `service ad-plugin SETTING VALUE` scripts the desktop ad library; `service ad-plugin status`
// prints what is loaded.
void adPluginWord(const Args& args, std::ostream& out) {
    auto* plugin = platform::outsideServices().adPlugin.get();
    if (!plugin) throw Failure("this bundle has no ad library");
    if (args.size() == 2 && args[1] == "status") {
        out << "interstitial " << (plugin->interstitialLoaded() ? "loaded" : "empty") << ", video "
            << (plugin->rewardedLoaded() ? "loaded" : "empty") << "\n";
        return;
    }
    const char* usage = "service ad-plugin fill|refuse|lose-dismissal|update-due|mediation on|off, "
                        "update-seconds|load-seconds SECONDS, throw METHOD|none, status";
    requireCount(args, 3, usage);
    const auto& setting = args[1];
    const auto& value = args[2];
    std::function<void(Script&)> change;
    if (setting == "fill")
        change = [v = onOff(value)](Script& s) { s.fill = v; };
    else if (setting == "refuse")
        change = [v = onOff(value)](Script& s) { s.showRefused = v; };
    else if (setting == "lose-dismissal")
        change = [v = onOff(value)](Script& s) { s.dismissalLost = v; };
    else if (setting == "update-due")
        change = [v = onOff(value)](Script& s) { s.configUpdateDue = v; };
    else if (setting == "mediation")
        change = [v = onOff(value)](Script& s) { s.mediationReady = v; };
    else if (setting == "update-seconds")
        change = [v = secondsOf(value)](Script& s) { s.configUpdateSeconds = v; };
    else if (setting == "load-seconds")
        change = [v = secondsOf(value)](Script& s) { s.loadSeconds = v; };
    else if (setting == "throw")
        change = [value](Script& s) {
            if (value == "none")
                s.throwing.clear();
            else
                s.throwing.insert(value);
        };
    else
        throw Failure(fmt::format("usage: {}", usage));
    plugin->script(change);
}

// `service videos available on|off` makes the second video network have videos or none.
void videosWord(const Args& args, std::ostream&) {
    auto* videos =
        dynamic_cast<platform::DesktopRewardedVideos*>(platform::outsideServices().rewardedVideos.get());
    if (!videos) throw Failure("this bundle has no desktop video network");
    requireCount(args, 3, "service videos available on|off");
    if (args[1] != "available") throw Failure("usage: service videos available on|off");
    videos->script.available = onOff(args[2]);
}

// `service purchases bad-receipt | delay SECONDS | unavailable ID | fail-start` scripts the store:
// the next receipts do not parse, a bought purchase is delivered that late, a product cannot be
// bought, or the service does not start (the last two from the next start).
void purchasesWord(const Args& args, std::ostream&) {
    auto* purchases = dynamic_cast<platform::DesktopPurchases*>(platform::outsideServices().purchases.get());
    if (!purchases) throw Failure("this bundle has no desktop store");
    const char* usage = "service purchases bad-receipt | delay SECONDS | unavailable ID | fail-start";
    if (args.size() < 2) throw Failure(fmt::format("usage: {}", usage));
    auto& script = purchases->script;
    if (args[1] == "bad-receipt" && args.size() == 2)
        script.badReceipt = true;
    else if (args[1] == "delay" && args.size() == 3)
        script.deliveryDelay = static_cast<float>(secondsOf(args[2]));
    else if (args[1] == "unavailable" && args.size() == 3)
        script.unavailable.insert(args[2]);
    else if (args[1] == "fail-start" && args.size() == 2)
        script.failStart = true;
    else
        throw Failure(fmt::format("usage: {}", usage));
}

// `service offer-wall fail connect|balance|spend on|off` makes one of the wall's answers fail.
void offerWallWord(const Args& args, std::ostream&) {
    auto* wall = dynamic_cast<platform::DesktopOfferWall*>(platform::outsideServices().offerWall.get());
    if (!wall) throw Failure("this bundle has no desktop offer wall");
    const char* usage = "service offer-wall fail connect|balance|spend on|off";
    requireCount(args, 4, usage);
    if (args[1] != "fail") throw Failure(fmt::format("usage: {}", usage));
    const bool on = onOff(args[3]);
    if (args[2] == "connect")
        wall->script.connectFails = on;
    else if (args[2] == "balance")
        wall->script.balanceFails = on;
    else if (args[2] == "spend")
        wall->script.spendFails = on;
    else
        throw Failure(fmt::format("usage: {}", usage));
}

// `service attribution network NAME|none | silent`: what the install's deep link will say (before
// the launch that asks): the ad network, no ad network at all, or no answer.
void attributionWord(const Args& args, std::ostream&) {
    auto* attribution =
        dynamic_cast<platform::DesktopAttribution*>(platform::outsideServices().attribution.get());
    if (!attribution) throw Failure("this bundle has no desktop attribution service");
    const char* usage = "service attribution network NAME|none | silent";
    if (args.size() == 2 && args[1] == "silent")
        attribution->script.answers = false;
    else if (args.size() == 3 && args[1] == "network" && args[2] == "none")
        attribution->script.answer.erase("ad_network");
    else if (args.size() == 3 && args[1] == "network")
        attribution->script.answer["ad_network"] = args[2];
    else
        throw Failure(fmt::format("usage: {}", usage));
}

// `service toolkit throw METHOD|none | from-notification on|off` scripts the maker's toolkit.
void toolkitWord(const Args& args, std::ostream&) {
    auto* toolkit = platform::outsideServices().toolkit.get();
    if (!toolkit) throw Failure("this bundle has no desktop toolkit");
    const char* usage = "service toolkit throw METHOD|none | from-notification on|off";
    requireCount(args, 3, usage);
    if (args[1] == "throw")
        toolkit->script([&](platform::DesktopToolkit::Script& s) {
            if (args[2] == "none")
                s.throwing.clear();
            else
                s.throwing.insert(args[2]);
        });
    else if (args[1] == "from-notification")
        toolkit->script(
            [on = onOff(args[2])](platform::DesktopToolkit::Script& s) { s.launchedFromNotification = on; });
    else
        throw Failure(fmt::format("usage: {}", usage));
}

// `service social post ID|none`: the post id a share that goes through answers with.
void socialWord(const Args& args, std::ostream&) {
    auto* social = dynamic_cast<platform::DesktopSocialNetwork*>(platform::outsideServices().social.get());
    if (!social) throw Failure("this bundle has no desktop social network");
    requireCount(args, 3, "service social post ID|none");
    if (args[1] != "post") throw Failure("usage: service social post ID|none");
    social->script.postId = args[2] == "none" ? "" : args[2];
}

using ServiceWord = std::function<void(const Args& args, std::ostream& out)>;

// The stand-ins a script can reach by name; each service's screen adds its own here.
std::map<std::string, ServiceWord, std::less<>>& services() {
    static std::map<std::string, ServiceWord, std::less<>> words{
        {"cover", coverWord},         {"ad-plugin", adPluginWord},   {"videos", videosWord},
        {"purchases", purchasesWord}, {"offer-wall", offerWallWord}, {"attribution", attributionWord},
        {"toolkit", toolkitWord},     {"social", socialWord}};
    return words;
}

void serviceWord(Driver&, const Args& args, std::ostream& out) {
    if (args.empty()) throw Failure("usage: service NAME ...");
    auto it = services().find(args[0]);
    if (it == services().end()) throw Failure(fmt::format("there is no service \"{}\" to script", args[0]));
    it->second(args, out);
}

// `table roulette|baccarat [ROOM]`: chooses the room's chip set as the lobby's room picker does
// (the first room when none is named) and leaves for that table, running until it is up and settled.
void enterTable(Driver& driver, const Args& args, std::ostream& out) {
    if (args.empty()) throw Failure("table needs a game: roulette or baccarat");
    const std::string& game = args[0];
    if (game != tables::rouletteScene && game != tables::baccaratScene)
        throw Failure(fmt::format("there is no table \"{}\": roulette or baccarat", game));
    int room = 0;
    if (args.size() > 1) {
        auto [end, error] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), room);
        if (error != std::errc() || end != args[1].data() + args[1].size())
            throw Failure(fmt::format("\"{}\" is not a room number", args[1]));
    }
    const bool roulette = game == tables::rouletteScene;
    auto chips =
        tables::rooms::roomChips(roulette ? tables::rooms::rouletteGame : tables::rooms::baccaratGame, room);
    if (!chips) throw Failure(fmt::format("the {} table has no room {}", game, room));
    if (roulette)
        std::copy(chips->begin(), chips->end(), tables::BetPanelSetting::BetButtonInfo().begin());
    else
        std::copy(chips->begin(), chips->end(), tables::BJLBetPanelSetting::BetButtonInfo().begin());
    // The profile levels up by the table's road, as after the picker.
    frame::HomePageViewController::loadType = roulette ? frame::HomePageViewController::LoadGame::Roulette
                                                       : frame::HomePageViewController::LoadGame::Baccarat;
    auto& world = driver.world();
    world.loadSceneAsync(game);
    for (int step = 0; driver.sceneName() != game; ++step) {
        if (step > 60 * 30) throw Failure(fmt::format("the {} table did not come up within 30 s", game));
        driver.steps(1);
    }
    driver.settleScreen();
    out << driver.sceneName() << '\n';
}

// `offers ACTION...`: from now on every spin that wins at least its bet is followed by these offers
// of the chain in this order (a downloaded strategy of one strategy, read again as the next machine
// starts and at once in a machine); `offers none` follows no spin with anything.
void offersWord(Driver& driver, const Args& args, std::ostream&) {
    if (args.empty()) throw Failure("offers wants the actions of the chain, or none");
    nlohmann::json actions = nlohmann::json::array();
    if (!(args.size() == 1 && args[0] == "none"))
        for (auto& action : args)
            actions.push_back({{"type", "show"}, {"content", action}});
    const nlohmann::json condition = {{"parament", "pay_ratio"}, {"relation", "GE"}, {"value", "1"}};
    const nlohmann::json strategy = {
        {"occasions",
         {{{"occasion", commerce::SlotActionController::OccasionSpinWinning},
           {"situations",
            {{{"conditions", {condition}},
              {"sub_situations", {{{"conditions", {condition}}, {"actions", actions}}}}}}}}}}};
    driver.host();
    auto& services = platform::services();
    auto written =
        platform::writeFileAtomically(services.dataFolder / commerce::RealisationController::onlineFileName,
                                      nlohmann::json{{"strategies", {strategy}}}.dump());
    if (!written) throw Failure(written.error());
    services.preferences.setInt(commerce::RealisationController::selectedIndexKey, 0);
    if (auto loaded = frame::findRootService<commerce::RealisationController>())
        loaded->initRealisationJson();
}

// Whether the machine on screen is playing auto spin, which keeps its way out shut until stopped.
bool autoSpinning() {
    if (auto classicMachine = classic::GameHandler::Instance())
        if (classicMachine->IsGameHandlerAutoSpinning()) return true;
    if (auto threeReel = reels3::GUISlotMachine::Instance())
        // A settle's origin is its spin, and the spin's the state it started from.
        for (auto [state, depth] = std::pair{threeReel->CurrentState(), 0}; state && depth < 3;
             state = state->fromState, ++depth)
            if (state->is(reels3::ProcessState::AutoSpin)) return true;
    return false;
}

// A bonus game holds the machine, and the way back with it, until it is played out. Each entry
// names a button that moves one on as a player would: a tappable node whose path passes through the
// game's screen and whose own name starts with the entry's. Taking TopCash's offer ends its game;
// its other choice would only draw again. Choices that share a name (gift boxes, chests) are tapped
// in turn, round after round, so one that no longer answers holds nothing.
struct BonusMove {
    std::string_view screen;
    std::string_view button;
};
constexpr BonusMove bonusMoves[] = {
    {"LuckyWheel", "SpinWheel"},       // HotSeven's lucky wheel
    {"BonusGame", "Box"},              // MerryChirsmas: pick a gift box,
    {"BonusGame", "SpinWheel"},        // then spin the wheel
    {"AmazingCashBonus", "TakeOffer"}, // TopCash's take or try again
    {"FreeSpinStart", "Start"},        // a classic machine's free spins, which wait for it
    {"BonusPirateUI", "Bubble"},       // the classic pick bonus: its welcome,
    {"BonusPirateUI", "Chest"},        // then its chests
    {"WinMulitipilerBoard", "Skip"},   // the offer to multiply a win
    {"DoubleUpPanel", "HelpClose"},    // a classic gamble: its open rules are closed,
    {"DoubleUpPanel", "Take"},         // then its stake is taken
};

bool isBonusMove(const engine::Node& node) {
    const auto path = node.path();
    const auto& name = node.name();
    return std::any_of(std::begin(bonusMoves), std::end(bonusMoves), [&](const BonusMove& move) {
        return name.starts_with(move.button) && path.find(move.screen) != std::string::npos;
    });
}

// Taps one move of a bonus game on screen, the `turn`th of those there are; false when none is.
bool playBonusGame(Driver& driver, int turn) {
    std::vector<engine::Ref<engine::Node>> moves;
    for (auto& button : driver.buttons())
        if (isBonusMove(*button)) moves.push_back(button);
    if (moves.empty()) return false;
    try {
        driver.tap(moves[std::size_t(turn) % moves.size()]->path());
    } catch (const Failure&) {
        // Gone or covered between the look and the tap: the next round looks again.
    }
    return true;
}

// `home`: what a player does to get back to the lobby once play stopped: a hold on the spin button
// stops auto spin, then every popup is closed (a video page early), any bonus game is played, and
// the way back taken, round after round while rounds and bonuses play out, and the lobby's entry
// pages are passed.
// Fails when the lobby is not up after three minutes of play; prints the scene it came back to.
void homeWord(Driver& driver, const Args& args, std::ostream& out) {
    if (!args.empty()) throw Failure("home takes no arguments");
    constexpr double limitSeconds = 180;
    for (int turn = 0; driver.sceneName() != frame::homePageScene; ++turn) {
        const double played = 2.0 * turn;
        if (played > limitSeconds)
            throw Failure(fmt::format("the game is still in {} after {} s of trying to leave it",
                                      driver.sceneName(), limitSeconds));
        driver.settle();
        if (playBonusGame(driver, turn)) {
            driver.wait(2);
            continue;
        }
        // The spin button may still be under a popup that takes no plain way out (a level-up
        // board): the player waits for it and tries again.
        if (autoSpinning())
            for (const char* spin : {"BottomBar/Spin", "Buttom/Spin"})
                if (driver.findOrNone(spin)) {
                    try {
                        driver.hold(spin, 0.7);
                    } catch (const Failure&) {
                    }
                    break;
                }
        driver.wait(2);
    }
    testsupport::passLobbyEntry(driver);
    out << driver.sceneName() << '\n';
}

} // namespace

// Each screen of the game that needs words of its own (entering a machine, a table, scripting a
// stand-in service) adds them here with addWord, and may set hooks() for what counts as launched
// and what closes its popups.
void installGameHooks() {
    // The game counts as launched once the start-up has reached the lobby; a run started in another
    // scene on purpose counts once that scene is up.
    hooks().launched = [](Driver& driver) {
        const auto& first = driver.options().firstScene;
        return driver.sceneName() == (first.empty() ? std::string(frame::homePageScene) : first);
    };
    // A stand-in's video page is a popup too: a player in a hurry leaves it early, unrewarded. It
    // goes last, as the topmost: the stand-ins' pages are drawn over everything else.
    hooks().waysOut = [](Driver& driver) {
        auto ways = plainWaysOut(driver);
        for (auto& button : driver.buttons())
            if (button->name() == "Close early") ways.push_back(button);
        return ways;
    };
}

void addGameWords() {
    installGameHooks();
    // Scripts must repeat exactly, so the stand-ins' UI thread runs its work inline, at known steps.
    static const auto bundle = platform::makeDesktopServices(platform::ServiceJournal::defaultCapacity,
                                                             platform::UiThread::Mode::Inline);
    platform::installOutsideServices(bundle.get());
    addWord("journal", journalWord);
    addWord("offers", offersWord);
    addWord("service", serviceWord);
    addWord("table", enterTable);
    // `lobby`: closes the day's entry pages (sign-in, its result, the sale, the daily wheel) as a
    // player would, until the lobby is usable.
    addWord("lobby", [](Driver& driver, const Args& args, std::ostream&) {
        if (!args.empty()) throw Failure("lobby takes no arguments");
        testsupport::passLobbyEntry(driver);
    });
    addWord("enter", enterMachine);
    // `profile`: the stored coins, unconfirmed purchases and mail as one line (see profileLine);
    // before launch, what the data folder holds.
    addWord("profile", [](Driver& driver, const Args& args, std::ostream& out) {
        if (!args.empty()) throw Failure("profile takes no arguments");
        out << "profile " << profileLine(driver.storedPreferences()) << "\n";
    });
    addWord("home", homeWord);
    addWord("simulate", simulateWord);
    addWord("debug", debugWord);
    // `open SCENE`: switches to a scene by its name and lets it settle, for screens that no road of
    // the game reaches yet.
    addWord("open", [](Driver& driver, const Args& args, std::ostream&) {
        if (args.size() != 1) throw Failure("open wants one scene name");
        if (!driver.world().hasScene(args[0])) throw Failure("there is no scene named " + args[0]);
        driver.world().loadSceneNow(args[0]);
        driver.settleScreen();
    });
}

} // namespace playtest

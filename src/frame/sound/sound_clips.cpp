/*
 * Translates the clip names used in code into the names of the baked clips. One map is built on
 * first use from a literal list and three loops, and is not changed afterwards. bakedSoundFor
 * searches it and falls back to a path made from the name, while knownSoundNames lists its keys.
 */
#include "frame/sound/sound_clips.h"

#include <algorithm>
#include <map>
#include <utility>

namespace frame {
namespace {

// The bet ladder's steps each have their own clip, rising in pitch with the bet. Their names are
// "pi_bet_0" followed by the step number, so step 10 is "pi_bet_010".
constexpr int betSteps = 13;

// Keys are written without the "audioclip/" prefix and must match exactly, including case. Several
// keys may lead to one clip, as the four "NEW/reel_spin_0x" names do with "sounds/sfx/reel_roll".
// The loops below use emplace, which keeps an existing entry, so a name already in the literal
// list would win over the one a loop produces.
std::map<std::string, std::string, std::less<>> buildTable() {
    std::map<std::string, std::string, std::less<>> table{
        // Theme sounds.
        {"Marivoss/ShotAFX/jackpot_notification", "sounds/jingles/jackpot_notice"},
        {"Marivoss/ShotAFX/balance_increasing", "sounds/sfx/balance_increasing"},
        {"Marivoss/Sounds/curtain_drawn", "sounds/sfx/curtain_drawn"},
        {"Marivoss/ShotAFX/common_freespin_end", "sounds/jingles/free_spins_end"},
        {"Marivoss/ShotAFX/common_freespin_got", "sounds/jingles/free_spins_won"},
        {"Marivoss/Sounds/dog_respin_bind_reel", "sounds/sfx/reel_hold"},
        {"Marivoss/Sounds/dog_respin_unbind_reel", "sounds/sfx/reel_release"},
        {"Marivoss/ShotAFX/enter_slot_game", "sounds/jingles/enter_machine"},
        {"Marivoss/ShotAFX/enter_slot_loading", "sounds/sfx/loading_whoosh"},
        {"Marivoss/ShotAFX/leprechaun_freespin_got", "sounds/jingles/lucky_free_spins_won"},
        {"Marivoss/ShotAFX/leprechaun_freespin_end", "sounds/jingles/lucky_free_spins_end"},
        {"Marivoss/ShotAFX/loop_welcome_fb_login", "sounds/jingles/welcome"},
        {"Marivoss/Sounds/reel_expecting_normal_stop", "sounds/sfx/reel_expect_stop"},
        {"NEW/reel_spin_01", "sounds/sfx/reel_roll"},
        {"NEW/reel_spin_02", "sounds/sfx/reel_roll"},
        {"NEW/reel_spin_03", "sounds/sfx/reel_roll"},
        {"NEW/reel_spin_04", "sounds/sfx/reel_roll"},
        {"NEW/reel_stop_01", "sounds/sfx/reel_stop_1"},
        {"NEW/reel_stop_02", "sounds/sfx/reel_stop_2"},
        {"NEW/reel_stop_03", "sounds/sfx/reel_stop_3"},
        {"NEW/scatter_stop_01", "sounds/sfx/scatter_stop_1"},
        {"NEW/scatter_stop_02", "sounds/sfx/scatter_stop_2"},
        {"NEW/scatter_stop_03", "sounds/sfx/scatter_stop_3"},
        {"NEW/nudging_01", "sounds/sfx/nudging_1"},
        {"NEW/nudging_02", "sounds/sfx/nudging_2"},
        {"NEW/nudging_03", "sounds/sfx/nudging_3"},
        {"Marivoss/Sounds/reel_expecting_scatter_stop", "sounds/sfx/reel_expect_scatter"},
        {"Marivoss/Sounds/reel_stop", "sounds/sfx/reel_stop_1"},
        {"Marivoss/Sounds/scatter_stop_1", "sounds/sfx/scatter_stop_1"},
        {"Marivoss/Sounds/scatter_stop_2", "sounds/sfx/scatter_stop_2"},
        {"Marivoss/Sounds/spin_click", "sounds/sfx/spin_click"},
        {"SuperComboRespin/scr_respin", "sounds/jingles/scr_respin"},
        {"SuperComboRespin/scr_double", "sounds/jingles/scr_double"},
        {"SuperComboRespin/scr_triple", "sounds/jingles/scr_triple"},
        {"SuperComboRespin/scr_quadruple", "sounds/jingles/scr_quadruple"},
        {"SuperComboRespin/scr_quintuple", "sounds/jingles/scr_quintuple"},
        // Interface clicks.
        {"Marivoss/Sounds/bigger_bet", "sounds/sfx/bet_up"},
        {"Marivoss/Sounds/btn_in_paytable_click", "sounds/sfx/page_tick"},
        {"Marivoss/Sounds/buy_click", "sounds/sfx/buy_click"},
        {"Marivoss/Sounds/close_click", "sounds/sfx/close_click"},
        {"Marivoss/Sounds/max_bet", "sounds/sfx/max_bet"},
        {"Marivoss/Sounds/paytable_click", "sounds/sfx/popup_open"},
        {"Marivoss/Sounds/slot_click", "sounds/sfx/slot_click"},
        {"Marivoss/Sounds/smaller_bet", "sounds/sfx/bet_down"},
        {"Marivoss/Sounds/ui_click", "sounds/sfx/ui_click"},
        {"Marivoss/Sounds/neighbor_slot", "sounds/sfx/swipe"},
        // Short effects of the machines' bars and paytables.
        {"NEW/paytable_scroll", "sounds/sfx/swipe"},
        {"NEW/paytable_close", "sounds/sfx/close_click"},
        {"NEW/paytable_open", "sounds/sfx/popup_open"},
        {"NEW/autospin_click", "sounds/sfx/autospin_click"},
        {"NEW/spin_click", "sounds/sfx/spin_click"},
        {"NEW/bet/activate_max_bet", "sounds/sfx/max_bet"},
        // The older sound service's preloads.
        {"cash", "sounds/sfx/coin_collect"},
        {"s_1", "sounds/sfx/spin_click"},
        {"spin", "sounds/sfx/reel_spin"},
        {"stop2", "sounds/sfx/reel_stop_2"},
    };
    // The classic machine's win music: a short tune below seven times the bet, the fanfare above.
    for (const char* name : {"w001", "w002", "w003", "w004", "w005", "w006", "w007", "w008", "w009", "w010",
                             "w101", "w102", "w103", "w104", "w105"})
        table.emplace("Marivoss/WinMusic/" + std::string(name), "sounds/jingles/small_win");
    // These names must not overlap the group above: emplace would leave a repeated name on the
    // small win tune.
    for (const char* name :
         {"w209", "w210", "w214", "w216", "wb17", "wb20", "wb33", "wb54", "wb58", "wm60", "wm62", "ws66"})
        table.emplace("Marivoss/WinMusic/" + std::string(name), "sounds/jingles/big_win");
    // Steps count from 1 to betSteps inclusive, so raising betSteps needs a baked clip for each
    // added step.
    for (int step = 1; step <= betSteps; ++step) {
        std::string number = std::to_string(step);
        // The baked names are padded to two digits, while the keys always carry a 0 before the
        // number. Step 3 joins "NEW/bet/pi_bet_03" to "sounds/sfx/bet_step_03", and step 10 joins
        // "NEW/bet/pi_bet_010" to "sounds/sfx/bet_step_10".
        std::string baked = "sounds/sfx/bet_step_" + std::string(step < 10 ? "0" : "") + number;
        table.emplace("NEW/bet/pi_bet_0" + number, std::move(baked));
    }
    return table;
}

// Built on the first call and kept until the program ends, so references into it stay valid
// between calls. Both public functions read this one map, which keeps the list of names in step
// with the lookups.
const std::map<std::string, std::string, std::less<>>& table() {
    static const auto built = buildTable();
    return built;
}

} // namespace

std::string bakedSoundFor(std::string_view audioclipName) {
    // The map's std::less<> compares a string_view with the stored strings directly, so a lookup
    // needs no temporary string.
    auto found = table().find(audioclipName);
    if (found != table().end()) return found->second;
    // An unlisted name keeps its path below the old root: "NEW/foo" becomes "audioclip/NEW/foo".
    // No error is raised here; the request for that clip is what shows the gap.
    return "audioclip/" + std::string(audioclipName);
}

// The names come out in the map's sorted order, not in the order they are written above. The list
// is made once, and callers share it by reference.
const std::vector<std::string>& knownSoundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // Only the keys are copied; a caller that wants the clip passes each name to
        // bakedSoundFor.
        for (const auto& [name, baked] : table())
            out.push_back(name);
        return out;
    }();
    return names;
}

} // namespace frame

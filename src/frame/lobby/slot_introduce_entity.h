#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

// The built-in list of the lobby's machines, in carousel order: a JSON object whose "slots" array
// holds one object per machine. A machine's position in the array is its carousel position (from 0),
// and its lobby button's target is that position plus 1.
inline constexpr const char* slotIntroducePath = "json/slotIntroduce";

// One machine of the carousel.
struct SlotIntroduceEntity {
    // The name on the card; for a machine with a jackpot also the scene name its jackpot is under.
    std::string slotID;
    // The factor between a ladder bet and a bet button's value: 1 on three-reel machines (whose
    // buttons hold bets per line), the line count on the classic ones.
    int paylineNumber = 0;
    bool haveJackpot = false;
    // The style of the jackpot bar; only read when the machine has a jackpot.
    std::string BannerStyle;
    // The machine's art is an asset package to download before entering.
    bool assetOnServer = false;
    bool is3X3 = false;
    // The package's file name; only read when `assetOnServer` is set.
    std::string downloadAssetName;
    // The machine's scene type, 1 to 21.
    int index = 0;
    // The player level from which the carousel may move onto the machine.
    int enableLevel = 0;
    // The cover picture's resource path.
    std::string imagePath;
    // Localisation keys of the card's description lines, in order.
    std::vector<std::string> guides;
    std::vector<int> defaultBet;
};

// Reads the list. A text that is not such an object gives an empty list; an element that is not an
// object, or a key of the wrong type, is read as absent (the field keeps its default), so one bad
// entry never hides the others. Both are logged as warnings.
std::vector<SlotIntroduceEntity> readSlotIntroduce(std::string_view json);

} // namespace frame

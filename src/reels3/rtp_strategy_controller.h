#pragma once

#include "frame/mono_singletion.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reels3 {

// The analytics dimension a strategy reports when it is assigned: slot 1, 2 or 3 and its value.
struct StrategieReportInfo {
    int dimension = 0;
    std::string value;
};

// One RTP strategy: a fixed reel-set index for each of the first launch days, then a daily draw.
struct strategie {
    // Set index for launch day 0, 1, 2 ...; empty when the file gives none.
    std::vector<int> days;
    // Weight of each set index for the daily draw, as fractions of 1.
    std::vector<float> probability;
    StrategieReportInfo report;
};

// Decides which numbered reel set every machine of both engines plays today.
//
// The strategy file ("json/rtp_strategy" built in, "rtp_strategy_online.json" downloaded into the
// data folder) lists strategies; each player is given one for good ("selectedStrategieIndex"). It
// names the set for each of the first days after installation and, after that, a daily draw that
// holds until the lobby's new-day check deletes "todaysWheelIndex".
class RTPStrategyController : public frame::MonoSingletion<RTPStrategyController> {
public:
    std::vector<strategie> allStrategies;
    int selectedStrategieIndex = 0;
    strategie selectedStrategie;

    // Reads the downloaded file when it holds more than two characters, else the built-in one, and
    // assigns the strategy. Called on every machine entry, so a new download counts at the next.
    void loadJSON();
    // Parses the text (the built-in file when it does not parse or holds no strategies) and assigns
    // the player's strategy, drawing and reporting it the first time.
    void setupStrategie(std::string_view ta);
    // The reel-set index in force today.
    int wheelIndex();

    // The set index a draw r in [0, 1000) picks from the weights: each weight counts as its
    // thousandths, truncated. Nothing when the draw falls past the last weight.
    static std::optional<int> indexForDraw(const std::vector<float>& probability, int r);
    // The strategies of a file's text; nothing when it does not parse or lists none.
    static std::optional<std::vector<strategie>> parseStrategies(std::string_view text);
};

} // namespace reels3

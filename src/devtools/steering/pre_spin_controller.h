#pragma once

#include "classic/rules/symbol_grid.h"
#include "classic_scenes/scene_bonus/slot_two_wilds.h"
#include "devtools/steering/fake_slot_controller.h"
#include "devtools/steering/reel_image_controller.h"
#include "frame/mono_singletion.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devtools {

// The play type of the steered machine; `Two` switches the steering to the second classic machine's
// pools and wild multipliers. Nothing sets it, so it is `One`.
class SlotType : public frame::MonoSingletion<SlotType> {
public:
    enum class PlayType : int { One, Two, Three, Four, Five, Six, Seven, Eight, Nine };

    static engine::Ref<SlotType> getInstance() { return Instance(); }

    int Index = 0;
    PlayType type() const { return _type; }
    void type(PlayType value) { _type = value; }

private:
    PlayType _type = PlayType::One;
};

// Pre-decided results for the classic five-reel machine, for the developer simulation only: draws
// a grid from the steering's own strips or from weighted symbol pools, scores it on the played
// lines with the fixed pay rows, and redraws until the win falls in a wanted band. Coins are 64-bit.
//
// The state is static and lives for the process. The lines and the scene type it scores with are
// taken from the classic machine being played by `takeCurrentMachine`.
class PreSpinController : public engine::Component {
public:
    using Band = std::array<int, 12>;
    using BandTable = std::array<Band, 5>;

    // Shared with the slot-2 free-spin choice, which stores its multipliers and shows the wilds.
    static inline int& WildCnt = classic::SlotTwoWilds::count;
    static inline std::vector<int>& WildMultiple = classic::SlotTwoWilds::multiples;
    static inline int rand = 0;
    static inline int EachLineMultiple = 0;
    static inline std::optional<SteeringView> view;
    static inline int BigWinFrequence = 20;
    static inline int currentFrequence = 0;
    static inline bool DidReturnBigWin = false;
    static inline classic::SymbolGrid PreviousResult{3, 5};
    static inline std::int64_t PreviousMoneyCanGet = 0;
    static inline int MaxCheckRepeat = 0;
    static inline bool priviousBonusFlag = true;
    static inline bool UseFakeResult = false;
    static inline bool DidMatchFirstTwoLines = false;
    static inline const SteeringStrips* SLOTREELSTRIPS = nullptr;
    static inline int TimeToResetRTP = 25;
    static inline int startingPoint = 100;
    static inline int stepCnt = 12;
    static constexpr Band rangeMin{0, 0, 1, 3, 5, 7, 10, 15, 20, 30, 50, 100};
    static constexpr Band rangeMax{0, 1, 3, 5, 7, 10, 15, 20, 30, 50, 100, 250};
    static const BandTable NormalProbability;
    static const BandTable DragonLegendProbability;
    static const BandTable OceanWorldProbability;
    static const BandTable GemsWorldProbability;
    static inline std::map<std::string, const BandTable*> ProbabilityDictionary;
    static inline const std::array<int, 50>* Probability = nullptr;
    static const std::array<int, 50> symbolProbability;
    static const std::array<int, 50> symbolProbabilitySlot2;
    static const std::array<int, 50> symbolProbabilitySlot2freeSpin;
    static inline int maxtryCnt = 1000;
    static inline std::array<int, 5> P{400, 300, 100, 100, 100};
    static inline float rtpMaxMark = 0.5f;
    static inline Band rangeCount{};
    static inline std::int64_t FreeSpinWin = 0;

    // The paylines (a row per reel) and scene type the steering scores with.
    static inline std::vector<std::array<int, 5>> lines;
    static inline int sceneType = 0;
    // Takes both from the classic machine being played; false when no machine's lines are loaded.
    static bool takeCurrentMachine();

    static const SteeringView& SimulateForOne();
    static const SteeringView& SimulateForReel(const SteeringStrips& reel);
    static void checkWinPreviously();
    static void getMoneyPreviously(const std::array<int, 5>& payline);
    static bool checkFirstTwo(const SteeringView& result);
    static bool checkBonusPresiously();

    static const SteeringView& SimulateInEasyWay();
    static const SteeringView& SimulateInHardWay();
    static const SteeringView& SimulateInNormalWay();
    static const SteeringView& SimulateInMidHardWay();
    static const SteeringView& SimulateInBetterWay();
    static const SteeringView& SimulateInBestWay();

    // One steered spin: a win above the total bet holds the next spins down until every 20th spin,
    // which is pushed to a large win.
    static void SpinReelPreviously();
    // The grid chosen by the running return, with a fixed script for the first 50 plays.
    static const SteeringView& PreSlotUnderRTPControl();
    // A grid drawn for a band chosen by the scene's band weights.
    static const SteeringView& SimulateRandomly(bool isFreeSpin, const std::string& sceneId);
    static void RandomSlotForRTP(int low, int high);
    static void UpdateP();
    static int SectctProbabilityIndex();
    static int SectctRangeIndexAtProbabilityIndex(int psb, const std::string& sceneId);
    static void CreateDictionary();
    static const BandTable& ProbabilityForScene(const std::string& scene);
    static void FakeResultCheck();

    // The total bet the bands are measured in: bet per line times played lines.
    static std::int64_t totalBet();
    // Back to the state of a fresh process (the lines and scene type stay).
    static void reset();

private:
    static const SteeringView& steer(const std::function<const SteeringView&()>& draw,
                                     const std::function<bool(std::int64_t)>& accepted, int budget);
    static void substitute(const SteeringView& staged, const char* debugLine);
};

} // namespace devtools

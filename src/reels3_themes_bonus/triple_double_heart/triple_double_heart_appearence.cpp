/*
 * Places the logo, reel frames and halos at fixed positions and sizes, and turns the payline image
 * off. The methods share no state, so none of them relies on another having run first.
 */
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_appearence.h"

namespace reels3::triple_double_heart {

void TripleDoubleHeartAppearence::SetupViewAppearence() {
    addMachineLogo(logoPath, {624, 65});
    SetupDecoration();
}

void TripleDoubleHeartAppearence::SetupLineFrame(const std::vector<engine::Ref<engine::Node>>& lines) {
    const float xs[] = {41, 0, -41};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]) continue;
        // The three offsets repeat, so a fourth frame would get 41 again.
        lines[i]->setAnchoredPosition({xs[i % 3], 0});
        lines[i]->setSizeDelta({288, 423});
    }
}

void TripleDoubleHeartAppearence::SetuplineHalosFrame(
    const std::vector<engine::Ref<engine::Node>>& lineHalos) {
    const float xs[] = {-300, -2, 303.8f};
    // There is one position per halo and no repeat here, so halos past the third keep their own
    // placement.
    for (std::size_t i = 0; i < lineHalos.size() && i < 3; ++i) {
        if (!lineHalos[i]) continue;
        lineHalos[i]->setAnchoredPosition({xs[i], -4.125f});
        lineHalos[i]->setSizeDelta({421.3f, 494.5f});
    }
}

void TripleDoubleHeartAppearence::SetupbigHaloFrame(engine::Ref<engine::Node> bigHalo) {
    bigHalo->setAnchoredPosition({0, -3.26f});
    bigHalo->setSizeDelta({1042.6f, 502.5f});
}

void TripleDoubleHeartAppearence::SetupPaylineImage(engine::Ref<engine::Image> payline) {
    payline->setEnabled(false);
}

} // namespace reels3::triple_double_heart

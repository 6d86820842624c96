#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>

namespace toolkit {

// A small score label that counts up to a score in a few frames and then hides itself. It lives on
// the node tagged "scoreText"; a scene that has the jackpot board there must not place this one too.
//
// Setting Score counts from 0 in 25 steps (10 for scores of 10 to 24, one a unit below 10), one a
// frame, adds what the even steps leave over, and disables the label 0.5 s later. A score of 0 is
// only stored. A new score during a count starts a second count beside it.
class ScoreTextController : public engine::Component {
public:
    // The component on the node tagged "scoreText"; looked up again once it is destroyed.
    static engine::Ref<ScoreTextController> Instance();

    engine::Ref<engine::Text> textDisplay;

    std::int32_t Score() const { return score; }
    void setScore(std::int32_t value);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::Routine jumpMoneyText(std::int32_t start, std::int32_t delta, std::int32_t left,
                                  std::int32_t step);

    std::int32_t score = 0;
};

} // namespace toolkit

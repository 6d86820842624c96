#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>

namespace classic {

// The window that shows what a free-spin bonus paid. It rolls the amount up, counts down from
// `autoCountDownSeconds` one second at a time and collects by itself when the count has run out;
// the collect button collects at once. Collecting raises `FreeSpinEndInfoViewDisappear` and removes
// the window. The template covers the screen, so nothing behind it takes a tap meanwhile.
class FreeSpinEndInfoView : public engine::Component {
public:
    using FreeSpinEndInfoViewDelegate = engine::Event<>;

    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> totolFreeSpinText;
    engine::Ref<engine::Text> countDownText;
    int autoCountDownSeconds = 10;
    FreeSpinEndInfoViewDelegate FreeSpinEndInfoViewDisappear;

    std::int64_t money() const { return privateMoney; }
    void money(std::int64_t amount);

    void Collect();
    void AutoCollect();

protected:
    void onStart() override;

private:
    std::int64_t privateMoney = 0;
    bool collected_ = false;
};

} // namespace classic

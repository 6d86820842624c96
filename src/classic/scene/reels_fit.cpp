#include "classic/scene/reels_fit.h"

#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace classic {

void ReelsFit::apply() {
    if (!reels || !frame || !overReels || !topBar || !bottomBar) return;
    auto screen = owner().parent();
    if (!screen) return;
    const float room = topBar->worldCorners()[0].y - bottomBar->worldCorners()[2].y;
    const auto across = screen->worldCorners();
    const float unit = screen->lossyScale().x;
    const float roomAcross = across[2].x - across[0].x - 2 * sideRoom * unit;
    const auto corners = frame->worldCorners();
    // The frame's size at the laid-out size: the machine's look may resize it as it starts.
    const float laidOut = (corners[2].y - corners[0].y) / applied_;
    const float laidOutAcross = (corners[2].x - corners[0].x) / applied_;
    if (room <= 0 || roomAcross <= 0 || laidOut <= 0 || laidOutAcross <= 0) return;
    const float share = std::min({1.f, room / laidOut, roomAcross / laidOutAcross});
    if (share != applied_) {
        applied_ = share;
        owner().setLocalScale({share, share, 1});
    }
    // The frame stands in the middle of the room between the bars.
    const auto fitted = frame->worldCorners();
    const float off =
        (topBar->worldCorners()[0].y + bottomBar->worldCorners()[2].y) / 2 - (fitted[0].y + fitted[2].y) / 2;
    if (std::abs(off) > 0.01f && unit > 0)
        owner().setAnchoredPosition(owner().anchoredPosition() + engine::Vec2{0, off / unit});
    // The panels follow the reels every step, since the look places them once it has laid out.
    overReels->setLocalScale({share, share, 1});
    overReels->setWorldPosition(reels->worldPosition());
}

} // namespace classic

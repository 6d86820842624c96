#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"

#include <algorithm>

namespace reels3::america_flag {

int findFirstGhost(const std::vector<int>& resultList, int ghostIdx) {
    const auto found = std::find(resultList.begin(), resultList.end(), ghostIdx);
    return found == resultList.end() ? 0 : static_cast<int>(found - resultList.begin());
}

void traversalResultList(std::vector<int>& list, int ghostIdx) {
    if (std::find(list.begin(), list.end(), ghostIdx) == list.end()) return;
    const auto merge = [&list](int first, int length, int entry) {
        list.erase(list.begin() + first + 1, list.begin() + first + length);
        list[static_cast<std::size_t>(first)] = entry;
    };
    const int g = findFirstGhost(list, ghostIdx);
    int p = g;
    // A list that starts inside a run: the run's rest (three or two entries) comes before the first
    // ghost.
    if (g == 3) {
        merge(0, 3, replaceElementFor(list[0], 3, false));
        p = 1;
    } else if (g == 2) {
        merge(0, 2, replaceElementFor(list[0], 2, false));
        p = 1;
    }
    while (p < static_cast<int>(list.size())) {
        const int n = static_cast<int>(list.size());
        if (list[static_cast<std::size_t>(p)] == ghostIdx) {
            p += 2;
        } else if (p < n - 1) {
            merge(p - 1, 3, replaceElementFor(list[static_cast<std::size_t>(p)], 3, p > n - 5));
            // The next ghost slot has moved to p; near the end no further run fits.
            if (p > n - 5) break;
        } else {
            merge(p - 1, 2, replaceElementFor(list[static_cast<std::size_t>(p)], 2, true));
            break;
        }
    }
}

ReelResult stackedReelResult(const std::vector<int>& strip, int stop, int count, int ghostIdx) {
    ReelResult result = buildReelResult(strip, stop, count, ghostIdx);
    auto& list = result.LineResultList;
    traversalResultList(list, ghostIdx);
    auto& physic = result.physicLineResult;
    physic.clear();
    for (int entry : list)
        if (entry != ghostIdx) physic.push_back(entry);

    const std::size_t n = list.size();
    int& top = list[n - 1];
    int& centre = list[n - 2];
    int& bottom = list[n - 3];
    result.OutCome = {top, centre, bottom};
    auto& window = result.OutCome;
    if (isStackEntry(bottom)) {
        window[2] = stackSymbol(bottom);
        bottom += startsHere;
        physic[physic.size() - 2] += startsHere;
    } else if (isStackEntry(centre)) {
        window = {stackSymbol(centre), stackSymbol(centre), stackSymbol(centre)};
        centre += fillsWindow;
        physic.back() += fillsWindow;
    } else if (isStackEntry(top) && top < 3000) {
        window[0] = stackSymbol(top);
        top += endsHere;
        physic.back() += endsHere;
    } else if (isStackEntry(top)) {
        // The reel rests half a step lower than its ghost centre, so the run fills the window and the
        // symbol below only peeks in at the bottom edge.
        window = {stackSymbol(top), stackSymbol(top), stackSymbol(top)};
        top += fillsWindow;
        physic.back() += fillsWindow;
    }
    return result;
}

std::array<int, 3> stackedWindowAt(const std::vector<int>& strip, int stop, int ghostIdx) {
    // The window does not depend on the roll's length once the roll is longer than a run and a half.
    return stackedReelResult(strip, stop, 8, ghostIdx).OutCome;
}

bool restsCentred(const std::vector<int>& list, int ghostIdx) {
    if (list.size() < 2) return false;
    return list[list.size() - 2] != ghostIdx || list.back() > 2999;
}

} // namespace reels3::america_flag

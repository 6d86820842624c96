/*
 * Builds the sprite paths of paytable pages, loads them by a known count or by probing, and
 * computes where the arrows and numbers go.
 */
#include "frame/paytable/paytable_pages.h"

namespace frame {

std::string paytableFolder(std::string_view sceneName) {
    return "游戏界面/paytable/" + std::string(sceneName);
}

// A sprite that isn't found still takes its place in the list, so page k stays at index k - 1; a
// count of 0 gives an empty list.
std::vector<engine::SpritePtr> countedPages(engine::Resources& resources, std::string_view prefix,
                                            int count) {
    std::vector<engine::SpritePtr> pages;
    for (int k = 1; k <= count; ++k)
        pages.push_back(resources.sprite(std::string(prefix) + std::to_string(k)));
    return pages;
}

std::vector<engine::SpritePtr> probedPages(engine::Resources& resources, std::string_view prefix) {
    std::vector<engine::SpritePtr> pages;
    for (int k = 1;; ++k) {
        const std::string path = std::string(prefix) + std::to_string(k);
        resources.allowMiss(path);
        auto page = resources.sprite(path);
        if (!page) break;
        pages.push_back(std::move(page));
    }
    return pages;
}

PageNumberLayout layoutPageNumbers(int pages, float arrowWidth) {
    PageNumberLayout layout;
    // For 3 pages and a width of 64, arrowX is 128 and the numbers stand at -64, 0 and 64.
    layout.arrowX = (float(pages) * 0.5f + 0.5f) * arrowWidth;
    for (int k = 1; k <= pages; ++k)
        layout.numberX.push_back(-layout.arrowX + arrowWidth * float(k));
    return layout;
}

} // namespace frame

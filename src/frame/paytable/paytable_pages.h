#pragma once

#include "engine/assets/resources.h"

#include <string>
#include <string_view>
#include <vector>

namespace frame {

// Where a machine's paytable pictures come from, and how the page numbers between the arrows are
// laid out. Page k (from 1) of a folder is the sprite folder + "/0" + k: "01" to "09", then "010".

// "游戏界面/paytable/<sceneName>".
std::string paytableFolder(std::string_view sceneName);
// "<prefix><k>" for k = 1 .. count: the pages of a folder ("<folder>/0") or of a package.
std::vector<engine::SpritePtr> countedPages(engine::Resources& resources, std::string_view prefix, int count);
// The pages "<prefix>1", "<prefix>2", ... up to the first that is missing; asking past the end is
// a deliberate probe, not a miss.
std::vector<engine::SpritePtr> probedPages(engine::Resources& resources, std::string_view prefix);

// The arrows and page numbers of `pages` numbers, one arrow width apart and centred on 0: the
// arrows at -arrowX and arrowX, number k (from 1) at numberX[k - 1].
struct PageNumberLayout {
    float arrowX = 0;
    std::vector<float> numberX;
};
PageNumberLayout layoutPageNumbers(int pages, float arrowWidth);

} // namespace frame

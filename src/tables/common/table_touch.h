#pragma once

namespace tables {

// What holds a table's touch switch off besides its own views: a round from its accepted start to
// its close, the settling time of a clean or a repeat, and pages shown over the table. The table
// turns touch back on only when none of them, and none of its views, is left.
struct TableTouch {
    bool round = false;
    int settling = 0;
    int pages = 0;

    bool holds() const { return round || settling > 0 || pages > 0; }
    void pageShown() { ++pages; }
    void pageGone() {
        if (pages > 0) --pages;
    }
};

} // namespace tables

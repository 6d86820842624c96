#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The full-screen pages that the desktop stand-ins show where a phone would show an outside
// service's own screen (an ad, a payment sheet, a login dialog). Each is marked as simulated and
// offers buttons that the player or a test driver presses. While one is up the game is held: no game
// frame runs under it (the screen's layer asks `anyOpen` before every step).
//
// Stand-ins open covers from any thread; pressing happens on the main thread. Texts are keys that
// the screen localises, with the English text as fallback.
class Covers {
public:
    struct Button {
        std::string name;    // what a test driver presses: "Close", "Finish", "Click" ...
        std::string textKey; // localised caption
        std::string text;    // English caption
        bool closes = true;  // false: the page stays up after the press
    };
    struct Cover {
        std::uint64_t id = 0;
        std::string service; // journal name of the service, such as "ad-plugin"
        std::string titleKey, title;
        std::string messageKey, message;
        std::vector<Button> buttons;
    };
    // Runs on the main thread after a press, once the page is closed when the button closes it.
    using Pressed = std::function<void(std::string_view button)>;

    // Opens a page above the others; answers its id.
    std::uint64_t open(Cover cover, Pressed pressed);
    // Presses a button of the topmost page. False when no page is up or it has no such button.
    bool press(std::string_view button);
    // Closes a page without a press (its service went away).
    void close(std::uint64_t id);

    bool anyOpen() const;
    // A copy of the topmost page.
    std::optional<Cover> top() const;
    // Grows whenever a page opens or closes, so a screen knows when to redraw.
    std::uint64_t revision() const;

private:
    struct Entry {
        Cover cover;
        Pressed pressed;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> open_;
    std::uint64_t nextId_ = 1;
    std::uint64_t revision_ = 0;
};

} // namespace platform

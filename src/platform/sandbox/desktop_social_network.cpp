/*
 * Plays start-up, login and share through timers and cover pages. Login and share both go through
 * `dialog`, which turns the pressed button into an outcome; each then builds its own result from
 * that outcome and `script`. Answers travel through the due queue, so callers hear back only when
 * `advance` moves the clock. The hide handler given to `init` is kept and used by every later
 * dialog.
 */
#include "platform/sandbox/desktop_social_network.h"

namespace platform {

DesktopSocialNetwork::DesktopSocialNetwork(ServiceJournal& journal, Covers& covers)
    : journal_(journal), covers_(covers) {}

void DesktopSocialNetwork::init(std::function<void()> done, HideHandler onHide) {
    journal_.record(service, "init", {initialized_ ? "again" : "first"});
    // An empty handler leaves the one from an earlier `init` in place.
    if (onHide) onHide_ = std::move(onHide);
    due_.after(script.initSeconds, [this, done = std::move(done)] {
        // Set before `done` runs, so a callback that asks `isInitialized` gets true.
        initialized_ = true;
        if (done) done();
    });
}

void DesktopSocialNetwork::activateApp() {
    journal_.record(service, "activate", {});
}

void DesktopSocialNetwork::dialog(std::string_view kind, std::string title, std::string message,
                                  std::function<void(Outcome)> answer) {
    Covers::Cover cover;
    cover.service = service;
    // The kind "login" gives the keys "simulated_login_title" and "simulated_login_message", so a
    // new kind needs both texts under its own name.
    cover.titleKey = "simulated_" + std::string(kind) + "_title";
    cover.title = std::move(title);
    cover.messageKey = "simulated_" + std::string(kind) + "_message";
    cover.message = std::move(message);
    cover.buttons = {{"OK", "simulated_ok", "OK", true},
                     {"Cancel", "simulated_cancel", "CANCEL", true},
                     {"Error", "simulated_error", "ERROR", true}};
    // The game is reported hidden before the cover opens and shown again as soon as a button is
    // pressed, so the two calls come in pairs.
    if (onHide_) onHide_(false);
    covers_.open(std::move(cover), [this, answer = std::move(answer)](std::string_view button) {
        journal_.record(service, "cover", {ServiceJournal::quoted(button)});
        // Any button name other than "OK" and "Cancel" counts as an error.
        const auto outcome = button == "OK"       ? Outcome::Ok
                             : button == "Cancel" ? Outcome::Cancelled
                                                  : Outcome::Error;
        if (onHide_) onHide_(true);
        // Delayed to the next step, after the handler has heard that the game is visible. A
        // callback that opens another dialog therefore does so outside this button's handler.
        due_.after(0, [answer, outcome] { answer(outcome); });
    });
}

void DesktopSocialNetwork::logInWithReadPermissions(std::vector<std::string> permissions,
                                                    std::function<void(const LoginResult&)> done) {
    std::vector<std::string> words;
    words.reserve(permissions.size());
    // The words are copied out here because the permissions themselves are moved into the callback
    // below.
    for (auto& p : permissions)
        words.push_back(ServiceJournal::quoted(p));
    journal_.record(service, "login", words);
    dialog("login", "SIMULATED LOGIN", "A login to the social network would show here.",
           [this, permissions = std::move(permissions), done = std::move(done)](Outcome outcome) {
               LoginResult result;
               result.outcome = outcome;
               // `script` is read when the answer arrives, so a change made while the dialog is
               // open still counts. A cancelled login sets the outcome and nothing else.
               if (outcome == Outcome::Ok) {
                   result.userId = script.userId;
                   result.permissions = permissions;
               } else if (outcome == Outcome::Error) {
                   result.error = "simulated login error";
               }
               if (done) done(result);
           });
}

void DesktopSocialNetwork::shareLink(std::string_view url, std::function<void(const ShareResult&)> done) {
    journal_.record(service, "share", {ServiceJournal::quoted(url)});
    dialog("share", "SIMULATED SHARE", "Sharing the game's link would show here.",
           [this, done = std::move(done)](Outcome outcome) {
               ShareResult result;
               result.outcome = outcome;
               // As with login, a cancelled share carries neither a post id nor an error text.
               if (outcome == Outcome::Ok) result.postId = script.postId;
               if (outcome == Outcome::Error) result.error = "simulated share error";
               if (done) done(result);
           });
}

} // namespace platform

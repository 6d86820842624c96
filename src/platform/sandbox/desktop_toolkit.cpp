/*
 * Registers handlers on the bridge for the toolkit's classes and shows the support mail as a
 * cover. A call by class and method name lands in a lambda that journals it and returns null, or a
 * boolean for the launch source. `script` changes the scripted behaviour that the handlers read,
 * and a mutex guards that state. The lambdas hold `this`, so the toolkit has to outlive every call
 * made through the bridge.
 */
#include "platform/sandbox/desktop_toolkit.h"

#include "platform/services_bundle.h"

namespace platform {

namespace {

using android::Args;
using android::Value;

} // namespace

DesktopToolkit::DesktopToolkit(android::Bridge& bridge, ServiceJournal& journal, Covers& covers)
    : journal_(journal), covers_(covers) {
    bridge.defineConstructor(launcherTypeClass, [this](const Args&) {
        auto object = std::make_shared<android::Object>(launcherTypeClass);
        // Methods are found by their exact text, so this spelling is the one callers have to use.
        object->define("LuncherFromNortification", [this](const Args&) -> Value {
            bool fromNotification = false;
            {
                // The lock covers just this read and is released before the settings and the
                // journal are used.
                std::lock_guard lock(mutex_);
                fromNotification = script_.launchedFromNotification;
            }
            // The game was started with --set launch.source=notification, as a tap on one would.
            if (hasServices() && services().settings.text(launchSourceSetting, "") == "notification")
                fromNotification = true;
            journal_.record(service, "launch-source", {fromNotification ? "notification" : "icon"});
            return fromNotification;
        });
        return object;
    });
    bridge.defineStatic(contactClass, "contact", [this](const Args& args) -> Value {
        // Checked first, so a scripted failure throws before anything is journalled.
        check("contact");
        // Only the second argument is journalled. With fewer than two, or with a null there, an
        // empty text is written; an argument of another kind makes `asText` throw a BridgeError
        // and no entry is made.
        journal_.record(service, "contact",
                        {ServiceJournal::quoted(args.size() > 1 ? android::asText(args[1]) : "")});
        return {};
    });
    bridge.defineStatic(contactClass, "doRtpj", [this](const Args&) -> Value {
        check("doRtpj");
        journal_.record(service, "rate", {});
        return {};
    });
    bridge.defineStatic(policyClass, "show", [this](const Args& args) -> Value {
        check("show");
        journal_.record(service, "policy",
                        {ServiceJournal::quoted(args.size() > 1 ? android::asText(args[1]) : "")});
        return {};
    });
    // Each construction makes a new object, but they all report to this one toolkit and its
    // script.
    bridge.defineConstructor(shareClass, [this](const Args&) {
        auto object = std::make_shared<android::Object>(shareClass);
        object->define("shareApp", [this](const Args&) -> Value {
            check("shareApp");
            journal_.record(service, "share-app", {});
            return {};
        });
        return object;
    });
}

// `change` runs with the mutex held, and the mutex is not recursive: calling `script` or a bridged
// toolkit method from inside it would deadlock.
void DesktopToolkit::script(const std::function<void(Script&)>& change) {
    std::lock_guard lock(mutex_);
    change(script_);
}

void DesktopToolkit::check(std::string_view method) const {
    std::lock_guard lock(mutex_);
    // Names are matched without their class, so "show" in the set affects the policy page's
    // method. The error text imitates a Java exception for the bridge's caller.
    if (script_.throwing.contains(std::string(method)))
        throw android::BridgeError("java.lang.RuntimeException: simulated failure in " + std::string(method));
}

void DesktopToolkit::compose(std::string_view recipient, std::string_view subject, std::string_view body,
                             std::string_view chooserTitle) {
    // Journalled before the cover opens, so the mail is on record even if the player never closes
    // it. `check` is not consulted here, so `throwing` has no effect on mails.
    journal_.record(
        service, "mail",
        {ServiceJournal::quoted(recipient), ServiceJournal::quoted(subject), ServiceJournal::quoted(body)});
    Covers::Cover cover;
    cover.service = service;
    // The chooser's title and the mail are the game's own words, shown as the game gave them.
    cover.title = std::string(chooserTitle);
    // Recipient "a", subject "b" and body "c" give the lines "To: a", "Subject: b", an empty one
    // and "c".
    cover.message =
        "To: " + std::string(recipient) + "\nSubject: " + std::string(subject) + "\n\n" + std::string(body);
    cover.buttons = {{"Close", "simulated_close", "CLOSE", true}};
    covers_.open(std::move(cover), [this](std::string_view button) {
        journal_.record(service, "cover", {ServiceJournal::quoted(button)});
    });
}

} // namespace platform

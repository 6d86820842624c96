/*
 * Keeps scheduled notices as text in the preferences, one line each with tab-separated fields, and
 * journals a notice as shown once the clock reaches its due time. Scheduling and cancelling
 * rewrite the whole stored list, and advance compares the stored text with the copy it last read
 * to notice such changes. Without services, calls are still journalled and ids come from a member
 * counter, but nothing is stored.
 */
#include "platform/sandbox/desktop_local_notifications.h"

#include "platform/services_bundle.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

namespace platform {

namespace {

// Due times are absolute ticks: a delay of 7200 seconds adds 72,000,000,000 of them, which needs
// 64 bits.
constexpr std::int64_t ticksPerSecond = 10'000'000;

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    // Empty parts between separators are kept, so a notice with an empty title still has its seven
    // fields. The line break that ends the stored text adds no extra line.
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

template <class T>
T number(const std::string& text) {
    // from_chars leaves the value alone when it fails, so unreadable text gives 0.
    T value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Texts cannot hold the separators: a tab or a line break becomes a blank.
std::string flat(std::string_view text) {
    std::string out(text);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\t' || c == '\n'; }, ' ');
    return out;
}

} // namespace

std::vector<DesktopLocalNotifications::Pending> DesktopLocalNotifications::pending() const {
    if (!hasServices()) return {};
    return parse(services().preferences.getString(pendingKey, ""));
}

std::vector<DesktopLocalNotifications::Pending> DesktopLocalNotifications::parse(const std::string& text) {
    std::vector<Pending> list;
    for (auto& line : split(text, '\n')) {
        auto f = split(line, '\t');
        // Skips a damaged line and keeps the rest. The field order below must stay the one store
        // writes.
        if (f.size() != 7) continue;
        list.push_back({number<int>(f[0]), number<std::int64_t>(f[1]), f[2], f[3], f[4], f[5], f[6]});
    }
    return list;
}

void DesktopLocalNotifications::store(const std::vector<Pending>& list) {
    if (!hasServices()) return;
    std::string text;
    for (auto& p : list)
        text += std::to_string(p.id) + '\t' + std::to_string(p.dueTicks) + '\t' + p.title + '\t' + p.message +
                '\t' + p.largeIcon + '\t' + p.smallIcon + '\t' + p.colour + '\n';
    services().preferences.setString(pendingKey, text);
}

int DesktopLocalNotifications::schedule(std::string_view title, std::string_view message,
                                        std::int64_t delaySeconds) {
    int id = ++lastId_;
    if (hasServices()) {
        auto& prefs = services().preferences;
        // The last id is stored apart from the list, so cancelling a notice does not free its id
        // for reuse.
        id = prefs.getInt(lastIdKey, 0) + 1;
        prefs.setInt(lastIdKey, id);
        auto list = pending();
        list.push_back({id, services().clock->now().ticks() + delaySeconds * ticksPerSecond, flat(title),
                        flat(message), largeIcon, smallIcon, colour});
        store(list);
    }
    journal_.record(service, "schedule",
                    {ServiceJournal::number(std::int64_t(id)), ServiceJournal::number(delaySeconds),
                     ServiceJournal::quoted(title), ServiceJournal::quoted(message)});
    return id;
}

void DesktopLocalNotifications::cancel(int id) {
    journal_.record(service, "cancel", {ServiceJournal::number(std::int64_t(id))});
    auto list = pending();
    std::erase_if(list, [id](const Pending& p) { return p.id == id; });
    store(list);
}

void DesktopLocalNotifications::cancelAll() {
    journal_.record(service, "cancel-all", {});
    store({});
}

void DesktopLocalNotifications::advance(double) {
    if (!hasServices() || !services().clock) return;
    const auto now = services().clock->now().ticks();
    // Called every step: the stored list is read again only once it changed or a notice fell due.
    auto text = services().preferences.getString(pendingKey, "");
    // The text comparison catches notices scheduled or cancelled since the last step; the time
    // comparison catches those falling due.
    if (text == checkedText_ && now < nextDue_) return;
    auto list = parse(text);
    auto due =
        std::stable_partition(list.begin(), list.end(), [now](const Pending& p) { return p.dueTicks > now; });
    if (due != list.end()) {
        for (auto it = due; it != list.end(); ++it)
            journal_.record(service, "shown",
                            {ServiceJournal::number(std::int64_t(it->id)), ServiceJournal::quoted(it->title),
                             ServiceJournal::quoted(it->message)});
        list.erase(due, list.end());
        store(list);
        // Read back after storing, so the remembered text matches and the next step can return
        // early.
        text = services().preferences.getString(pendingKey, "");
    }
    checkedText_ = std::move(text);
    // With an empty list this maximum stays, and only a change of the stored text leads to another
    // look.
    nextDue_ = std::numeric_limits<std::int64_t>::max();
    for (auto& p : list)
        nextDue_ = std::min(nextDue_, p.dueTicks);
}

} // namespace platform

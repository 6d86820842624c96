#pragma once

#include "platform/sandbox/due_queue.h"
#include "platform/services/attribution.h"
#include "platform/services/service_journal.h"

#include <optional>

namespace platform {

// The attribution service on the desktop: every call becomes a line of the service journal under
// "attribution". The deep link is answered once per launch, a moment after it is asked for, with the
// scripted dictionary (an organic install by default).
class DesktopAttribution final : public Attribution {
public:
    struct Script {
        DeepLink answer{{"ad_network", "organic"}};
        double answerSeconds = 0.1;
        bool answers = true; // false: the request is never answered
    };

    explicit DesktopAttribution(ServiceJournal& journal) : journal_(journal) {}

    void init(std::string_view apiKey) override {
        journal_.addSecret(std::string(apiKey));
        journal_.record(service, "init", {});
    }
    void getDeeplink(std::function<void(const DeepLink&)> answer) override {
        journal_.record(service, "deeplink", {});
        if (asked_ || !answer || !script.answers) return;
        asked_ = true;
        due_.after(script.answerSeconds, [this, answer = std::move(answer)] { answer(script.answer); });
    }
    void connect() override { journal_.record(service, "connect", {}); }
    void sendEvent(std::string_view name) override {
        journal_.record(service, "event", {ServiceJournal::quoted(name)});
    }

    Script script;
    void advance(double seconds) { due_.advance(seconds); }

    static constexpr const char* service = "attribution";

private:
    ServiceJournal& journal_;
    DueQueue due_;
    bool asked_ = false;
};

} // namespace platform

#pragma once

#include "platform/services/device_notices.h"
#include "platform/services/service_journal.h"

namespace platform {

// Device notices on the desktop: a toast becomes a line of the service journal under "device".
class DesktopNotices final : public DeviceNotices {
public:
    explicit DesktopNotices(ServiceJournal& journal) : journal_(journal) {}
    void showToast(std::string_view message) override {
        journal_.record("device", "toast", {ServiceJournal::quoted(message)});
    }

private:
    ServiceJournal& journal_;
};

} // namespace platform

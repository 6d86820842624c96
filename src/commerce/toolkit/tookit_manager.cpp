/*
 * Calls the Android toolkit's classes by name through the platform bridge, handing over the
 * current host activity each time. The launch-source query deals with errors itself because it
 * must answer a bool; the other calls run inside guarded, which turns the outcome into text.
 */
#include "commerce/toolkit/tookit_manager.h"

#include "engine/core/log.h"
#include "platform/services/outside_services.h"

namespace commerce::AndroidTookit {

namespace {

using platform::android::Args;
using platform::android::BridgeError;

// Can be null, so both users check it before calling.
platform::android::Bridge* bridge() {
    return platform::outsideServices().android.get();
}

// Runs a toolkit call and answers "0", or the phone's exception text.
template <class Call>
std::string guarded(Call&& call) {
    // Without a bridge the answer is "no toolkit", a third result besides "0" and the exception
    // text. Only BridgeError becomes text; other exceptions pass through.
    auto* phone = bridge();
    if (!phone) return "no toolkit";
    try {
        call(*phone);
        return "0";
    } catch (const BridgeError& error) {
        return error.what();
    }
}

} // namespace

bool TookitManager::LuncherFromNortification() {
    auto* phone = bridge();
    if (!phone) return false;
    try {
        // The query is a method of an instance, so a launcher object is made first.
        auto launcher = phone->construct(LauncherTypeClassName);
        return platform::android::asBool(
            launcher->call("LuncherFromNortification", Args{phone->hostActivity()}));
    } catch (const BridgeError& error) {
        // A launch whose source cannot be read counts as an ordinary one.
        engine::Log::warning("The launch source could not be read: {}", error.what());
        return false;
    }
}

std::string TookitManager::Contact(std::string_view email) {
    return guarded([&](platform::android::Bridge& phone) {
        phone.callStatic(ContactClassName, "contact", Args{phone.hostActivity(), std::string(email)});
    });
}

std::string TookitManager::ShowPolicy() {
    return guarded([](platform::android::Bridge& phone) {
        phone.callStatic(PolicyFullClassName, "show", Args{phone.hostActivity(), std::string(policyPage)});
    });
}

std::string TookitManager::Share() {
    return guarded([](platform::android::Bridge& phone) {
        phone.construct(ShareFullClassName)->call("shareApp", Args{phone.hostActivity()});
    });
}

void TookitManager::Rtpj() {
    // The answer is dropped, so the caller does not learn whether the call worked.
    guarded([](platform::android::Bridge& phone) {
        phone.callStatic(ContactClassName, "doRtpj", Args{phone.hostActivity()});
    });
}

} // namespace commerce::AndroidTookit

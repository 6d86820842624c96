#include "platform/services/android_bridge.h"
#include "platform/services/ui_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace platform {
namespace {

using android::Args;
using android::BridgeError;
using android::Value;

class Listener final : public android::Proxy {
public:
    Listener() : Proxy("com.example.Listener") {}
    std::vector<std::string> heard;

protected:
    // Notes the method name and answers with an empty Value, ignoring the arguments.
    Value invoke(std::string_view method, const Args&) override {
        heard.emplace_back(method);
        return {};
    }
};

TEST(AndroidBridge, CallsByNameAndRaisesCatchableErrorsForUnknownNames) {
    ServiceJournal journal;
    // Inline mode runs posted work inside the posting call, so the checks below need no waiting.
    UiThread ui(UiThread::Mode::Inline);
    android::Bridge bridge(journal, ui);
    bridge.defineStatic("com.example.Maths", "twice",
                        [](const Args& a) -> Value { return 2 * android::asInt(a[0]); });
    bridge.defineConstructor("com.example.Box", [](const Args&) {
        auto box = std::make_shared<android::Object>("com.example.Box");
        box->define("size", [](const Args&) -> Value { return 3; });
        return box;
    });
    bridge.defineInterface("com.example.Listener");

    EXPECT_EQ(android::asInt(bridge.callStatic("com.example.Maths", "twice", {21})), 42);
    EXPECT_EQ(android::asInt(bridge.construct("com.example.Box")->call("size")), 3);
    EXPECT_EQ(bridge.proxy<Listener>()->interfaceName(), "com.example.Listener");

    EXPECT_THROW(bridge.callStatic("com.example.Nothing", "twice"), BridgeError);
    EXPECT_THROW(bridge.callStatic("com.example.Maths", "thrice"), BridgeError);
    // Maths is a known class with a static method but no constructor, so being known is not enough
    // to be constructed.
    EXPECT_THROW(bridge.construct("com.example.Maths"), BridgeError);
    EXPECT_THROW(bridge.construct("com.example.Box")->call("weight"), BridgeError);
    EXPECT_THROW(bridge.checkInterface("com.example.Unknown"), BridgeError);
    // Values are not converted: text that spells a number is still not an int.
    EXPECT_THROW(android::asInt(Value{std::string("7")}), BridgeError);

    bridge.defineStaticField("com.example.Maths", "ANSWER", 42);
    EXPECT_EQ(android::asInt(bridge.getStatic("com.example.Maths", "ANSWER")), 42);
    EXPECT_THROW(bridge.getStatic("com.example.Maths", "QUESTION"), BridgeError);

    auto activity = bridge.hostActivity();
    EXPECT_FALSE(android::asBool(activity->call("decideRT")));
    activity->call("doFeedback");
    // The phone's own views only reach the journal.
    auto toast = android::asObject(bridge.callStatic(
        "android.widget.Toast", "makeText",
        {activity, std::string("Saved"), bridge.getStatic("android.widget.Toast", "LENGTH_SHORT")}));
    toast->call("show");
    bridge.construct("android.graphics.Rect", {1, 2, 3, 4});
    auto content =
        android::asObject(activity->call("findViewById", {bridge.getStatic("android.R$id", "content")}));
    ASSERT_TRUE(content);
    content->call("removeView", {toast});
    // Only some calls leave a line: looking up a static field, decideRT and findViewById do not.
    // Objects passed as arguments are left out too, so makeText shows its text and the duration 0
    // but not the activity.
    EXPECT_EQ(journal.lines(),
              (std::vector<std::string>{"activity doFeedback", R"(android Toast.makeText "Saved" 0)",
                                        "android Toast.show", "android Rect.new 1 2 3 4",
                                        "android FrameLayout.removeView"}));
    bool ran = false;
    bridge.runOnUiThread([&] { ran = true; });
    EXPECT_TRUE(ran) << "inline: at once";
}

TEST(UiThread, RunsWorkInOrderWithoutMakingThePosterWaitAndFinishesItBeforeEnding) {
    // Declared outside the block so that they outlive the thread whose tasks refer to them.
    std::vector<int> order;
    std::atomic<bool> release{false};
    std::thread::id worker;
    {
        UiThread ui;
        ui.post([&] {
            worker = std::this_thread::get_id();
            // Holds the queue until the poster sets release further down. If post ran or waited
            // for its task, the test would hang here.
            while (!release)
                std::this_thread::yield();
            order.push_back(1);
        });
        // The exception must stay inside this one task, as tasks 2 to 5 still have to run.
        ui.post([&] { throw std::runtime_error("a failing task"); });
        for (int i = 2; i <= 5; ++i)
            ui.post([&order, i] { order.push_back(i); });
        // The poster is not held up by the blocked first task.
        release = true;
    }
    // The UiThread has been destroyed by now, which finished its queue, so order and worker can be
    // read without a lock.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_NE(worker, std::this_thread::get_id());
}

} // namespace
} // namespace platform

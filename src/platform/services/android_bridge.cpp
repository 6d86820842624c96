/*
 * Stands in for the phone's Java side with tables of classes, static members, constructors and
 * interfaces that are looked up by name. The define methods fill the tables, and calls find their
 * handler there and run it directly on the calling thread. Unknown names and values of the wrong
 * kind surface as BridgeError. The constructor sets up the activity object and the view classes;
 * work for the UI thread goes through that activity to `uiThread_`.
 */
#include "platform/services/android_bridge.h"

#include <fmt/format.h>

namespace platform::android {

namespace {

const char* kindName(const Value& value) {
    // Indexed by the variant's alternative, so the order has to follow that of `Value`. A new
    // alternative needs an entry at the same position, or the lookup reads the wrong name or runs
    // past the end.
    static const char* names[] = {"null", "boolean", "number", "number", "text", "object"};
    return names[value.index()];
}

[[noreturn]] void wrongKind(const Value& value, const char* wanted) {
    throw BridgeError(fmt::format("expected {}, got {}", wanted, kindName(value)));
}

} // namespace

bool asBool(const Value& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b;
    // Null is not taken as false: it throws "expected a boolean, got null".
    wrongKind(value, "a boolean");
}

int asInt(const Value& value) {
    // Only a value held as int passes; a number of another type is refused, not rounded.
    if (auto* i = std::get_if<int>(&value)) return *i;
    wrongKind(value, "an integer");
}

std::string asText(const Value& value) {
    if (auto* t = std::get_if<std::string>(&value)) return *t;
    // Null becomes an empty text, so a caller cannot tell the two apart afterwards.
    if (std::holds_alternative<std::monostate>(value)) return {};
    wrongKind(value, "a text");
}

ObjectRef asObject(const Value& value) {
    // Null comes back as an empty reference, which the caller has to test before using it.
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    if (auto* o = std::get_if<ObjectRef>(&value)) return *o;
    wrongKind(value, "an object");
}

Value Object::call(std::string_view method, const Args& args) {
    // Methods belong to the single object, not its class: two objects with the same class name can
    // answer to different methods.
    auto it = methods_.find(method);
    if (it == methods_.end()) throw BridgeError(fmt::format("{} has no method {}", className_, method));
    return it->second(args);
}

Value Runnable::invoke(std::string_view method, const Args&) {
    if (method != "run") throw BridgeError(fmt::format("java.lang.Runnable has no method {}", method));
    // Empty work is accepted and does nothing.
    if (work_) work_();
    return {};
}

Bridge::Bridge(ServiceJournal& journal, UiThread& uiThread) : journal_(journal), uiThread_(uiThread) {
    // Registered up front so that `checkInterface` accepts the runnable interface from the start.
    defineInterface(std::string(Runnable::interface));
    auto activity = std::make_shared<Object>("com.merovanta.slots.GameActivity");
    activity->define("runOnUiThread", [this](const Args& args) -> Value {
        // A missing argument and a null are treated alike: both throw to the caller at once, and
        // nothing is posted.
        auto task = args.empty() ? nullptr : asObject(args[0]);
        if (!task) throw BridgeError("runOnUiThread needs a runnable");
        // The lambda holds its own reference, so the task stays alive until it has run even if the
        // caller drops it.
        uiThread_.post([task] { task->call("run"); });
        return {};
    });
    auto context = std::make_shared<Object>("android.content.Context");
    // The context is created once and captured, so every call returns the same object.
    activity->define("getApplicationContext", [context](const Args&) -> Value { return context; });
    // The host's own calls only reach the journal on the desktop; the rating prompt never shows.
    for (const char* name : {"onBuyItem", "doRT", "doFeedback"})
        activity->define(name, [this, name](const Args& args) -> Value {
            // Arguments that are not texts are left out of the entry: a call with "gem" and 3
            // journals only "gem".
            std::vector<std::string> texts;
            for (auto& a : args)
                if (auto* t = std::get_if<std::string>(&a)) texts.push_back(ServiceJournal::quoted(*t));
            journal_.record("activity", name, texts);
            return {};
        });
    activity->define("decideRT", [](const Args&) -> Value { return false; });
    activity_ = std::move(activity);
    // Has to come after `activity_` is set, because it adds `findViewById` to that object.
    defineViewClasses();
}

// The phone's own view classes the game touches: a toast, the content view and screen rectangles.
// The desktop has no views behind them, so each call only reaches the journal.
void Bridge::defineViewClasses() {
    // Unlike the activity's own calls above, integers are kept here too; objects, nulls and other
    // kinds are skipped.
    auto texts = [](const Args& args) {
        std::vector<std::string> out;
        for (auto& a : args) {
            if (auto* t = std::get_if<std::string>(&a))
                out.push_back(ServiceJournal::quoted(*t));
            else if (auto* i = std::get_if<int>(&a))
                out.push_back(ServiceJournal::number(*i));
        }
        return out;
    };
    // Builds a method that journals under the given name and returns null. The helpers are
    // captured by value because the method lives on in the tables after this function returns.
    auto journalled = [this, texts](std::string call) {
        return [this, texts, call = std::move(call)](const Args& args) -> Value {
            journal_.record("android", call, texts(args));
            return {};
        };
    };

    defineStaticField("android.widget.Toast", "LENGTH_SHORT", 0);
    defineStaticField("android.widget.Toast", "LENGTH_LONG", 1);
    defineStatic("android.widget.Toast", "makeText", [this, journalled](const Args& args) -> Value {
        // (context, text, duration): the context is not journalled.
        std::vector<std::string> shown;
        // Missing arguments are simply left out, but one of the wrong kind throws before the
        // journal is written and no toast is made.
        if (args.size() > 1) shown.push_back(ServiceJournal::quoted(asText(args[1])));
        if (args.size() > 2) shown.push_back(ServiceJournal::number(asInt(args[2])));
        journal_.record("android", "Toast.makeText", shown);
        auto toast = std::make_shared<Object>("android.widget.Toast");
        toast->define("setGravity", journalled("Toast.setGravity"));
        toast->define("show", journalled("Toast.show"));
        return toast;
    });
    defineStaticField("android.view.Gravity", "CENTER", 17);
    defineStaticField("android.view.View", "VISIBLE", 0);
    defineStaticField("android.view.View", "INVISIBLE", 4);
    constexpr int contentId = 0x01020002;
    defineStaticField("android.R$id", "content", contentId);
    defineConstructor("android.graphics.Rect", [this, texts](const Args& args) -> ObjectRef {
        journal_.record("android", "Rect.new", texts(args));
        return std::make_shared<Object>("android.graphics.Rect");
    });
    auto content = std::make_shared<Object>("android.widget.FrameLayout");
    content->define("removeView", journalled("FrameLayout.removeView"));
    activity_->define("findViewById", [content](const Args& args) -> Value {
        // The type is tested before `asInt`, so an argument of another kind gives null instead of
        // throwing. The id 16908290 (0x01020002) returns the one shared content view; other ids
        // give null.
        if (!args.empty() && std::get_if<int>(&args[0]) && asInt(args[0]) == contentId) return content;
        return {};
    });
}

void Bridge::defineStatic(std::string className, std::string method, StaticMethod fn) {
    // The class entry is created on first use, so members can be defined in any order, and
    // defining the same method again replaces the earlier one. No lock is taken, so registration
    // has to be finished before another thread looks anything up.
    classes_[std::move(className)].statics[std::move(method)] = std::move(fn);
}

void Bridge::defineStaticField(std::string className, std::string field, Value value) {
    classes_[std::move(className)].fields[std::move(field)] = std::move(value);
}

void Bridge::defineConstructor(std::string className, Constructor fn) {
    classes_[std::move(className)].constructor = std::move(fn);
}

void Bridge::defineInterface(std::string interfaceName) {
    interfaces_.insert(std::move(interfaceName));
}

const Bridge::ClassInfo& Bridge::info(std::string_view className) const {
    auto it = classes_.find(className);
    // An unknown class fails here; a known class without the wanted member fails in the caller
    // with its own message.
    if (it == classes_.end()) throw BridgeError(fmt::format("class not found: {}", className));
    return it->second;
}

Value Bridge::callStatic(std::string_view className, std::string_view method, const Args& args) {
    auto& statics = info(className).statics;
    auto it = statics.find(method);
    if (it == statics.end()) throw BridgeError(fmt::format("{} has no static method {}", className, method));
    return it->second(args);
}

Value Bridge::getStatic(std::string_view className, std::string_view field) const {
    auto& fields = info(className).fields;
    auto it = fields.find(field);
    if (it == fields.end()) throw BridgeError(fmt::format("{} has no static field {}", className, field));
    return it->second;
}

ObjectRef Bridge::construct(std::string_view className, const Args& args) {
    auto& constructor = info(className).constructor;
    // A class that was given only statics or fields has an entry but an empty constructor, and
    // calling that would throw a different exception type.
    if (!constructor) throw BridgeError(fmt::format("{} has no constructor", className));
    return constructor(args);
}

void Bridge::checkInterface(std::string_view interfaceName) const {
    if (!interfaces_.contains(interfaceName))
        throw BridgeError(fmt::format("interface not found: {}", interfaceName));
}

void Bridge::runOnUiThread(std::function<void()> work) {
    // Takes the same route as a call made on the activity itself, so the work is posted to
    // `uiThread_`, not run here.
    activity_->call("runOnUiThread", {ObjectRef(std::make_shared<Runnable>(std::move(work)))});
}

void Bridge::setDebug(bool on) {
    // The flag has its own mutex, so it can be switched on one thread while another reads it.
    std::lock_guard lock(debugMutex_);
    debug_ = on;
}

bool Bridge::debug() const {
    std::lock_guard lock(debugMutex_);
    return debug_;
}

} // namespace platform::android

#pragma once

#include "platform/services/service_journal.h"
#include "platform/services/ui_thread.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::android {

class Object;
using ObjectRef = std::shared_ptr<Object>;

// A value crossing the bridge: null, a boolean, a number, a text or an object.
using Value = std::variant<std::monostate, bool, int, float, std::string, ObjectRef>;
using Args = std::vector<Value>;

// What the phone's side raises: an unknown class, method or interface, a wrong argument, or a
// failure inside the called code. Callers catch it as they would the phone's exception.
class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reading an argument or an answer; a value of another kind raises a BridgeError.
bool asBool(const Value& value);
int asInt(const Value& value);
std::string asText(const Value& value);
// Null for a null value; a BridgeError for anything else that is not an object.
ObjectRef asObject(const Value& value);

// An object on the phone's side: it answers calls by method name.
class Object {
public:
    using Method = std::function<Value(const Args&)>;

    explicit Object(std::string className) : className_(std::move(className)) {}
    virtual ~Object() = default;

    const std::string& className() const { return className_; }
    // Adds a method; the stand-ins build their objects this way before handing them out.
    void define(std::string name, Method method) { methods_[std::move(name)] = std::move(method); }
    // Calls a method by name; an unknown name raises a BridgeError.
    virtual Value call(std::string_view method, const Args& args = {});

private:
    std::string className_;
    std::map<std::string, Method, std::less<>> methods_;
};

// The game's implementation of one of the phone's listener interfaces: the phone's side calls
// `invoke` with the interface method's name, on whatever thread it likes.
class Proxy : public Object {
public:
    explicit Proxy(std::string interfaceName) : Object(std::move(interfaceName)) {}
    const std::string& interfaceName() const { return className(); }
    Value call(std::string_view method, const Args& args = {}) override { return invoke(method, args); }

protected:
    virtual Value invoke(std::string_view method, const Args& args) = 0;
};

// A task for the UI thread ("java.lang.Runnable").
class Runnable final : public Proxy {
public:
    static constexpr std::string_view interface = "java.lang.Runnable";
    explicit Runnable(std::function<void()> work) : Proxy(std::string(interface)), work_(std::move(work)) {}

protected:
    Value invoke(std::string_view method, const Args&) override;

private:
    std::function<void()> work_;
};

// The registry of the phone's classes: static methods and constructors by name, and the interfaces
// that proxies may implement. Stand-ins define their classes once while the bundle is made; calls
// may then come from any thread.
class Bridge {
public:
    using StaticMethod = std::function<Value(const Args&)>;
    using Constructor = std::function<ObjectRef(const Args&)>;

    Bridge(ServiceJournal& journal, UiThread& uiThread);

    void defineStatic(std::string className, std::string method, StaticMethod fn);
    // A class constant, such as "LENGTH_SHORT" of "android.widget.Toast".
    void defineStaticField(std::string className, std::string field, Value value);
    void defineConstructor(std::string className, Constructor fn);
    void defineInterface(std::string interfaceName);

    Value callStatic(std::string_view className, std::string_view method, const Args& args = {});
    Value getStatic(std::string_view className, std::string_view field) const;
    ObjectRef construct(std::string_view className, const Args& args = {});
    // Checks that a proxy for this interface can be made; an unknown interface raises a BridgeError.
    void checkInterface(std::string_view interfaceName) const;
    template <class P, class... A>
    std::shared_ptr<P> proxy(A&&... args) {
        auto made = std::make_shared<P>(std::forward<A>(args)...);
        checkInterface(made->interfaceName());
        return made;
    }

    // The game's activity: "runOnUiThread", "getApplicationContext", "findViewById", "onBuyItem",
    // "decideRT", "doRT", "doFeedback".
    ObjectRef hostActivity() const { return activity_; }
    // Posts work to the UI thread as "runOnUiThread" does.
    void runOnUiThread(std::function<void()> work);
    UiThread& uiThread() { return uiThread_; }

    // The bridge's own diagnostic lines, off by default in the game.
    void setDebug(bool on);
    bool debug() const;

private:
    struct ClassInfo {
        std::map<std::string, StaticMethod, std::less<>> statics;
        std::map<std::string, Value, std::less<>> fields;
        Constructor constructor;
    };
    const ClassInfo& info(std::string_view className) const;
    void defineViewClasses();

    ServiceJournal& journal_;
    UiThread& uiThread_;
    std::map<std::string, ClassInfo, std::less<>> classes_;
    std::set<std::string, std::less<>> interfaces_;
    ObjectRef activity_;
    mutable std::mutex debugMutex_;
    bool debug_ = false;
};

} // namespace platform::android

#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <map>
#include <string>

namespace devtools {

// An on-screen log for developers: lines and keyed values in yellow at the top left, over every
// scene. The first `Log` creates its node "Test log", which survives scene loads.
class TestLog : public engine::Component {
public:
    std::string str;
    int line = 0;
    std::map<std::string, std::string> dic;
    engine::Ref<engine::Text> label;

    static inline engine::Ref<TestLog> instance;

    // Appends a line.
    static void Log(const std::string& s);
    // Shows a keyed value; a changed value replaces the old one, an unchanged one does nothing.
    static void Log(const std::string& key, const std::string& s);
    // The text shown: every keyed value and six spaces, then the lines.
    std::string shownText() const;

protected:
    void onAwake() override;
    void onUpdate() override;

private:
    static TestLog& ensureInstance();
};

// The frame time, smoothed, and the frames per second in white at the top left; the node survives
// scene loads.
class FPSDisplay : public engine::Component {
public:
    float deltaTime = 0;
    engine::Ref<engine::Text> label;

    // "12.3 ms (81 fps)".
    static std::string textFor(float deltaTime);

protected:
    void onStart() override;
    void onUpdate() override;
};

} // namespace devtools

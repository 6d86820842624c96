#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <string>

namespace frame {

// Keeps labels sharp when a font's glyph pages are rebuilt: the engine's notice marks the font,
// and after the step's updates every label of the scene drawn in that font lays itself out again.
class FontUpdater : public engine::Component {
public:
    bool isDirty = false;
    // Resource path of the font whose glyph pages were rebuilt.
    std::string dirtyFont;

protected:
    void onAwake() override;
    void onLateUpdate() override;
    void onDestroy() override;

private:
    void fontRebuilt(const std::string& font);

    engine::Event<const std::string&>::Id subscription_ = 0;
};

} // namespace frame

#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace toolkittest {

// Keeps every text a label shows, one entry per change. It looks before and after the step's
// routines, so a write made between two steps is seen too.
class TextRecorder : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    std::vector<std::string> texts;

protected:
    void onUpdate() override { look(); }
    void onLateUpdate() override { look(); }

private:
    void look() {
        if (texts.empty() || texts.back() != label->text()) texts.push_back(label->text());
    }
};

} // namespace toolkittest

#pragma once

#include "engine/scene/component.h"

#include <string>

namespace devtools {

// Buttons for developers that drive the task services: three register a task by its bare id, six
// send progress of a condition, two show and hide `taskPanel`. They sit in a column at the top
// left, on a canvas of their own.
class TestTask : public engine::Component {
public:
    engine::Ref<engine::Node> taskPanel;

    static void acceptTask(const std::string& taskID);
    static void sendProgress(const std::string& conditionId, int amount);

protected:
    void onStart() override;
};

} // namespace devtools

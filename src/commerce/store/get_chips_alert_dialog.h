#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <string_view>

namespace commerce {

// A small popup that shows a coin count ("X30,000") for a few seconds. Nothing opens it yet.
class GetChipsAlertDialog : public engine::Component {
public:
    static constexpr float showSeconds = 5;

    engine::Ref<engine::Text> chipsText;
    engine::Ref<engine::Node> image;

    // Builds the dialog from its template under `parent`, at the parent's position, and plays it in.
    static engine::Ref<GetChipsAlertDialog>
    createAndShow(std::string_view templatePath, engine::Ref<engine::Node> parent, std::int64_t chips);

    void onClickBg() { close(); }
    void close();

private:
    void show();
};

// The dialog's template.
inline constexpr const char* getChipsAlertTemplate = "prefab/game/GetChipsAlertDialog";
engine::Ref<engine::Node> buildGetChipsAlertDialog(engine::Ref<engine::Node> parent);

} // namespace commerce

#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <string_view>

namespace frame {

// A two-button alert view: a title, a message and two captioned buttons over an optional backdrop.
// Either button raises its event and then takes the whole view away. Every label and the backdrop
// may be left out of the layout; the setters then do nothing.
class MesViewHandler : public engine::Component {
public:
    using ButtonDelegate = engine::Event<>;

    ButtonDelegate OKEvent;
    ButtonDelegate CancelEvent;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::Text> OkbuttonTitle;
    engine::Ref<engine::Text> CancelbuttonTitle;
    engine::Ref<engine::Image> background;

    void Title(std::string_view text) { setLabel(title, text); }
    void Detail(std::string_view text) { setLabel(detail, text); }
    void OkText(std::string_view text) { setLabel(OkbuttonTitle, text); }
    void CancelText(std::string_view text) { setLabel(CancelbuttonTitle, text); }
    void BGSprite(engine::SpritePtr sprite);

    // Bound to the two buttons.
    void OKPress();
    void CancelPress();

protected:
    void onDestroy() override;

private:
    static void setLabel(const engine::Ref<engine::Text>& label, std::string_view text);
};

} // namespace frame

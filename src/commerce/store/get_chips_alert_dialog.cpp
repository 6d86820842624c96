/*
 * Builds a coin-count popup and runs its short life. createAndShow makes the node from a template,
 * fills in the count and calls show, whose tween sequence ends in close. buildGetChipsAlertDialog
 * lays out the template and puts the dialog component on its root, the node createAndShow asks for
 * it.
 */
#include "commerce/store/get_chips_alert_dialog.h"

#include "engine/assets/resources.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/graphic.h"
#include "toolkit/numbers/number_text.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"

namespace commerce {

engine::Ref<GetChipsAlertDialog> GetChipsAlertDialog::createAndShow(std::string_view templatePath,
                                                                    engine::Ref<engine::Node> parent,
                                                                    std::int64_t chips) {
    if (!parent) return {};
    auto node = engine::resources(parent->world()).instantiate(templatePath, parent);
    auto dialog = node ? node->get<GetChipsAlertDialog>() : engine::Ref<GetChipsAlertDialog>{};
    if (!dialog) return {};
    node->setLocalPosition({0, 0, 0});
    if (dialog->chipsText) dialog->chipsText->setText("X" + toolkit::groupedDigits(chips));
    dialog->show();
    return dialog;
}

void GetChipsAlertDialog::show() {
    // With no image there is no sequence, so nothing closes the popup by itself; a tap still does.
    if (!image) return;
    image->setLocalScale(0.2f);
    // A tap can close the popup before the sequence is over, so the callback tests its Ref before
    // closing again.
    auto self = engine::Ref<GetChipsAlertDialog>(this);
    // The steps take 0.2 s up to 1.1, 0.05 s back to 1.0, 5 s of rest and 0.01 s at the same size,
    // so close runs about 5.26 s after show.
    engine::tween::sequence(image)
        .append(engine::tween::scale(image, 1.1f, 0.2f))
        .append(engine::tween::scale(image, 1.0f, 0.05f))
        .appendInterval(showSeconds)
        .append(engine::tween::scale(image, 1.0f, 0.01f))
        .appendCallback([self] {
            if (self) self->close();
        });
}

void GetChipsAlertDialog::close() {
    engine::destroy(node());
}

engine::Ref<engine::Node> buildGetChipsAlertDialog(engine::Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto& res = engine::resources(parent->world());
    auto root = parent->addChild("GetChipsAlertDialog");
    // Stretched over the parent, because the root's own image and button are the area that takes
    // the tap.
    root->stretch();
    auto dialog = root->add<GetChipsAlertDialog>();
    // A tap anywhere closes it.
    auto background = root->add<engine::Image>();
    background->sprite = res.sprite("ui/white");
    // Almost transparent: the sheet gives the button a graphic to be tapped on without visibly
    // darkening what lies behind.
    background->setColor({0, 0, 0, 0.01f});
    root->add<engine::Button>()->onClick.add([dialog] {
        if (dialog) dialog->onClickBg();
    });
    auto panel = widgets::panel(root, "Image", {360, 160}, {.tone = widgets::Tone::Gold});
    widgets::place(widgets::coinStack(panel, "Coins", 90)->node(), widgets::Align::Left, {24, 0});
    dialog->chipsText = widgets::displayText(panel, "ChipsText", "X0", {220, 70}, widgets::goldText(52));
    widgets::place(dialog->chipsText->node(), widgets::Align::Center, {60, 0});
    // show scales this panel alone, so the tap area keeps its full size while the popup grows in.
    dialog->image = panel;
    return root;
}

} // namespace commerce

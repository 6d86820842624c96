/*
 * Brings the popup to the front whenever it is enabled, and on request opens the store page and
 * then hides itself.
 */
#include "commerce/outofmoney/gui_outof_money_view.h"

#include "engine/timing/tween_ease.h"
#include "frame/popups/gui_view.h"

namespace commerce {

void GUIOutofMoneyView::onEnable() {
    node()->setAsLastSibling();
}

void GUIOutofMoneyView::GoToStore() {
    // The first visit registers the page it makes under storePath, so later visits find it here.
    if (auto store = frame::GUIView::registered(storePath)) {
        frame::GUIView::DisplayExistedView(store, {1, 1, 1}, 0.2f, true, true, false);
    } else if (auto made = frame::GUIView::Display("Canvas", storePath, 0.2f, false, engine::Ease::OutBack,
                                                   true, false)) {
        made->setActive(true);
        frame::GUIView::AddSubview(storePath, made);
    }
    Close();
}

} // namespace commerce

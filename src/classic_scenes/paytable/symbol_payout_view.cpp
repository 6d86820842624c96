#include "classic_scenes/paytable/symbol_payout_view.h"

#include "classic/config/symbol_manager.h"
#include "classic/scene/scene_info_manager.h"
#include "classic_scenes/classic_text.h"
#include "classic_scenes/paytable/paytable_rules.h"

namespace classic {

namespace {

// The scene's sprite of a symbol id, or none.
engine::SpritePtr sceneSprite(std::size_t id) {
    auto info = SceneInfoManager::Instance();
    if (!info || id >= info->iconSprite.size()) return nullptr;
    return info->iconSprite[id];
}

// A symbol the art drew small inside its square for large reel cells, cut down to its body so that it
// fills its box as the other machines' symbols do; the glow around the body stays inside the box.
engine::SpritePtr bodyOf(engine::SpritePtr sprite) {
    if (!sprite || sprite->inset >= 1 || sprite->sliced() || sprite->padded()) return sprite;
    auto body = std::make_shared<engine::render::Sprite>(*sprite);
    const float margin = (1 - sprite->inset) / 2;
    const engine::Rect& uv = sprite->uv;
    body->uv = {uv.x + uv.width * margin, uv.y + uv.height * margin, uv.width * sprite->inset,
                uv.height * sprite->inset};
    body->size = sprite->size * sprite->inset;
    body->inset = 1;
    return body;
}

// Shows the sprite, or hides the image when the scene has none (a package may carry one per symbol).
void showOrHide(const engine::Ref<engine::Image>& image, engine::SpritePtr sprite) {
    if (!image) return;
    image->sprite = bodyOf(std::move(sprite));
    image->node()->setActive(image->sprite != nullptr);
}

} // namespace

void paytableText::fillText(int number, int reward) {
    if (numberText) numberText->setText(std::to_string(number));
    if (rewardText) rewardText->setText(std::to_string(reward));
}

void SymbolPayoutView::onStart() {
    if (symbolInfoDetail) {
        posX = symbolInfoDetail->anchoredPosition().x;
        originPosY = symbolInfoDetail->anchoredPosition().y;
    }
    auto symbols = SymbolManager::Instance();
    if (symbols && symbols->loaded() && symbols->tables.hasSymbol(index))
        updateViewForSymbol(symbols->tables.symbol(index));
}

void SymbolPayoutView::updateViewForSymbol(const Symbol& symbol) {
    showOrHide(symbolImage, sceneSprite(static_cast<std::size_t>(symbol.id)));
    if (symbol.isWild()) {
        showOrHide(wildImage2, sceneSprite(10));
        showOrHide(wildImage3, sceneSprite(11));
    }
    if (addtionalText) {
        auto symbols = SymbolManager::Instance();
        addtionalText->setText(
            symbol.isScatter() && symbols
                ? scatterFreeSpinText(symbols->tables,
                                      classicText("paytable_scatter_free_spins", scatterFreeSpinEnglish))
                : "");
    }

    for (auto& row : rows_)
        if (row) row->destroy();
    rows_.clear();
    if (!payLineTemplate || !symbolInfoDetail) return;
    const float lineWidth = payLineSize.x;
    const float lineHeight = payLineSize.y;
    const float scale = lineWidth > 0 ? symbolInfoDetail->size().x / lineWidth : 1;
    for (const auto& [count, pay] : payRows(symbol)) {
        auto row = payLineTemplate(node());
        if (!row) continue;
        row->setLocalScale(scale);
        const auto place = payRowPlace(symbol.isWild(), count, posX, originPosY, lineHeight, scale);
        row->setAnchoredPosition({place.x, place.y});
        if (auto text = row->get<paytableText>()) text->fillText(count, pay);
        rows_.push_back(row);
    }
}

} // namespace classic

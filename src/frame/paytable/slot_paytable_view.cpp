/*
 * Runs the older paytable view from the scene table: it reads the paths and page count, dresses
 * the buttons from a sprite sheet, loads the pages and shows the first. The table must be read
 * before anything else, as each later step takes its path or count from it. The arrows then move
 * one index within the loaded pages.
 */
#include "frame/paytable/slot_paytable_view.h"

#include "frame/popups/gui_view.h"
#include "frame/slot_scene_info.h"
#include "frame/sound/sound_manager.h"

#include <charconv>

namespace frame {

namespace {

// Sprite j of the sheet is button j's; j + this is its pressed look.
constexpr std::size_t pressedOffset = 3;
constexpr float hideSeconds = 0.25f;

void play(const char* sound) {
    if (auto manager = SoundManager::Instance()) manager->PlayAudioEffect(sound);
}

} // namespace

PaytableTextureInfo PaytableTextureInfo::paytableInfoForScene() {
    PaytableTextureInfo info;
    info.PaytableTexturePath = SlotSceneInfo::getSceneValueForKey("PaytableTexturePath");
    const std::string count = SlotSceneInfo::getSceneValueForKey("numberOfPaytable");
    int value = 0;
    auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
    // Text that isn't wholly a number counts as 0. A negative count is kept, but the page loop
    // then adds nothing.
    info.numbersOfMainPaytable = error == std::errc() && end == count.data() + count.size() ? value : 0;
    info.buttonTexture = SlotSceneInfo::getSceneValueForKey("buttonTexture");
    return info;
}

void SlotPaytableView::onStart() {
    textureInfo = PaytableTextureInfo::paytableInfoForScene();
    auto& res = engine::resources(world());
    const auto sheet = res.sprites(textureInfo.buttonTexture);
    for (std::size_t j = 0; j < allbuttons.size(); ++j) {
        auto* button = allbuttons[j].get();
        if (!button) continue;
        // A sheet with too few sprites leaves the remaining buttons with the art they already
        // have.
        if (auto image = button->targetGraphic.as<engine::Image>(); image && j < sheet.size())
            image->sprite = sheet[j];
        // With three buttons and six sprites, button 0 shows sprite 0 and, when pressed, sprite 3.
        if (j + pressedOffset < sheet.size()) button->look.pressedSprite = sheet[j + pressedOffset];
    }
    paytableSprites.clear();
    for (int k = 1; k <= textureInfo.numbersOfMainPaytable; ++k) {
        auto page = res.sprites(textureInfo.PaytableTexturePath + "/0" + std::to_string(k));
        // When the path yields no list of sprites, it is asked for as a single one. Either way one
        // entry is added per number, so page k stays at index k - 1.
        if (page.empty())
            page.push_back(res.sprite(textureInfo.PaytableTexturePath + "/0" + std::to_string(k)));
        paytableSprites.push_back(page.front());
    }
    currentIdx(0);
}

void SlotPaytableView::currentIdx(int index) {
    curIdx = index;
    if (mainPaytable && index >= 0 && index < int(paytableSprites.size()))
        mainPaytable->sprite = paytableSprites[std::size_t(index)];
}

void SlotPaytableView::left() {
    play("paytable_scroll");
    if (curIdx > 0) currentIdx(curIdx - 1);
}

void SlotPaytableView::right() {
    play("paytable_scroll");
    if (curIdx + 1 < int(paytableSprites.size())) currentIdx(curIdx + 1);
}

void SlotPaytableView::backToGame() {
    play("paytable_close");
    GUIView::HideExistedView(node(), hideSeconds, true, true);
}

} // namespace frame

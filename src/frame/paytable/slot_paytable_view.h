#pragma once

#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

#include <string>
#include <vector>

namespace frame {

// Where the older paytable view finds the current machine's pages, from its row of the scene table.
struct PaytableTextureInfo {
    // The resource folder of the pages ("PaytableTexturePath").
    std::string PaytableTexturePath;
    // How many pages ("numberOfPaytable").
    int numbersOfMainPaytable = 0;
    // The buttons' sprite sheet ("buttonTexture").
    std::string buttonTexture;

    static PaytableTextureInfo paytableInfoForScene();
};

// The older paytable view: the pages of the scene table turned with a left and a right button, and
// a button back to the game. Its three buttons take their pictures from one sheet of six sprites:
// sprite j is button j's own and sprite j + 3 its pressed look. The arrows play the scroll sound
// even when there is no further page.
class SlotPaytableView : public engine::Component {
public:
    engine::Ref<engine::Image> mainPaytable;
    std::vector<engine::SpritePtr> paytableSprites;
    // Left, right and back, in the sheet's order.
    std::vector<engine::Ref<engine::Button>> allbuttons;
    static inline PaytableTextureInfo textureInfo;

    int currentIdx() const { return curIdx; }
    void currentIdx(int index);

    void left();
    void right();
    void backToGame();

protected:
    void onStart() override;

private:
    int curIdx = 0;
};

} // namespace frame

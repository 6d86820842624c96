#include "engine/assets/resources.h"
#include "engine/ui/graphic.h"
#include "frame/switching/loading_page.h"
#include "toolkit/widgets/cover.h"

#include <array>
#include <cctype>

namespace frame {

namespace {

struct CardLook {
    const char* sceneName; // as in the scene table
    const char* title;
    widgets::CoverTone tone;
};

using Tone = widgets::CoverTone;

// In the order of the scene table: types 1 to 9 the classic machines, 10 to 21 the three-reel ones.
constexpr std::array<CardLook, 21> cards{{
    {"ocean world", "OCEAN WORLD", Tone::Blue},
    {"magic paradise", "MAGIC PARADISE", Tone::Purple},
    {"pirate", "PIRATE", Tone::Orange},
    {"gems world", "GEMS WORLD", Tone::Pink},
    {"dragon legend", "DRAGON LEGEND", Tone::Red},
    {"luxurious life", "LUXURIOUS LIFE", Tone::Purple},
    {"PartyofFruits", "PARTY OF FRUITS", Tone::Green},
    {"leprechaun", "LEPRECHAUN", Tone::Green},
    {"luckyandwinnie", "LUCKY & WINNIE", Tone::Orange},
    {"wildCannonFire", "WILD CANNON FIRE", Tone::Red},
    {"TopCash", "TOP CASH", Tone::Green},
    {"SlidingDiamond", "SLIDING DIAMOND", Tone::Teal},
    {"MerryChirsmas", "MERRY CHRISTMAS", Tone::Red},
    {"HotSeven", "HOT SEVEN", Tone::Orange},
    {"TripleDoubleHeart", "DOUBLE HEART", Tone::Pink},
    {"SuperComboRespin", "SUPER COMBO", Tone::Purple},
    {"AmericaFlag", "AMERICA FLAG", Tone::Blue},
    {"TripleDoublePaySliding", "TRIPLE PAY", Tone::Teal},
    {"BurningRewind", "BURNING REWIND", Tone::Red},
    {"LuckyWild", "LUCKY WILD", Tone::Teal},
    {"Sliding777Respin", "777 RESPIN", Tone::Blue},
}};

// "PartyofFruits" -> "partyoffruits", "ocean world" -> "oceanworld": the picture's resource name.
std::string pictureKey(std::string_view sceneName) {
    std::string key;
    for (char c : sceneName)
        if (c != ' ') key += char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

engine::Ref<engine::Node> buildCard(const CardLook& look, engine::Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    // The card is a cover at twice its size, so the page's 0.7 shows it a little larger than the
    // lobby does, from the same sharp art.
    constexpr float coverScale = 2;
    auto card = parent->addChild("load");
    card->setSizeDelta(widgets::coverSize * coverScale);
    auto face = widgets::cover(card, "Cover", look.tone, "ui/loading/picture/" + pictureKey(look.sceneName),
                               look.title);
    face->setLocalScale(coverScale);
    // Nothing on the card is pressed: taps fall through to the page, which takes them all.
    for (auto& graphic : card->getAllInChildren<engine::Graphic>(true))
        graphic->raycastTarget = false;
    return card;
}

} // namespace

std::string machineCardPath(std::string_view sceneName) {
    return "NewSlotResources/LoadSlot/Page/" + std::string(sceneName) + "/load";
}

void registerMachineCards(engine::World& world) {
    auto& res = engine::resources(world);
    for (const CardLook& look : cards)
        res.registerTemplate(machineCardPath(look.sceneName),
                             [&look](engine::Ref<engine::Node> parent) { return buildCard(look, parent); });
}

} // namespace frame

#pragma once

#include "classic/rules/slot_result.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace classic {

// Where a machine puts its reels, and how its overlays stack. The numbers are drawn for a canvas of
// 1920 x 1080 and scaled to the machine scene's canvas.
struct AppearenceGeometry {
    std::string folder; // under "prefab/NewSlot/SlotAppearencePrefab/"
    engine::Vec2 linesParentSize;
    std::array<float, 5> reelX;
    engine::Vec2 reelFrameSize;
    // The indicator goes on "addup_front" before the line space (the line space is drawn over it).
    bool indicatorFirst = false;
};

// How a classic machine dresses the shared scene: its reel frames placed and sized, its indicator
// and line-space overlays on the reel area. One appearance per machine, created on "Canvas" on first
// use; the base does nothing.
class SlotViewAppearence3x5 : public engine::Component {
public:
    static constexpr const char* prefabRoot = "prefab/NewSlot/SlotAppearencePrefab/";
    // The geometry's canvas over this scene's.
    static constexpr float layoutScale = 1280.f / 1920.f;
    static constexpr float linesParentY = -40;

    // The appearance of a machine by its scene name (exact), or empty for any other name.
    static engine::Ref<SlotViewAppearence3x5> ViewAppearenceForScene(std::string_view sceneName);
    // The geometry of the nine machines.
    static const AppearenceGeometry* geometryFor(std::string_view sceneName);

    virtual void SetupViewAppearence() {}
    virtual void SetupLinesParent(engine::Ref<engine::Node>) {}
    virtual void SetupLineFrame(const std::vector<engine::Ref<engine::Node>>&) {}
    virtual void SetuplineHalosFrame(const std::vector<engine::Ref<engine::Node>>&) {}
    virtual void SetupbigHaloFrame(engine::Ref<engine::Node>) {}
    virtual void SetupDecoration() {}
    virtual void SetupPaylineImage(engine::Ref<engine::Image>) {}
};

// The appearance of the machines that place the indicator and the line space from the table.
class TableAppearence : public SlotViewAppearence3x5 {
public:
    std::string LineDecorationSpacePath;
    std::string LineIndicatorPath;

    void SetupViewAppearence() override;
    void SetupLinesParent(engine::Ref<engine::Node> linesParent) override;
    void SetupLineFrame(const std::vector<engine::Ref<engine::Node>>& lines) override;

protected:
    explicit TableAppearence(std::string_view sceneName);
    const AppearenceGeometry& geometry() const { return *geometry_; }
    engine::Ref<engine::Node> attachToFront(const std::string& templatePath);

private:
    const AppearenceGeometry* geometry_;
};

class MagicpParadiseAppearence : public TableAppearence {
public:
    MagicpParadiseAppearence() : TableAppearence("magic paradise") {}
};
class PirateAppearence : public TableAppearence {
public:
    PirateAppearence() : TableAppearence("pirate") {}
};
class GemsWorldAppearence : public TableAppearence {
public:
    GemsWorldAppearence() : TableAppearence("gems world") {}
};
class DragonLegendAppearence : public TableAppearence {
public:
    DragonLegendAppearence() : TableAppearence("dragon legend") {}
};
class LuxuriousLifeAppearence : public TableAppearence {
public:
    LuxuriousLifeAppearence() : TableAppearence("luxurious life") {}
};
class PartyOfFruitsAppearence : public TableAppearence {
public:
    PartyOfFruitsAppearence() : TableAppearence("PartyofFruits") {}
};
class LuckyandwinnieAppearence : public TableAppearence {
public:
    LuckyandwinnieAppearence() : TableAppearence("luckyandwinnie") {}
};

// Ocean world recolours its reel area for free spins and shows an animation on the scatters that
// started them, until the next spin.
class OceanWorldAppearence : public TableAppearence {
public:
    static constexpr const char* bonusAnimationPath = "prefab/NewSlot/OceanWorld/BonusAnimation";

    engine::SpritePtr NormalSprite, BonusSprite;
    engine::Color NormalColor = engine::Color::rgb8(255, 186, 100);
    engine::Color BonusColor = engine::Color::rgb8(13, 64, 142);
    engine::Ref<engine::Image> backgroundColorImage;
    std::vector<engine::Ref<engine::Image>> reelBGImages;
    std::vector<engine::Ref<engine::Image>> IndicatorImages;
    std::vector<engine::SpritePtr> normalIndicatorSprites, bonusIndicatorSprites;
    std::string LineDecorationBackgroundPath = std::string(prefabRoot) + "OceanWorld/blue";
    std::vector<engine::Ref<engine::Node>> bonusAnimationObject;
    std::vector<engine::Ref<engine::Image>> hideBonusImage;
    engine::Ref<engine::Node> bonusAnimationParent;

    OceanWorldAppearence();
    void SetupViewAppearence() override;
    void SetupLineFrame(const std::vector<engine::Ref<engine::Node>>& lines) override;

    void onEnterState(const std::string& state);
    void onExitState(const std::string& state);
    void onGameWillSpin();
    void onSpinResultCreated(const SlotResult& result);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void applyLook(bool bonus);
};

// Leprechaun animates the scatters that start free spins and every wild on a won line, until the
// next spin.
class LeprechaunAppearence : public TableAppearence {
public:
    static constexpr const char* scatterAnimationPath =
        "NewSlotResources/Leprechaun/Prefabs/scatterAnimation";
    static constexpr const char* wildAnimationPath = "NewSlotResources/Leprechaun/Prefabs/wildAnimation";

    std::vector<engine::Ref<engine::Node>> animationObject;
    std::vector<engine::Ref<engine::Node>> wildTile;
    engine::Ref<engine::Node> animationParent;

    LeprechaunAppearence() : TableAppearence("leprechaun") {}
    void onGameWillSpin();
    void onSpinResultCreated(const SlotResult& result);

protected:
    void onStart() override;
    void onDestroy() override;
};

// Dresses the machine scene for the machine being played: the reel frames, the reel area and the
// overlays of its appearance, in that order. Machines outside the nine are left as they are.
void dressClassicScene(engine::Ref<engine::Node> canvas, std::string_view sceneName,
                       const std::vector<engine::Ref<engine::Node>>& lineFrames,
                       engine::Ref<engine::Node> linesParent);

} // namespace classic

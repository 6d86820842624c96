/*
 * Builds the node trees of the win celebrations in code: three letter-by-letter titles, the
 * jackpot title and the jackpot score board that carries it. Each builder adds a component,
 * creates the pictures it moves and hands them over through the component's public fields; the
 * motion itself is run by those components. The letter titles share `titleLetters`, which lays out
 * the row, and `rowWidth`, which measures it so that baubles, flames and sparks fit. Sibling order
 * decides what is drawn in front, so the order in which children are added matters.
 */
#include "toolkit/celebrations/celebration_layouts.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/particles.h"
#include "engine/ui/button.h"
#include "toolkit/animation/material_property_animation.h"
#include "toolkit/celebrations/animate_score_text_script.h"
#include "toolkit/celebrations/big_win_animation.h"
#include "toolkit/celebrations/epic_win_animation.h"
#include "toolkit/celebrations/mega_win_animation.h"
#include "toolkit/celebrations/slot_big_win_huge_win_animation_controller.h"
#include "toolkit/effects/cai_qiu_animation.h"
#include "toolkit/effects/emit_fire_line.h"
#include "toolkit/effects/firework.h"
#include "toolkit/effects/gold_sparks.h"
#include "toolkit/effects/random_display_particles.h"
#include "toolkit/pools/object_pool_simple.h"
#include "toolkit/widgets/backdrop.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

using engine::Color;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr int springSlots = 5;

// Makes a child that shows one sprite at its native size and lets taps pass through. The size is
// taken from the sprite, so the sprite has to be set first, and a caller that wants another size
// sets it on the returned image's node afterwards.
Ref<engine::Image> picture(const Ref<engine::Node>& parent, const std::string& name,
                           std::string_view sprite) {
    auto node = parent->addChild(name);
    auto image = node->add<engine::Image>();
    image->setSprite(engine::resources(parent->world()).sprite(sprite));
    image->raycastTarget = false;
    image->setNativeSize();
    return image;
}

// `material` is the same object as the one on `image`, so a float set through it changes this
// letter alone.
struct Letter {
    Ref<engine::Image> image;
    engine::MaterialPtr material;
    Ref<MaterialPropertyAnimation> shine;
};

// The letters of a title in a row centred on the node, a word gap after `firstWord` letters. With
// shadows, a glowing copy sits behind each letter.
std::vector<Letter> titleLetters(const Ref<engine::Node>& title, std::string_view folder, int count,
                                 int firstWord, const char* brightness,
                                 std::vector<Ref<engine::Image>>* shadows) {
    constexpr float wordGap = 36;
    auto& res = engine::resources(title->world());
    std::vector<engine::SpritePtr> sprites;
    // The gap is counted once up front. With six letters 100 wide and the gap after three, the
    // width is 636 and the row runs from -318 to 318; letter 0 is centred at -268 and letter 3 at
    // 68.
    float width = wordGap;
    for (int i = 0; i < count; ++i) {
        sprites.push_back(res.sprite(std::string(folder) + "/" + std::to_string(i)));
        // A null sprite takes no width here or in the placing loop below, so the rest of the row
        // stays centred.
        width += sprites.back() ? sprites.back()->size.x : 0;
    }
    // A shadow is the letter's silhouette washed to the glow's colour, so it flares light round the
    // letter rather than repeating its dark rim larger.
    auto glowLook = std::make_shared<engine::Material>("WinTitleGlow", engine::render::BlendMode::Additive);
    // One material serves all the shadows: what differs between them over time, opacity and scale,
    // lives on the image and the node.
    glowLook->setFloat("_maskTint", 1);
    std::vector<Letter> letters;
    float x = -width / 2;
    for (int i = 0; i < count; ++i) {
        // `x` is the left edge of the next letter. The gap goes in before letter `firstWord`, so
        // that index has to lie below `count`, or the row would sit half a gap to the left.
        if (i == firstWord) x += wordGap;
        const float w = sprites[std::size_t(i)] ? sprites[std::size_t(i)]->size.x : 0;
        const Vec2 at{x + w / 2, 0};
        x += w;
        if (shadows) {
            auto glow = title->addChild("Shadow" + std::to_string(i))->add<engine::Image>();
            glow->setSprite(sprites[std::size_t(i)]);
            glow->setNativeSize();
            glow->raycastTarget = false;
            glow->setColor(Color::hex("#fff3b0"));
            glow->material = glowLook;
            glow->node()->setAnchoredPosition(at);
            shadows->push_back(glow);
        }
        auto node = title->addChild("Letter" + std::to_string(i));
        auto image = node->add<engine::Image>();
        image->setSprite(sprites[std::size_t(i)]);
        image->setNativeSize();
        image->raycastTarget = false;
        // A material of its own lets the brightness of one letter be pulsed without lighting the
        // others. The property name comes from the caller because the titles spell it differently,
        // and it has to match the name their animation writes.
        image->material = std::make_shared<engine::Material>("WinTitleLetter");
        image->material->setFloat(brightness, 1);
        node->setAnchoredPosition(at);
        letters.push_back({image, image->material, node->add<MaterialPropertyAnimation>()});
    }
    return letters;
}

// Builds a title of type T whose lists run in parallel: index i names the same letter in each of
// the six, so they are filled together. The last three letters form the second word; with seven
// letters the gap falls after the fourth.
template <class T>
Ref<T> poppingTitle(const Ref<engine::Node>& parent, const char* name, std::string_view folder, int count,
                    const char* brightness) {
    engine::World::BuildScope scope(parent->world());
    auto title = parent->addChild(name);
    auto animation = title->add<T>();
    std::vector<Ref<engine::Image>> shadows;
    auto letters = titleLetters(title, folder, count, count - 3, brightness, &shadows);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        animation->titleImages.push_back(letters[i].image);
        animation->titleRects.push_back(letters[i].image->node());
        animation->titleShadowImages.push_back(shadows[i]);
        animation->titleShadowRects.push_back(shadows[i]->node());
        animation->titleMaterialShine.push_back(letters[i].shine);
        animation->titleImageMaterials.push_back(letters[i].material);
        shadows[i]->node()->setActive(false);
    }
    return animation;
}

// The width the letters of a title take side by side.
float rowWidth(const std::vector<Ref<engine::Node>>& letters) {
    // Both edges start at the node's centre, so an empty list gives 0, and the result is the row's
    // width only while the row straddles that centre.
    float left = 0, right = 0;
    for (const auto& node : letters) {
        const float half = node->size().x / 2;
        left = std::min(left, node->anchoredPosition().x - half);
        right = std::max(right, node->anchoredPosition().x + half);
    }
    return right - left;
}

Ref<engine::ParticleSystem> sparkSystem(const Ref<engine::Node>& node, int maxParticles, float rate) {
    auto system = addGoldSparks(node);
    system->rateOverTime = rate;
    system->maxParticles = maxParticles;
    system->startLifetime = {0.5f, 1.1f};
    system->startSpeed = {10, 50};
    system->startSize = {8, 18};
    return system;
}

// Two baubles hang either side of a title and swing apart when it shows; then sparks rain down.
void hangBaubles(const Ref<engine::Node>& title, float width) {
    constexpr float swing = 30;
    constexpr float cordTop = 90;
    auto holder = title->addChild("Baubles");
    auto balls = holder->add<CaiQiuAnimation>();
    // Hangs one ball by the top of its picture: the pivot at (0.5, 1) makes it turn about the
    // point where its cord is held, not about its middle. For a title 636 wide the two points are
    // at x = -358 and 358, 90 units up.
    auto hang = [&](const char* name, const char* sprite, float x, float restAngle) {
        auto ball = picture(holder, name, sprite);
        ball->node()->setPivot({0.5f, 1});
        ball->node()->setAnchoredPosition({x, cordTop});
        ball->node()->setLocalEulerAngles({0, 0, restAngle});
        return ball->node();
    };
    // At rest (hidden) they lean in; showing swings the left one to -30 degrees and the right to 30.
    balls->LeftBall = hang("LeftBall", "celebrations/bauble_red", -width / 2 - 40, swing);
    balls->RightBall = hang("RightBall", "celebrations/bauble_blue", width / 2 + 40, -swing);
    auto rain = holder->addChild("Sparks");
    rain->setSizeDelta({width + 120, 40});
    rain->setAnchoredPosition({0, cordTop});
    auto system = sparkSystem(rain, 80, 30);
    system->shape = {.type = engine::EmitterShape::Box, .box = {width + 120, 20}};
    system->gravity = {0, -240};
    // The animation is given the node rather than the system, and the node starts inactive so that
    // no spark falls before the swing.
    rain->setActive(false);
    balls->particle = rain;
}

constexpr float flameScale = 1.6f;

// Tongues of flame lick behind a title: every so often the pieces are taken back and scattered anew
// over the title's area. The pool lives on a node of its own, as every child of the emitter counts
// as a piece in use.
void flamesBehind(const Ref<engine::Node>& title, float width) {
    constexpr int pieces = 18;
    // The flames rise from behind the letters' upper half, over the whole title.
    constexpr float flameRise = 52;
    constexpr float flameBand = 40;
    auto pool = title->addChild("FlamePool")->add<ObjectPoolSimple>();
    pool->templateNode = NodeTemplate("Flame", [](Ref<engine::Node> parent) {
        auto flame = picture(parent, "Flame", "celebrations/flame");
        flame->setColor({1, 1, 1, 0.9f});
        flame->node()->setLocalScale(flameScale);
        return flame->node();
    });
    // The pool's capacity and the emitter's count come from the same constant, so the pool is
    // sized for one full scatter. Half of the pieces, 9 of 18, are given as `rotateCount`.
    pool->initialCapacity = pieces;
    auto emitter = title->addChild("Flames")->add<EmitFireLine>();
    // First among the title's children, so the flames are drawn behind the letters and their
    // shadows.
    emitter->node()->setAsFirstSibling();
    emitter->node()->setAnchoredPosition({0, flameRise});
    emitter->pool = pool;
    emitter->count = pieces;
    emitter->rotateCount = pieces / 2;
    emitter->size = {width, flameBand};
    emitter->timeLine = {0.12f, 0.16f, 0.1f};
}

// Sparks run round the title's outline.
void sparksRound(const Ref<engine::Node>& title, float width) {
    // Half the maximum is emitted each second; above 120 it emits every frame.
    constexpr int maxSparks = 360;
    auto outline = title->addChild("Outline");
    outline->setSizeDelta({width + 40, 170});
    outline->setAsFirstSibling();
    // The rate is 0 as the emitting is left to `RandomDisplayParticles`. At 180 sparks a second,
    // each living 0.8 s at most, no more than about 144 are alive at once, well under the maximum.
    auto system = sparkSystem(outline, maxSparks, 0);
    system->startSpeed = {0, 12};
    system->startLifetime = {0.4f, 0.8f};
    outline->add<RandomDisplayParticles>()->particle = system;
}

} // namespace

Ref<BigWinAnimation> buildBigWinTitle(const Ref<engine::Node>& parent) {
    constexpr float slide = 550;
    engine::World::BuildScope scope(parent->world());
    auto title = parent->addChild("BigWinTitle");
    auto animation = title->add<BigWinAnimation>();
    animation->bounceDistance = 28;
    // The slide itself takes half of this, 0.4 s.
    animation->tranformDuration = 0.8f;
    animation->bounceDuration = 0.22f;
    auto letters = titleLetters(title, "celebrations/big_win", 6, 3, "_Brightness", nullptr);
    std::vector<Ref<engine::Node>> nodes;
    nodes.reserve(letters.size());
    for (const auto& letter : letters)
        nodes.push_back(letter.image->node());
    // Measured while the letters are still at rest around the centre. After the shift below,
    // `rowWidth` would keep its left edge at 0, and a row 636 wide would come out as 868.
    hangBaubles(title, rowWidth(nodes));
    for (auto& letter : letters) {
        // `BigWinAnimation` records each letter's position the first time it plays and slides from
        // there, so the shift has to be in place before that.
        auto node = letter.image->node();
        // Authored right of their rest and turned, so the first showing spins them in too.
        node->setAnchoredPosition(node->anchoredPosition() + Vec2{slide, 0});
        node->setLocalEulerAngles({30, 45, 0});
        animation->rects.push_back(node);
        animation->images.push_back(letter.image);
        animation->titleMaterialShine.push_back(letter.shine);
        animation->titleImageMaterials.push_back(letter.material);
    }
    return animation;
}

Ref<MegaWinAnimation> buildMegaWinTitle(const Ref<engine::Node>& parent) {
    auto title =
        poppingTitle<MegaWinAnimation>(parent, "MegaWinTitle", "celebrations/mega_win", 7, "_brightness");
    for (auto& material : title->titleImageMaterials)
        material->setFloat("_maskTint", 0);
    flamesBehind(title->node(), rowWidth(title->titleRects));
    return title;
}

Ref<EpicWinAnimation> buildEpicWinTitle(const Ref<engine::Node>& parent) {
    auto title =
        poppingTitle<EpicWinAnimation>(parent, "EpicWinTitle", "celebrations/epic_win", 7, "_Brightness");
    sparksRound(title->node(), rowWidth(title->titleRects));
    return title;
}

void styleGoldNumber(engine::Text& label, float size) {
    label.setFontSize(size);
    label.style.gradient.enabled = true;
    label.style.gradient.stops = {{0, Color::hex("#fff8c9")},
                                  {0.3f, Color::hex("#ffd64a")},
                                  {0.55f, Color::hex("#e08f0b")},
                                  {0.75f, Color::hex("#ffd95e")},
                                  {1, Color::hex("#a85d06")}};
    // Outline and shadow follow the font size: the score's 104 gives an outline of about 17.3 and
    // a shadow 6.2 below.
    label.style.outline = {size / 6, Color::hex("#2a0f3d")};
    label.style.shadow.offset = {0, -size * 0.06f};
    label.style.wrap = false;
    label.raycastTarget = false;
}

NodeTemplate flyingCoinTemplate() {
    return NodeTemplate("FlipCoin", [](Ref<engine::Node> parent) {
        auto coin = picture(parent, "FlipCoin", "celebrations/coin");
        return coin->node();
    });
}

Ref<SlotBigWinHugeWinAnimationController> buildJackpotTitle(const Ref<engine::Node>& parent) {
    engine::World::BuildScope scope(parent->world());
    auto title = parent->addChild("Title");
    auto controller = title->add<SlotBigWinHugeWinAnimationController>();
    controller->leftImage = picture(title, "Left", "celebrations/jackpot/left");
    controller->middleImage = picture(title, "Middle", "celebrations/jackpot/middle");
    controller->rightImage = picture(title, "Right", "celebrations/jackpot/right");
    controller->leftRect = controller->leftImage->node();
    controller->middleRect = controller->middleImage->node();
    controller->rightRect = controller->rightImage->node();
    // The sides flash larger than the middle word pops: set apart so that, at their largest, they
    // frame it rather than cover it.
    using Title = SlotBigWinHugeWinAnimationController;
    constexpr float gap = 16;
    // Distances from the title's centre. Each side is placed at half the middle word's width at
    // its pop scale, plus the gap, plus half its own width at its settle scale, so the inner edges
    // are 16 units apart when both are at those scales.
    const float middle = controller->middleRect->size().x * Title::popScale / 2 + gap;
    const float left = controller->leftRect->size().x * Title::sideSettleScale / 2;
    const float right = controller->rightRect->size().x * Title::sideSettleScale / 2;
    controller->leftRect->setAnchoredPosition({-(middle + left), 0});
    controller->rightRect->setAnchoredPosition({middle + right, 0});
    controller->speed = 1;
    controller->middleScale = 1;

    // A ring of sparks as the middle word lands.
    auto sparks = title->addChild("Sparks");
    auto burst = addGoldSparks(sparks);
    // The controller plays this when the middle word reaches its resting scale, so it must neither
    // start by itself nor repeat; with a rate of 0, the burst of 40 is all it emits.
    burst->playOnAwake = false;
    burst->looping = false;
    burst->duration = 0.2f;
    burst->rateOverTime = 0;
    burst->bursts = {{.time = 0, .count = 40}};
    burst->shape = {.type = engine::EmitterShape::Circle, .radius = 120};
    burst->startLifetime = {0.5f, 0.9f};
    burst->startSpeed = {160, 360};
    burst->startSize = {12, 24};
    controller->particle = burst;
    return controller;
}

Ref<AnimateScoreTextScript> buildJackpotScoreBoard(const Ref<engine::Node>& parent, NodeTemplate firework) {
    auto& world = parent->world();
    auto& res = engine::resources(world);
    engine::World::BuildScope scope(world);

    // From here on the order of the children is the drawing order: backdrop, light decorations,
    // fireworks, board, the tap catcher over all of them, and the coins on top.
    auto shadow = widgets::backdrop(parent, "ScoreShadow", {.color = {0.04f, 0.01f, 0.09f, 0.72f}}).node;

    auto springs = parent->addChild("Springs");
    auto fireWorkPanel = parent->addChild("FireWorkPanel");
    fireWorkPanel->stretch();

    auto board = parent->addChild("ScoreBoard");
    board->setTag("scoreText");
    board->setSizeDelta({900, 220});
    // Shrunk away until a count sets it to full size, as the hiding leaves it.
    board->setLocalScale(0);
    auto script = board->add<AnimateScoreTextScript>();
    // The count's rolling sound: silent until a count switches it on, which plays it.
    auto rolling = board->add<engine::AudioSource>();
    rolling->setEnabled(false);
    rolling->clip = res.clip("sounds/sfx/balance_increasing");
    rolling->loop = true;

    auto light = picture(board, "Light", "celebrations/light_streak");
    light->node()->setSizeDelta({512, 140});
    auto well = board->addChild("Well");
    well->setSizeDelta({760, 150});
    auto wellImage = well->add<engine::Image>();
    wellImage->setSprite(res.sprite("ui/well/pill"));
    wellImage->type = engine::ImageType::Sliced;
    wellImage->raycastTarget = false;
    auto number = board->addChild("Score");
    number->setSizeDelta({740, 150});
    auto label = number->add<engine::Text>();
    styleGoldNumber(*label, 104);
    label->setEnabled(false);

    auto title = buildJackpotTitle(board);
    title->node()->setAnchoredPosition({0, 180});

    script->scoreText = label;
    script->shadow = shadow;
    script->lightRect = light->node();
    script->BigWinController = title;
    script->fireWorkPanel = fireWorkPanel;
    script->fireworkTemplate = firework ? std::move(firework) : fireworkTemplate();
    script->filpCoinTemplate = flyingCoinTemplate();

    // Levels 3 and 4 spread a fan of light behind the board; the lower levels have fireworks instead.
    for (int level = 0; level < springSlots; ++level) {
        // A node is made for the lower levels too, left empty, so that `springs` can be indexed by
        // level without a gap.
        auto spring = springs->addChild("Spring" + std::to_string(level));
        if (level >= 3) {
            auto rays = picture(spring, "Rays", "fx/rays");
            rays->node()->setLocalScale(level == 4 ? 2.6f : 2.f);
            if (level == 4) rays->setColor(Color::hex("#ffd64a"));
            picture(spring, "Glow", "fx/glow_gold")->node()->setLocalScale(5);
        }
        spring->setActive(false);
        script->springs.push_back(spring);
    }

    // Tapping anywhere while a long count runs shows the whole amount at once.
    auto stop = parent->addChild("StopCount");
    stop->stretch();
    // The catcher needs an image to receive taps; it is fully transparent and, unlike the pictures
    // made by `picture`, does not have its raycast target switched off.
    auto catcher = stop->add<engine::Image>();
    catcher->setColor({1, 1, 1, 0});
    auto button = stop->add<engine::Button>();
    // A pressed scale of 1 keeps this full-screen node from shrinking under the finger.
    button->look.pressedScale = 1;
    button->onClick.add(script.get(), &AnimateScoreTextScript::StopImmediately);
    stop->setActive(false);
    script->stopButton = stop;

    // Added after the tap catcher, so flying coins pass in front of it; their pictures ignore
    // taps, which still reach the catcher.
    auto coinPanel = parent->addChild("CoinPanel");
    script->coinPanel = coinPanel;

    shadow->setActive(false);
    return script;
}

} // namespace toolkit

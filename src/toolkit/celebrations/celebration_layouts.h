#pragma once

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "toolkit/celebrations/animate_score_text_script.h"
#include "toolkit/celebrations/big_win_animation.h"
#include "toolkit/celebrations/epic_win_animation.h"
#include "toolkit/celebrations/mega_win_animation.h"
#include "toolkit/celebrations/slot_big_win_huge_win_animation_controller.h"
#include "toolkit/util/node_template.h"

namespace toolkit {

// The game's gold display look for a number label: five-stop gold fill, dark outline and shadow.
void styleGoldNumber(engine::Text& label, float size);

// A coin that flies to the coin counter: the board's shower is made of these.
NodeTemplate flyingCoinTemplate();

// The win titles for the big, mega and epic win popups, centred on their node; each plays when its
// node is shown. Every letter has its own material and pulse animator.
engine::Ref<BigWinAnimation> buildBigWinTitle(const engine::Ref<engine::Node>& parent);
engine::Ref<MegaWinAnimation> buildMegaWinTitle(const engine::Ref<engine::Node>& parent);
engine::Ref<EpicWinAnimation> buildEpicWinTitle(const engine::Ref<engine::Node>& parent);

// The jackpot title: "HUGE", "JACKPOT" and "WIN" side by side, playing its intro when shown.
engine::Ref<SlotBigWinHugeWinAnimationController> buildJackpotTitle(const engine::Ref<engine::Node>& parent);

// The jackpot score board, ready for a scene: a dark backdrop, the board node tagged "scoreText"
// (a gold number over a light streak, with its title above), two decorations for win levels 3 and 4,
// a tap-anywhere stop, and panels for the fireworks and the coins. The backdrop, stop and
// decorations start hidden and the label disabled; the board node itself stays active, as the
// machine sets the score before it shows its popup. The fireworks are gold rockets unless given.
engine::Ref<AnimateScoreTextScript> buildJackpotScoreBoard(const engine::Ref<engine::Node>& parent,
                                                           NodeTemplate firework = {});

} // namespace toolkit

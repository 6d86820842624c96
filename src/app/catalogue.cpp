/*
 * Gathers the registrations of the game's modules into one call, and names the scene a run starts
 * in when its options name none. GameHost::create mounts the resources, passes its new world to
 * registerGame, then checks that the wanted scene exists and loads it, so a scene has to be
 * registered by the time registerGame returns. Scenes, popups and templates come first; the later
 * calls pair the names of interrupted feature rounds with the functions that finish them.
 */
#include "app/catalogue.h"

#include "classic/machine/round_debts.h"
#include "classic/scene/slots_new_style_scene.h"
#include "classic_scenes/classic_scene_templates.h"
#include "classic_scenes/jackpot/jack_pot.h"
#include "classic_scenes/tips/tips_bars.h"
#include "commerce/covers/cover_layer.h"
#include "commerce/offer_views.h"
#include "commerce/store/store_front.h"
#include "commerce/store/store_page.h"
#include "frame/decoration/lobby_decoration.h"
#include "frame/lobby/lobby_scene.h"
#include "frame/owed_coins.h"
#include "frame/paytable/paytable_page.h"
#include "frame/popups/gui_view.h"
#include "frame/startup/loading_scene.h"
#include "frame/switching/loading_page.h"
#include "frame/views_preview/views_preview_scene.h"
#include "progression/progression_templates.h"
#include "progression/testbed/progression_testbed.h"
#include "progression/wheels/big_bonus_panel.h"
#include "reels3/scene/slot33_scene.h"
#include "reels3_themes_bonus/america_flag/america_flag_theme.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_layouts.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_layouts.h"
#include "reels3_themes_bonus/top_cash/top_cash_layouts.h"
#include "reels3_themes_bonus/top_cash/top_cash_rules.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_rules.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_settle.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_theme.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_layouts.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_rules.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_layouts.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_rules.h"
#include "reels3_themes_respin/lucky_wild/lucky_wild_layouts.h"
#include "reels3_themes_respin/lucky_wild/lucky_wild_rules.h"
#include "reels3_themes_respin/sliding777_respin/sliding777_respin_theme.h"
#include "reels3_themes_respin/sliding_diamond/sliding_diamond_theme.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_layouts.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_rules.h"
#include "reels3_themes_respin/triple_double_pay_sliding/triple_double_pay_sliding_theme.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/rooms/room_picker_layout.h"
#include "tables/roulette/roulette_scene.h"
#include "toolkit/widgets/gallery.h"

namespace app {

// A new machine or page needs its call here, and a settler below as well if its feature can be cut
// off between being shown and being paid. GameHost::create runs this for each host, so a second
// host in the same process repeats the calls that take no world.
void registerGame(engine::World& world) {
    frame::registerStartup(world);
    frame::registerPopupTemplates(world);
    frame::registerMachineCards(world);
    commerce::registerCovers(world);
    frame::registerPaytableTemplates(world);
    frame::registerDecorationTemplates(world);
    frame::registerHomePage(world);
    frame::registerLobbyViews(world);
    tables::registerRoulette(world);
    tables::registerRoomPicker(world);
    toolkit::registerWidgetGallery(world);
    tables::registerBaccarat(world);
    progression::registerProgressionTemplates(world);
    progression::registerProgressionTestbed(world);
    commerce::registerStoreTemplates(world);
    commerce::registerStoreFront(world);
    commerce::registerOfferViews(world);
    classic::registerSlotsNewStyle(world);
    // Takes no world, like the role calls for the two themes below and the feature settlers at the
    // end: what these register is not tied to the world being filled.
    classic::registerBonusSettlers();
    classic::registerClassicSceneTemplates(world);
    reels3::america_flag::addAmericaFlagRoles();
    reels3::america_flag::registerAmericaFlagTemplates(world);
    reels3::triple_double_heart::addTripleDoubleHeartRoles();
    reels3::triple_double_heart::registerTripleDoubleHeartTemplates(world);
    classic::registerTipsTemplates(world);
    reels3::registerSlot33(world);
    reels3::hot_seven::registerHotSeven(world);
    // Unlike the two role calls above, this one is handed the world, and no separate template call
    // for this theme follows it.
    reels3::sliding_diamond::addSlidingDiamondRoles(world);
    reels3::triple_double_pay_sliding::registerTripleDoublePaySliding(world);
    reels3::sliding777_respin::registerSliding777Respin(world);
    reels3::super_combo_respin::registerSuperComboRespin(world);
    reels3::lucky_wild::registerLuckyWild(world);
    reels3::merry_chirsmas::registerMerryChirsmas(world);
    reels3::top_cash::registerTopCash(world);
    reels3::fire_cannon::registerFireCannon(world);
    reels3::burning_rewind::registerBurningRewind(world);
    // Bonus games shown and cut before their draw are played out at the next launch.
    frame::registerFeatureSettler(reels3::hot_seven::luckyWheelRound,
                                  reels3::hot_seven::settleHeldLuckyWheel);
    // Each settler is registered under the round name its own feature declares, not a literal
    // written here, so a changed constant is followed on both sides. The pairs are in place before
    // GameHost::create loads the first scene.
    frame::registerFeatureSettler(reels3::top_cash::cashBonusRound, reels3::top_cash::settleHeldCashBonus);
    // The settler is a static member, so it can finish the held free spins without a manager
    // object, and so without the machine being open.
    frame::registerFeatureSettler(
        reels3::triple_double_heart::freeSpinsRound,
        reels3::triple_double_heart::TripleDoubleHeartSettleFSMManager::settleHeldFreeSpins);
    // Also static members: the held wheel is settled without a panel on screen.
    frame::registerFeatureSettler(progression::BigBonusPanel::round,
                                  progression::BigBonusPanel::settleHeldWheel);
    // A classic jackpot drawn and cut before its payout is taken out of its pool at the next launch.
    frame::registerFeatureSettler(std::string(classic::jackpotRound), classic::settleHeldPayout);
    // So are the respins, rewinds and cannon fires still to come of a respin machine's feature.
    frame::registerFeatureSettler(reels3::lucky_wild::respinsRound, reels3::lucky_wild::settleHeldRespins);
    // Several respin themes use the same two names, respinsRound and settleHeldRespins, in their
    // own namespaces. Take both from one namespace: a mixed pair would still compile and settle
    // one machine's round with another's rules.
    frame::registerFeatureSettler(reels3::super_combo_respin::respinsRound,
                                  reels3::super_combo_respin::settleHeldRespins);
    frame::registerFeatureSettler(reels3::sliding777_respin::respinsRound,
                                  reels3::sliding777_respin::settleHeldRespins);
    frame::registerFeatureSettler(reels3::burning_rewind::rewindsRound,
                                  reels3::burning_rewind::settleHeldRewinds);
    // The upgrade round is what covers the cannon fires mentioned above.
    frame::registerFeatureSettler(reels3::fire_cannon::upgradeRound, reels3::fire_cannon::settleHeldUpgrades);
}

// Used only when HostOptions::firstScene is empty. The name must belong to a scene registered
// above, or GameHost::create fails with "there is no scene named".
std::string firstScene() {
    return frame::loadingSceneName;
}

} // namespace app

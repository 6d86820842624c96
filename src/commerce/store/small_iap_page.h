#pragma once

#include "commerce/offers/slot_action_handler.h"
#include "engine/ui/graphic.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace commerce {

class StoreManager;
struct PurchaseRecord;

// The small coin pack: an offer of the chain after a win, with three cheap packs and a "more
// options" switch to the full store, which it carries inside. A purchase ends the chain when the
// page closes; a close without one lets the chain's next offer run.
class SmallIAPPage : public SlotActionHandler {
public:
    static constexpr std::array<std::int64_t, 3> buyMoneys{32'500, 117'000, 175'000};
    static constexpr std::array<std::string_view, 3> iapIDs{"com.merovanta.slot.machines.newchips1",
                                                            "com.merovanta.slot.machines.newchips2",
                                                            "com.merovanta.slot.machines.newchips3"};
    static constexpr const char* clickReport = "Small_IAP";

    // The full store inside the page, hidden at first, and the two panels that swap.
    engine::Ref<engine::Node> moreStore;
    engine::Ref<StoreManager> storeScript;
    engine::Ref<engine::Node> mainRT;
    engine::Ref<engine::Node> moreRT;
    // The page's picture, faded out on close.
    engine::Ref<engine::Image> pageImage;

    bool didTouchClose = false;
    bool didIAP = false;

    void buy(int index);
    void showMoreOption();
    void hideMoreOption();
    void close();
    void PurchaseProcessSuccess(const PurchaseRecord& purchase);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::Routine closing();
};

} // namespace commerce

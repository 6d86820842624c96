/*
 * Covers the mailbox from its wording to its payments. The text tests check place names and the
 * prize message by language; the others follow mails from the preferences or MailBoxCenter into
 * the view's cells and, once collected, into the player's money. The centre keeps the mails and
 * stores each change, while the open view credits the coins, so collecting pays only while a view
 * is there. Cells show the newest mail first, the reverse of the stored order.
 */
#include "frame/language_service.h"
#include "progression/mailbox/mail_box_center.h"
#include "progression/mailbox/mail_box_layouts.h"
#include "progression/mailbox/mail_box_view.h"
#include "progression_test.h"

namespace progression {
namespace {

// The words look the language's texts up in the game's resources.
class MailText : public testing::ProgressionTest {};

TEST_F(MailText, RanksReadAsEnglishOrdinals) {
    // 11, 12 and 13 take th despite their last digit, and so do 111 and 112, while 101 follows its
    // last digit and reads 101st. Zero and negative ranks fall back to th.
    const std::pair<int, const char*> cases[] = {{1, "1st"},     {2, "2nd"},   {3, "3rd"},     {4, "4th"},
                                                 {11, "11th"},   {12, "12th"}, {13, "13th"},   {21, "21st"},
                                                 {22, "22nd"},   {23, "23rd"}, {101, "101st"}, {111, "111th"},
                                                 {112, "112th"}, {0, "0th"},   {-2, "-2th"}};
    for (auto [rank, text] : cases)
        EXPECT_EQ(std::to_string(rank) + std::string(ordinalSuffix(rank)), text);
    // The expected text is English, so this relies on no other language having been left selected.
    EXPECT_EQ(mailContent({"Tournament", 2, 500, "coin"}),
              "Congratulations,you won the 2nd place in Tournament!\nHere is your prize!");
}

// Places and the prize message in the player's language; English keeps its own rule.
TEST_F(MailText, PlacesAndThePrizeMessageSpeakThePlayersLanguage) {
    auto& language = frame::Language::LanguageService::Instance();
    struct Case {
        const char* language;
        std::vector<std::pair<int, const char*>> places;
        const char* message;
    };
    const Case cases[] = {
        {"English",
         {{1, "1st"}, {21, "21st"}, {112, "112th"}},
         "Congratulations,you won the 12th place in Tournament!"},
        {"German", {{1, "1."}, {22, "22."}}, "Glückwunsch, du hast den 12. Platz im Turnier erreicht!"},
        {"French", {{1, "1er"}, {21, "21e"}}, "Félicitations, vous êtes 12e au Tournoi !"},
        {"Japanese", {{3, "3位"}}, "おめでとうございます！トーナメントで12位になりました！"},
        {"ChineseSimplified", {{3, "第3名"}}, "恭喜，您在锦标赛中获得第12名！"},
    };
    for (const auto& c : cases) {
        language.Language(frame::Language::LanguageInfo(c.language));
        for (auto [rank, text] : c.places)
            EXPECT_EQ(placeWord(rank), text) << c.language;
        const auto message = mailContent({"Tournament", 12, 500, "coin"});
        // Only the congratulation is compared: the message is cut at its first line break, before
        // the line about the prize.
        EXPECT_EQ(message.substr(0, message.find('\n')), c.message) << c.language;
    }
    // A source without a name of its own shows as it is stored.
    EXPECT_NE(mailContent({"Gift", 2, 500, "coin"}).find("Gift"), std::string::npos);
    language.Language(frame::Language::LanguageInfo::English);
}

class MailBoxTest : public testing::ProgressionTest {
protected:
    // Writes the entries and then their count straight to the preferences, bypassing
    // MailBoxCenter, so a test can begin with what an earlier run would have left behind.
    void storeMails(std::initializer_list<MailBoxItem> mails) {
        int i = 0;
        for (auto& mail : mails)
            mail.EncodeToPlayerPrefs(MailBoxCenter::itemKey + std::to_string(i++));
        prefs().setInt(MailBoxCenter::countKey, i);
    }
    MailButtonParts button() {
        auto parts = buildMailButton(canvas);
        steps(1);
        return parts;
    }
    // Goes through a real tap and waits half a second for the view to open; the reference is empty
    // if none appeared.
    engine::Ref<MailBoxView> open(const MailButtonParts& parts) {
        tap(parts.button.node);
        seconds(0.5);
        return world.findComponent<MailBoxView>();
    }
    std::vector<std::string> cellTexts(const engine::Ref<MailBoxView>& view) {
        std::vector<std::string> out;
        for (auto& cell : view->allCell)
            out.push_back(cell->rewardAmountText->text());
        return out;
    }
};

TEST_F(MailBoxTest, StoredMailsComeBackNewestFirstAndTheBadgeCountsThem) {
    storeMails({{"Tournament", 3, 100, "coin"}, {"Tournament", 1, 900, "coin"}});
    auto parts = button();
    EXPECT_TRUE(parts.access->redDot->activeSelf());
    EXPECT_EQ(parts.access->unCollectRewardText->text(), "2");
    auto view = open(parts);
    ASSERT_TRUE(view);
    // The 900 prize was stored last, so it comes first.
    EXPECT_EQ(cellTexts(view), (std::vector<std::string>{"900", "100"}));
    EXPECT_FALSE(view->emptyNotice->activeSelf());
}

TEST_F(MailBoxTest, EveryChangeIsStoredAtOnceSoAKillLosesNothingAndPaysNothingTwice) {
    auto centre = MailBoxCenter::Instance();
    centre->AddItem({"Tournament", 1, 900, "coin"});
    centre->AddItem({"Tournament", 5, 300, "coin"});
    EXPECT_EQ(prefs().getInt(MailBoxCenter::countKey, -1), 2);
    EXPECT_EQ(prefs().getInt("MBCUnCollReward1_rewardAmount", -1), 300);
    EXPECT_EQ(prefs().getString("MBCUnCollReward0_rewardSource"), "Tournament");

    auto view = open(button());
    const auto before = money();
    auto first = view->allCell[1]; // the 900 prize, the older one
    tap(first->CollectBtn->node());
    tap(first->CollectBtn->node());
    EXPECT_EQ(money(), before + 900);
    EXPECT_EQ(prefs().getInt(MailBoxCenter::countKey, -1), 1);
    // Collecting entry 0 moves the 300 prize from index 1 down to index 0. The stored entries stay
    // numbered without a gap, and a count of 1 therefore still reaches the remaining mail.
    EXPECT_EQ(prefs().getInt("MBCUnCollReward0_rewardAmount", -1), 300);
    EXPECT_EQ(centre->count(), 1);
}

TEST_F(MailBoxTest, CollectAllPaysEachMailOnceWithOneFlightAndTheBadgeShrinksAway) {
    auto centre = MailBoxCenter::Instance();
    // Twelve mails take the badge past a single digit, where it reads 9+, and are worth 100 * (1 +
    // ... + 12) = 7800 coins together.
    for (int rank = 1; rank <= 12; ++rank)
        centre->AddItem({"Tournament", rank, 100 * rank, "coin"});
    auto parts = button();
    EXPECT_EQ(parts.access->unCollectRewardText->text(), "9+");
    auto view = open(parts);
    int flights = 0;
    // Counts notifications, not mails: collecting all twelve must raise the event once for the
    // whole batch.
    centre->AfterCollectReward.add([&] { ++flights; });
    const auto before = money();
    tap(view->owner().findDeep("CollectAll"));
    EXPECT_EQ(money(), before + 100 * (12 * 13 / 2));
    EXPECT_EQ(flights, 1);
    for (auto& cell : view->allCell)
        EXPECT_FALSE(cell->CollectBtn->interactable());
    // The cells remain in view after collecting, so both a single cell and the collect-all button
    // are tried again; neither may pay a second time.
    tap(view->allCell[0]->CollectBtn->node());
    tap(view->owner().findDeep("CollectAll"));
    EXPECT_EQ(money(), before + 100 * (12 * 13 / 2));
    EXPECT_EQ(prefs().getInt(MailBoxCenter::countKey, -1), 0);

    // The badge is still active right after the last mail goes, because it takes badgeSeconds to
    // shrink before it is switched off.
    EXPECT_TRUE(parts.access->redDot->activeSelf());
    seconds(MainBoxAccess::badgeSeconds + 0.05);
    EXPECT_FALSE(parts.access->redDot->activeSelf());
}

TEST_F(MailBoxTest, OnlyOneMailboxOpensAndAClosedOneCreditsNothing) {
    auto centre = MailBoxCenter::Instance();
    centre->AddItem({"Tournament", 2, 400, "coin"});
    auto parts = button();
    auto view = open(parts);
    // Calls the button's action directly while a mailbox is already open, then steps so that a
    // second view would have time to appear.
    parts.access->OpenMailBox();
    steps(2);
    EXPECT_EQ(canvas->getAllInChildren<MailBoxView>(true).size(), 1u);

    tap(view->owner().findDeep("Close"));
    seconds(MailBoxView::closeSeconds + 0.3);
    EXPECT_FALSE(view);
    const auto before = money();
    // With no view subscribed the centre still clears the mail but no money is added. The reopened
    // mailbox below shows the empty notice, so the 400 prize is no longer waiting.
    centre->CollectAllReward();
    EXPECT_EQ(money(), before) << "the view that credited is gone, and unsubscribed";

    auto again = open(parts);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->emptyNotice->activeSelf());
}

} // namespace
} // namespace progression

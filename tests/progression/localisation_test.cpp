/*
 * Gathers the text keys used by the progression screens and by the task definitions, then looks
 * each one up in every language the service lists. A second test compares the task definitions
 * with each other and with the conditions allowed for slot tasks. The language service is shared
 * by the whole process, so the current language is switched during the lookup and put back at the
 * end.
 */
#include "frame/language_service.h"
#include "frame/language_text.h"
#include "progression/levelup/level_up_layouts.h"
#include "progression/mailbox/mail_box_layouts.h"
#include "progression/rewards/reward_layouts.h"
#include "progression/tasks/task.h"
#include "progression/tasks/task_terminal.h"
#include "progression_test.h"

#include <set>

namespace progression {
namespace {

namespace Language = frame::Language;

class ProgressionWordsTest : public testing::ProgressionTest {};

// Every localised label of the screens, and every task's caption and reward word, has its text in
// every language, and no language shows another's.
TEST_F(ProgressionWordsTest, EveryCaptionIsTranslatedInEveryLanguage) {
    auto& res = engine::resources(world);
    for (const char* path :
         {rewardLayerTemplate, classicLevelUpTemplate, rouletteLevelUpTemplate, baccaratLevelUpTemplate,
          "fire_cannon/Prefabs/LevelUpBg33", "MailBox/Prefab/MailBox", mailCellTemplate})
        ASSERT_TRUE(res.instantiate(path, canvas)) << path;
    // The mail button is built by code instead of from a template, so its labels have to be added
    // to the canvas separately.
    buildMailButton(canvas);
    // A set, because captions and reward words may repeat between tasks and one lookup per
    // language is enough.
    std::set<std::string> keys;
    for (auto& text : canvas->getAllInChildren<Language::LanguageText>(true)) {
        EXPECT_EQ(text->File, progressionTexts);
        keys.insert(text->Key);
    }
    EXPECT_GE(keys.size(), 6u);
    // The number is one past the last task, so slot with 9 covers Task1 to Task8.
    for (auto [game, n] : {std::pair{"slot", 9}, std::pair{"roulette", 10}, std::pair{"baccarat", 8}})
        for (int i = 1; i < n; ++i) {
            auto id = "Task" + std::to_string(i);
            Task task(id, TaskTerminal::Instance()->taskElement(game, id));
            EXPECT_FALSE(task.caption.empty()) << game << " " << id;
            keys.insert(task.caption);
            keys.insert(task.reward.id);
        }

    auto& language = Language::LanguageService::Instance();
    std::set<std::string> titles;
    for (const auto& name : language.LanguageNames) {
        language.Language(Language::LanguageInfo(name));
        for (auto& key : keys)
            EXPECT_FALSE(language.GetFromFile(progressionTexts, key, "").empty()) << name << ": " << key;
        // A language that fell back to another's text would add no new title here, so the size of
        // the set shows how many languages have a title of their own.
        titles.insert(language.GetFromFile(progressionTexts, "levelup_title", ""));
    }
    EXPECT_GE(titles.size(), 10u);
    // Later tests in the same process expect English labels.
    language.Language(Language::LanguageInfo::English);
}

TEST_F(ProgressionWordsTest, TaskNamesAreDistinctAcrossGamesAndSlotTasksUseOnlyTheMachinesConditions) {
    std::set<std::string> names;
    int tasks = 0;
    // Visits 8 + 9 + 7 = 24 tasks. A name used twice, even by different games, would leave the set
    // smaller than the count.
    for (auto [game, n] : {std::pair{"slot", 9}, std::pair{"roulette", 10}, std::pair{"baccarat", 8}})
        for (int i = 1; i < n; ++i, ++tasks) {
            auto id = "Task" + std::to_string(i);
            Task task(id, TaskTerminal::Instance()->taskElement(game, id));
            names.insert(task.taskName);
            EXPECT_GT(task.condition.targetAmount, 0);
            EXPECT_GT(task.reward.amount, 0);
            if (std::string(game) == "slot") {
                static const std::set<std::string> slotConditions{"spin", "bigWin", "freeSpin", "share"};
                EXPECT_TRUE(slotConditions.contains(task.condition.id)) << id << ": " << task.condition.id;
            }
        }
    EXPECT_EQ(int(names.size()), tasks);
}

} // namespace
} // namespace progression

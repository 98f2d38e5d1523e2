/*
 * Tests the hiring and levelling of managers: the price of a level, the conditions for unlocking,
 * paying a shortfall with diamonds, and the effect texts. Some tests call ManagerSo directly, with
 * Give putting a manager into a chosen state first, and others play the manager page by taps. A
 * level is paid from two balances, the manager's own SummonCardCount and the shared hire cards.
 */
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_effect_text.h"
#include "progression/managers/manager_so.h"
#include "support/game_fixture.h"

namespace merrodale {

namespace {

using enum MANAGER_TYPE;
using testing::ElementsAre;

class ManagerTest : public GameFixture {
protected:
    ManagerSo& Managers() { return Rule<ManagerSo>(); }
    // The record holds its card count before its level, so the braces list them in the opposite
    // order to the parameters.
    void Give(MANAGER_TYPE type, int level, int cards) { Managers().State(type) = {cards, level}; }
};

TEST_F(ManagerTest, ALevelUpPaysItsRowInFullOrNotAtAll) {
    StartWith();
    // Succeeding rows hold the exact price, so both balances must end at 0; a failing row must
    // keep what it had. MANAGER_DIVER_2 at level 2 pays 4 cards and 50 hire cards, and with 49 it
    // stays at level 2 with its 4 and 49. At level 10 even 999 and 9999 buy nothing.
    const struct {
        MANAGER_TYPE type;
        int level, cards, hireCards;
        bool succeeds;
    } cases[] = {
        {MANAGER_CLIP_1, 0, 1, 0, true},        {MANAGER_CLIP_1, 0, 0, 999, false},
        {MANAGER_DIVER_2, 2, 4, 50, true},      {MANAGER_DIVER_2, 2, 4, 49, false},
        {MANAGER_SALE_1, 4, 16, 200, true},     {MANAGER_SALE_1, 4, 15, 200, false},
        {MANAGER_WORKSHOP_2, 6, 24, 800, true}, {MANAGER_SUPER_8, 9, 10, 1800, true},
        {MANAGER_CLIP_2, 10, 999, 9999, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("{0} at {1}", each.type, each.level));
        Give(each.type, each.level, each.cards);
        HireCards() = each.hireCards;
        EXPECT_EQ(Managers().LevelUp(each.type), each.succeeds);
        EXPECT_EQ(Managers().State(each.type).Level, each.level + each.succeeds);
        EXPECT_EQ(Managers().State(each.type).SummonCardCount, each.succeeds ? 0 : each.cards);
        EXPECT_EQ(HireCards(), each.succeeds ? 0 : each.hireCards);
    }
    // The successful rows reach levels 1, 3, 5, 7 and 10, yet the exact list allows two task
    // reports, so at least three of these level-ups must report none.
    EXPECT_THAT(tasks, ElementsAre("hire_manager1+1", "hire_manager3+1"));
    Run("expect event level_up_MANAGER_SUPER_8");
}

TEST_F(ManagerTest, EachManagerWaitsForSomethingOfItsOwnUnlessACardIsHeld) {
    StartWith(R"("GAME_DATA": {"RebuildLevel": 2})");
    std::vector<MANAGER_TYPE> unlocked;
    // One held card opens this manager at level 0, which is why it ends the list below.
    Give(MANAGER_SUPER_3, 0, 1);
    for (const MANAGER_TYPE type : EnumValues<MANAGER_TYPE>()) {
        if (Managers().CheckIsUnlock(type).isUnlocked) unlocked.push_back(type);
    }
    EXPECT_THAT(unlocked,
                ElementsAre(MANAGER_CLIP_1, MANAGER_DIVER_1, MANAGER_SALE_1, MANAGER_SALE_3, MANAGER_SUPER_3));
    EXPECT_EQ(Managers().CheckIsUnlock(MANAGER_SALE_2).reason, "Build Bagger 1 first");
}

TEST_F(ManagerTest, DiamondsBuyExactlyTheShortfallButNeverASuperManagersCards) {
    StartWith(R"("DIAMOND_BALANCE": {"Amount": 94}, "HIRE_CARD_BALANCE": {"Amount": 30})");
    Give(MANAGER_CLIP_1, 2, 1);
    OpenFromMenu("Managers", "Manager");
    Run("tap MANAGER_CLIP_1 \n until page ManagerLevelUp \n tap ManagerLevelUpButton \n until page "
        "ManagerLevelUpExchange");
    Run("expect text \"94/95\" \n expect text \"Get diamonds\"");
    EXPECT_FALSE(Managers().LevelUpWithDiamonds(MANAGER_CLIP_1));
    EXPECT_EQ(Diamonds(), 94);

    Diamonds() = 95;
    GetChannels().balanceUpdatedSE.Raise();
    Run("tap BuyCards \n until page ManagerLevelUp \n expect text \"Level 3\"");
    // The 95 diamonds, 30 hire cards and one manager card are all used up; as long as none goes
    // below zero, a sum of 0 means three zeros.
    EXPECT_EQ(Diamonds() + HireCards() + Managers().State(MANAGER_CLIP_1).SummonCardCount, 0);

    Diamonds() = 9999;
    EXPECT_FALSE(Managers().LevelUpWithDiamonds(MANAGER_SUPER_1));
    EXPECT_EQ(Diamonds(), 9999);
}

TEST_F(ManagerTest, TheFirstLockedCardOfARunGivesItsReasonAtFirstSight) {
    StartWith();
    OpenFromMenu("Managers", "Manager");
    Run("expect text \"Build Clipper 2 first\" \n expect no-text \"Build Bagger 1 first\" \n expect text \"---\"");
}

TEST_F(ManagerTest, EffectsReadFromEachManagersOwnColumn) {
    StartWith();
    const TextTable& texts = GetEngine().Texts();
    for (const MANAGER_TYPE type : EnumValues<MANAGER_TYPE>()) {
        Give(type, 10, 0);
        EXPECT_THAT(ManagerEffectDetail(texts, Managers(), type), testing::Not(testing::HasSubstr("<sprite=20>")));
        // Index 2 must give an empty line from MANAGER_SUPER_5 onwards and a text before it, which
        // relies on the order of the enum.
        EXPECT_EQ(ManagerEffectLine(texts, Managers(), type, 2).empty(), type >= MANAGER_SUPER_5) << EnumName(type);
        // Level 10 had no next value to show; level 1 has one, and the cases below read it, as in
        // x1.5 followed by x3 for MANAGER_BAGGING_2.
        Give(type, 1, 0);
    }
    const std::pair<MANAGER_TYPE, const char*> cases[] = {
        {MANAGER_BAGGING_2, "Income x1.5 <sprite=20> <color=#04E8DB>x3</color>"},
        {MANAGER_DIVER_2, "Speed x1.3 <sprite=20> <color=#04E8DB>x1.7</color>\nTakes naps"},
        {MANAGER_SALE_4, "130% <sprite=20> <color=#EA0048>169%</color>"},
        {MANAGER_WORKSHOP_3, "-5% <sprite=20> <color=#EA0048>-12%</color>"},
        {MANAGER_WORKSHOP_5, "Wine store 50 <sprite=20> <color=#EA0048>55</color>"},
        {MANAGER_SUPER_3, "15% <sprite=20> <color=#EA0048>25%</color>"},
    };
    for (const auto& [type, ending] : cases)
        EXPECT_THAT(ManagerEffectDetail(texts, Managers(), type), testing::EndsWith(ending));
    Run("wait 0.1");  // fails on a missing text
}

}  // namespace

}  // namespace merrodale

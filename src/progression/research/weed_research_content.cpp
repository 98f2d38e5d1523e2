/*
 * Draws one strain's card from the research rules and turns its two buttons into calls on them.
 * Initialize writes the texts and stars that follow from the strain's table row, and OnRefresh
 * works out the rest anew from the state in WeedResearchSo and the balances. The card keeps no
 * progress of its own, so it can be refreshed at any time once its widgets are set.
 */
#include "progression/research/weed_research_content.h"

#include "commerce/adverts/button_ad_ticket.h"
#include "engine/core/numbers.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/text_icons.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/research/strain_art.h"
#include "progression/research/weed_research_data.h"
#include "progression/research/weed_research_data_so.h"
#include "progression/research/weed_research_so.h"
#include "progression/upgrades/price_text.h"

namespace merrodale {

using enum WEED_RESEARCH_OBJECT_STATUS;

namespace {

// Counted from the current strain: with value 2 current, 3 is the next strain, 4 the mystery, and
// 5 and up stay hidden.
constexpr int kMysteryDistance = 2;

}  // namespace

// Needs the widget pointers, so the layout calls it after building the card. The first strain has
// no arrow, since nothing comes before it on the path.
void WeedResearchContent::Initialize() {
    const WeedResearchDataObject& row = links.weedResearchSo.Row(weedLevelType);
    imageArrow->SetActive(weedLevelType != WEED_LEVEL_TYPE::LEVEL_1);
    textName->SetText(Translate(Format("weed_research_title_{0}", weedLevelType)));
    textIncomeCoefficient->SetText(Translate("manager_tip_10", row.IncomeCoefficient));
    textCustomerIncrPerMin->SetText(Translate("weed_research_tip_3", row.CustomerIncrPerMin));

    // Each star stands for two strains, so the level is counted in halves and every star uses up
    // two. Value 2 gives 3 halves: the first star is passed 3 over 2, the second 1 over 2, and the
    // later ones zero or less.
    int halves = ToInt(weedLevelType) + 1;
    for (Image* star : imgStarLevels) {
        star->fillAmount = Fraction(halves, 2);
        halves -= 2;
    }
}

void WeedResearchContent::OnRefresh() {
    const WeedResearchSo& research = links.weedResearchSo;
    const int distance = ToInt(weedLevelType) - research.GetCurrentLevel();
    SetActive(distance <= kMysteryDistance);
    // A hidden card needs no more work; the next refresh that brings it within range sets
    // everything below.
    if (distance > kMysteryDistance) return;

    const WEED_RESEARCH_OBJECT_STATUS status = research.State(weedLevelType).WeedResearchObjectStatus;
    const bool isUnknown = distance == kMysteryDistance;
    // A mystery card does not count as locked, so exactly one of the unknown, locked and main
    // parts is shown.
    const bool isLocked = !isUnknown && research.IsLocked(weedLevelType);
    imageArrow->SetSprite(isUnknown ? "arrow_locked" : "arrow_unlocked");
    imageWeedIcon->SetSprite(isUnknown ? "question" : isLocked ? "lock" : StrainSprite(ToInt(weedLevelType)));
    objUnknown->SetActive(isUnknown);
    textWeedResearchTip->SetActive(isLocked);
    objMain->SetActive(!isUnknown && !isLocked);
    // These three sit inside objMain, so the status shows only on a card that is neither unknown
    // nor locked.
    objStartButton->SetActive(status == WAIT_RESEARCH);
    objProgress->SetActive(status == RESEARCHING);
    objStarLevelRoot->SetActive(status == RESEARCHED);

    const WeedResearchDataObject& row = research.Row(weedLevelType);
    ShowPrice(*textConsumeCoins, links.config.GetCoinIcon(), row.ConsumeGoldCoins, *links.storage.CoinBalance);
    ShowPrice(*textConsumeBuildCards, kBuildCardIcon, row.ConsumeBuildCoins, *links.storage.BuildingCardBalance);
    btnWeedResearch->SetInteractable(research.CanStartResearch(weedLevelType));
    if (status == RESEARCHING) RefreshProgress();
}

void WeedResearchContent::RefreshProgress() {
    const WeedResearchSo& research = links.weedResearchSo;
    const std::int64_t secondsLeft = research.State(weedLevelType).WeedResearchEndCountDown;
    // The bar fills as the time runs out: with 150 of 600 seconds left it stands at 0.75 and the
    // text reads 75%. The whole time comes from the current strain's row, which holds while this
    // strain is still being researched.
    const float fill =
        1 - Fraction(static_cast<double>(secondsLeft), static_cast<double>(research.CurrentLevelResearchTime()));
    imgProgress->value = fill;
    textDevDurationProgress->SetText(Format("{0}%", RoundHalfEven(fill * 100, 2)));
    textDevResearchCountDown->SetText(Translate("weed_research_tip_4", Helper::CreateCountDownFormat(secondsLeft)));
    buttonAdTicket->OnRefresh("weed_lab", Translate("festival_tip_10"), research.NextSkipTime());
}

void WeedResearchContent::OnClickStartResearch() {
    // Logged before the rules decide, so a tap that ends in a toast for a short balance is logged
    // too.
    links.eventLog.EventLog(Format("weed_{0}_unlock", weedLevelType));
    links.weedResearchSo.OnStartResearch(weedLevelType);
}

void WeedResearchContent::OnSpeedUp() {
    links.weedResearchSo.Skip(weedLevelType);
    // Skip raises the update channel only when it completes the research, so the shorter countdown
    // has to be drawn here.
    OnRefresh();
}

}  // namespace merrodale

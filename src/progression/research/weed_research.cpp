/*
 * Passes one timestamp to the research of every strain level and only then redraws the cards, so
 * each card is drawn after all levels were processed. Opening does this with the current time,
 * then scrolls to the far end.
 */
#include "progression/research/weed_research.h"

#include "engine/core/clock.h"
#include "engine/scene/engine.h"
#include "engine/widgets/scroll_view.h"
#include "progression/research/weed_research_content.h"
#include "progression/research/weed_research_so.h"

namespace merrodale {

void WeedResearch::OnEnable() {
    OnRefresh(GetEngine().GetClock().Now());
    scroll->SetOffset(scroll->MaxOffset());
}

void WeedResearch::OnRefresh(std::int64_t timestamp) {
    for (const WEED_LEVEL_TYPE level : EnumValues<WEED_LEVEL_TYPE>())
        weedResearchSo.OnProcessingResearch(level, timestamp);
    RefreshCards();
}

void WeedResearch::RefreshCards() {
    for (WeedResearchContent* card : weedResearchItems)
        card->OnRefresh();
}

}  // namespace merrodale

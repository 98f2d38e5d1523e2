/*
 * Shows a long list with few row nodes: the content gets the height of all rows, while only about
 * a screenful of views exists and is placed and bound to the rows near the scroll offset. SetCount
 * and ScrollTo both end in BindViews, which creates missing views and rebinds those whose row
 * changed.
 */
#include "engine/widgets/recycling_list.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace merrodale {

RecyclingList::RecyclingList(ScrollView& scroll, float rowHeight, Create create, Bind bind)
    : scroll(scroll), rowHeight(rowHeight), create(std::move(create)), bind(std::move(bind)) {}

void RecyclingList::SetCount(int rowCount) {
    count = rowCount;
    Widget& content = Widget::Of(scroll.Content());
    content.flow = Flow::kStack;
    // The last row has no gap after it: 10 rows of 80 with gaps of 10 need 890. With no rows the
    // sum would be negative, hence the bound.
    content.minSize.y = std::max(static_cast<float>(count) * Pitch() - content.gap, 0.0f) + content.padding.Total().y;
    for (View& view : views) {
        // Forces a new bind even for an unchanged index, as the data behind it may differ.
        view.index = -1;
        Widget::Of(*view.node).margin.before.y = 0;
        view.node->SetActive(&view - views.data() < count);
    }
    if (scroll.Offset() > 0 && scroll.Offset() > scroll.MaxOffset()) scroll.SetOffset(scroll.MaxOffset());
    BindViews();
}

void RecyclingList::ScrollTo(int index) {
    scroll.SetOffset(std::clamp(static_cast<float>(index) * Pitch(), 0.0f, scroll.MaxOffset()));
    BindViews();
}

Node* RecyclingList::ViewOf(int index) const {
    const auto found = std::ranges::find(views, index, &View::index);
    // Unbound views carry -1, so a negative index must not be allowed to match one.
    return index < 0 || found == views.end() ? nullptr : found->node;
}

float RecyclingList::Pitch() const {
    return rowHeight + Widget::Of(scroll.Content()).gap;
}

void RecyclingList::BindViews() {
    const float screenHeight = GetEngine().Service<Screen>().CanvasSize().y;
    // Room for partly visible rows at both ends and for the spare one above: a height of 1000 at a
    // pitch of 90 gives 11 + 3.
    const int screenful = static_cast<int>(screenHeight / Pitch()) + 3;
    while (std::ssize(views) < std::min(count, screenful)) {
        Node& node = create(scroll.Content());
        Widget::Of(node).size.y = rowHeight;
        Widget::Of(node).anchor.y = Align::kStart;
        views.push_back({&node});
    }

    const int used = std::min(count, static_cast<int>(views.size()));
    const int first = std::clamp(static_cast<int>(scroll.Offset() / Pitch()) - 1, 0, count - used);
    for (int index = first; index < first + used; ++index) {
        // A row keeps its view while it stays in range. With 14 views, moving from rows 4-17 to
        // 5-18 rebinds only view 4, from row 4 to row 18. With no rows the loop does not run, so
        // nothing is divided by zero.
        View& view = views[index % used];
        if (view.index == index) continue;
        view.index = index;
        view.node->SetName("Item" + std::to_string(index));
        Widget::Of(*view.node).margin.before.y = static_cast<float>(index) * Pitch();
        bind(*view.node, index);
    }
}

}  // namespace merrodale

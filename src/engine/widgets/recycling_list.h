#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace merrodale {

class ScrollView;

/// Shows a long list of equally tall rows in a vertical scroll view with only a screenful of views, which it binds to
/// other rows as they scroll by. A view's node is named "Item" and its row's number.
class RecyclingList : public Component {
public:
    /// Builds one view under the parent and returns its node.
    using Create = std::function<Node&(Node& parent)>;
    using Bind = std::function<void(Node& view, int index)>;

    /// It takes over the scroll view's content, whose padding and gap it honours.
    RecyclingList(ScrollView& scroll, float rowHeight, Create create, Bind bind);

    /// Binds every view afresh, also when the count is unchanged.
    void SetCount(int rowCount);
    int Count() const { return count; }
    /// Brings the row to the top, or as near as the end of the list allows.
    void ScrollTo(int index);
    /// Null when the row has no view at present.
    Node* ViewOf(int index) const;

    void OnUpdate(float /*deltaTime*/) override { BindViews(); }

private:
    struct View {
        Node* node = nullptr;
        int index = -1;
    };

    float Pitch() const;
    void BindViews();

    ScrollView& scroll;
    float rowHeight;
    Create create;
    Bind bind;
    int count = 0;
    std::vector<View> views;
};

}  // namespace merrodale

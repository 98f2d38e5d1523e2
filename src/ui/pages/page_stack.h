#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/channel.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class DialogShow;

/// A page that is loaded, whether or not it is open.
struct GameUIObjectMap {
    /// The DialogShow on its root; throws when the page is not loaded.
    DialogShow& Dialog() const;

    UI_TYPE Type = UI_TYPE::Notice;
    Handle<Node> Obj;
};

/// The open pages of one UI scene. A page is built from the template that bears its type's name when it is first asked
/// for, and opens in the order of asking, however long the loads take. Pages are opened by raising the page channel and
/// closed through their DialogShow. A page is on the stack at most once, and the bottom one never closes.
class PageStack : public Component {
public:
    struct Wiring {
        /// From back to front. Pages go in the first, those of HEIGHT_UI in the last.
        std::array<Node*, 3> parents;
        std::function<void(const std::string& name)> logEvent;
        std::function<void()> save;
    };

    explicit PageStack(Wiring wiring) : wiring(std::move(wiring)) {}

    /// Ignores a request for a page that is open or on its way. A loaded page with nothing ahead of it opens at once.
    void OnUIShow(const UIShowSEArg& request);

    /// Its `Obj` is absent when the page is not loaded.
    GameUIObjectMap GetUiObjectByType(UI_TYPE type) const;
    /// Bottom first.
    const std::vector<UI_TYPE>& OpenPages() const { return uiObjectQueue; }

    /// Whether a page has been asked for and has yet to open.
    bool HasPendingPages() const { return !pendingPages.empty(); }

    /// The top page; Notice until the first has opened.
    UI_TYPE CurrentShowUIType = UI_TYPE::Notice;
    Channel<UI_TYPE> currentChanged;

private:
    struct PendingPage {
        UIShowSEArg request;
        Task<> load;
    };

    Task<> LoadUI(UI_TYPE type);
    void OpenPendingPages();
    void Push(const UIShowSEArg& request);
    GameUIObjectMap AddUiObjectQueue(UI_TYPE type);
    void OnUIClose(UI_TYPE type);
    void RemoveUIQueueTop(UI_TYPE type);
    void Pop();
    void ReleaseUI(UI_TYPE type);
    void SetCurrentShowUIType(UI_TYPE type);
    bool IsClosable(UI_TYPE type) const { return uiObjectQueue.size() > 1 && uiObjectQueue.back() == type; }
    DialogShow& Top() const { return GetUiObjectByType(uiObjectQueue.back()).Dialog(); }

    Wiring wiring;
    std::vector<UI_TYPE> uiObjectQueue;
    std::map<UI_TYPE, GameUIObjectMap> uiObjectMapsDic;
    std::deque<PendingPage> pendingPages;
    bool isOpeningPages = false;
};

}  // namespace merrodale

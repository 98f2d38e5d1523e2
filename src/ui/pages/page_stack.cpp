/*
 * Turns page requests into a stack of open pages. OnUIShow queues an accepted request with its
 * load, OpenPendingPages takes requests from the front while their loads are done, and Push puts
 * the page on top and starts its entrance. Closing comes back through the OnCloseAction that Push
 * installs, which pops the top. uiObjectQueue holds the open types, while uiObjectMapsDic holds
 * the loaded pages, open or hidden.
 */
#include "ui/pages/page_stack.h"

#include <algorithm>

#include "engine/scene/scene_manager.h"
#include "ui/pages/dialog_show.h"
#include "ui/pages/input_block.h"
#include "ui/pages/page_lists.h"

namespace merrodale {

DialogShow& GameUIObjectMap::Dialog() const {
    return *Obj->Get<DialogShow>();
}

GameUIObjectMap PageStack::GetUiObjectByType(UI_TYPE type) const {
    const auto found = uiObjectMapsDic.find(type);
    return found != uiObjectMapsDic.end() ? found->second : GameUIObjectMap{type, nullptr};
}

void PageStack::OnUIShow(const UIShowSEArg& request) {
    const UI_TYPE type = request.UiType;
    const auto asksForIt = [type](const PendingPage& page) { return page.request.UiType == type; };
    if (std::ranges::count(uiObjectQueue, type) > 0 || std::ranges::any_of(pendingPages, asksForIt)) return;

    const Task<> load = GetUiObjectByType(type).Obj ? Task<>() : LoadUI(type);
    pendingPages.push_back({request, load});
    if (load.IsDone()) {
        OpenPendingPages();
        return;
    }
    load.Then(*this, [this] { OpenPendingPages(); });
    InputBlock::ExecuteTask(GetEngine(), load);
}

Task<> PageStack::LoadUI(UI_TYPE type) {
    const bool isHigh = std::ranges::count(CommonType::HEIGHT_UI, type) > 0;
    Node& layer = isHigh ? *wiring.parents.back() : *wiring.parents.front();
    try {
        auto building = GetEngine().Scenes().Instantiate(EnumName(type), layer);
        const Handle<Node> page = co_await building;
        if (page->Get<DialogShow>() == nullptr) {
            page->Destroy();
            throw std::logic_error("its root has no DialogShow");
        }
        uiObjectMapsDic[type] = {type, page};
    } catch (const std::exception& error) {
        LogError("The page {} failed to load: {}", EnumName(type), error.what());
    }
}

void PageStack::OpenPendingPages() {
    // A page may ask for another while it is being enabled; that one opens when this one has.
    if (isOpeningPages) return;
    isOpeningPages = true;
    // Only the front is examined, which keeps the order. If A is still loading and B is already
    // loaded, B waits, and both open in one run when A's load ends.
    while (!pendingPages.empty() && pendingPages.front().load.IsDone()) {
        const UIShowSEArg request = pendingPages.front().request;
        pendingPages.pop_front();
        // A failed load leaves no map entry, so its request is dropped here and those behind it
        // can still open.
        if (GetUiObjectByType(request.UiType).Obj) RunGuarded([&] { Push(request); });
    }
    isOpeningPages = false;
}

void PageStack::Push(const UIShowSEArg& request) {
    const bool covers = request.UiShowType == UI_SHOW_TYPE::HIDE_SHOW;
    wiring.logEvent(fmt::format("ui_page_{}_show", EnumName(request.UiType)));
    // The covered page is only animated out. It keeps its place in the queue, and OnUIClose shows
    // it again.
    if (covers && !uiObjectQueue.empty()) Top().OnClosePlay();
    DialogShow& dialog = AddUiObjectQueue(request.UiType).Dialog();
    SetCurrentShowUIType(request.UiType);
    dialog.GetNode().SetSiblingIndex(dialog.GetNode().Parent()->ChildCount());
    dialog.UIType = request.UiType;
    dialog.UISubType = request.UISubType;
    dialog.ShowMainCamera = request.ShowMainCamera;
    dialog.ContinueShowTime = request.ContinueShowTime;
    // The type has just been added, so the first page sees a size of 1 and gets false.
    dialog.canClose = uiObjectQueue.size() > 1;
    dialog.OnCloseAction = std::bind_front(covers ? &PageStack::OnUIClose : &PageStack::RemoveUIQueueTop, this);
    dialog.OnShow();
}

GameUIObjectMap PageStack::AddUiObjectQueue(UI_TYPE type) {
    uiObjectQueue.push_back(type);
    return GetUiObjectByType(type);
}

void PageStack::OnUIClose(UI_TYPE type) {
    if (!IsClosable(type)) return;
    // Must come before Pop, after which Top() is the page beneath and the closing one may be
    // destroyed.
    if (!Top().ShowMainCamera) wiring.save();
    Pop();
    Top().OnShow();
}

void PageStack::RemoveUIQueueTop(UI_TYPE type) {
    if (!IsClosable(type)) return;
    Pop();
    // The page beneath may have closed itself meanwhile. Left on top, hidden, it would strand the player.
    if (!Top().IsOpen()) Top().OnClose();
}

void PageStack::Pop() {
    // Both callers check IsClosable first, so at least one page remains and back() is still valid
    // after the removal.
    ReleaseUI(uiObjectQueue.back());
    uiObjectQueue.pop_back();
    SetCurrentShowUIType(uiObjectQueue.back());
}

void PageStack::ReleaseUI(UI_TYPE type) {
    if (std::ranges::count(CommonType::COULD_DESTORY_UI, type) == 0) return;
    GetUiObjectByType(type).Obj->Destroy();
    uiObjectMapsDic.erase(type);
}

void PageStack::SetCurrentShowUIType(UI_TYPE type) {
    CurrentShowUIType = type;
    currentChanged.Raise(type);
}

}  // namespace merrodale

/*
 * Answers questions about what the game shows at the moment, without changing it. The page queries
 * read the stack on show, while ShowsText and DescribeScreen inspect the screen itself.
 * IsInputFree is the test to make before a tap, as a page can be open while its input is still
 * blocked.
 */
#include "playtest/screen_query.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/numbers.h"
#include "infrastructure/scene_state.h"
#include "playtest/targets.h"
#include "scenes/game.h"
#include "ui/notices/notice_with_callback.h"
#include "ui/pages/dialog_show.h"
#include "ui/pages/game_ui_manager_so.h"
#include "ui/pages/input_block.h"

namespace merrodale::playtest {
namespace {

Json Describe(const Rect& rect) {
    // As x, y, width and height, each rounded on its own, so corner plus size can be a pixel off
    // the true edge.
    return Json::Array{RoundToInt(rect.corner.x), RoundToInt(rect.corner.y), RoundToInt(rect.size.x),
                       RoundToInt(rect.size.y)};
}

}  // namespace

std::vector<std::string> OpenPages(Game& game) {
    std::vector<std::string> names;
    if (const PageStack* stack = game.GetRules().Get<GameUIManagerSo>().Shown()) {
        // Keeps the stack's order, with the base page first and the top page last, which TopPage
        // relies on. Without a stack the list is empty.
        std::ranges::transform(stack->OpenPages(), std::back_inserter(names), EnumName<UI_TYPE>);
    }
    return names;
}

std::string TopPage(Game& game) {
    const std::vector<std::string> stack = OpenPages(game);
    return stack.empty() ? "" : stack.back();
}

bool ShowsText(Game& game, const std::string& text) {
    return std::ranges::any_of(InspectScreen(game.GetEngine()).texts, [&](const ScreenReport::ShownText& shown) {
        // Looks for a part of one shown text, with case counting; words spread over two texts are
        // not found.
        return shown.text.find(text) != std::string::npos;
    });
}

bool IsInputFree(Game& game) {
    const InputBlock* block = InputBlock::Instance(game.GetEngine());
    // A block counts how often it is shown, and one showing is enough to refuse input, even with a
    // notice open.
    if (block && block->ShowCount() > 0) return false;
    // A notice that waits for an answer stands above every move's cover.
    const NoticeWithCallback* notice = game.GetEngine().FindLive<NoticeWithCallback>();
    // While a scene loads input is not free, except for an open notice: the move may be waiting
    // for its answer, so waiting for the load to end first could take forever.
    return !game.GetRules().Get<SceneState>().isLoadingScene || (notice && notice->dialogShow->IsOpen());
}

Json DescribeScreen(Game& game) {
    const ScreenReport report = InspectAll(game.GetEngine());
    Json::Array texts;
    for (const ScreenReport::ShownText& shown : report.texts) {
        texts.emplace_back(Json::Object{{"text", shown.text}, {"rect", Describe(shown.rect)}});
    }
    Json::Array tappable;
    for (const ScreenReport::Tappable& target : report.tappable) {
        tappable.emplace_back(Json::Object{{"path", target.path}, {"rect", Describe(target.rect)}});
    }
    return Json::Object{{"page", TopPage(game)},
                        {"stack", ToJson(OpenPages(game))},
                        {"texts", texts},
                        {"tappable", tappable},
                        {"problems", ToJson(report.problems)}};
}

}  // namespace merrodale::playtest

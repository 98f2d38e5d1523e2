/*
 * Builds the developer dialog, with three tabs over three pages, and loads its scene on request.
 * Tabs and pages are tied together by name alone: a toggle finds its page under the root and shows
 * or hides it.
 */
#include "services/developer/developer_screens.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/toggle.h"
#include "services/developer/cheats_layout.h"
#include "services/developer/sdk_test_layout.h"
#include "ui/canvas_order.h"
#include "ui/kit/kit.h"
#include "ui/pages/input_block.h"

namespace merrodale {
namespace {

using namespace kit;

constexpr float kScreenHeight = 1240;

// The screenName must equal the name given to the matching TabPage. For "GameTest" the tab itself
// is called "TabGameTest", so the two never share a name.
Element TabFor(const char* label, const std::string& screenName, Node& root) {
    return Tab(label).Named("Tab" + screenName).With([&root, screenName](Node& tab) {
        // The page is looked up when the toggle changes, not now, because the tabs are described
        // before the pages exist. The name is captured by value to last until then.
        tab.Get<Toggle>()->AddListener([&root, screenName](bool isOn) { root.Require(screenName).SetActive(isOn); });
    });
}

Element TabPage(std::string name, Element::Step build) {
    return Column().Named(std::move(name)).Height(kScreenHeight).With(std::move(build));
}

}  // namespace

void BuildDeveloperScreens(Node& root, Rules& rules, Channels& channels) {
    root.Add<Canvas>(canvas_order::kDeveloper);
    Node& dialog = root.AddChild("Developer");
    // The first page starts shown and the other two hidden; after that the toggles decide.
    Dialog(dialog, Header("dev_title").Toned(kIndigo).OnClose([&root] { root.Destroy(); }),
           Tabs(TabFor("dev_tab_quick", "GameTest", root), TabFor("dev_tab_cheats", "GameTestSetting", root),
                TabFor("dev_tab_sdk", "SDKTest", root)),
           TabPage("GameTest", [&](Node& screen) { BuildGameTest(screen, rules, channels); }),
           TabPage("GameTestSetting", [&](Node& screen) { BuildGameTestSetting(screen, rules, channels); }).Hidden(),
           TabPage("SDKTest", [&](Node& screen) { BuildSdkTest(screen, root, rules); }).Hidden());
}

void OpenDeveloperScreens(Engine& engine) {
    SceneManager& scenes = engine.Scenes();
    // An unregistered scene cannot be opened, and one that is found is not loaded a second time.
    if (!scenes.IsRegistered(kDeveloperScene) || scenes.FindScene(kDeveloperScene)) return;
    InputBlock::ExecuteTask(engine, scenes.LoadScene(kDeveloperScene));
}

}  // namespace merrodale

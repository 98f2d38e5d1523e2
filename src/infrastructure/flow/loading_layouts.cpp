/*
 * Builds the canvases that cover the game while it loads and hands them to the components that
 * drive them. The title screen serves both the splash and the start-up, and one layout serves both
 * move overlays. Pointers such as tip, loadingScreen and imageProgress are filled in here, so the
 * builders must have run before SceneInitialization or ScenePersistence starts using them.
 */
#include "infrastructure/flow/loading_layouts.h"

#include "engine/animation/clip_player.h"
#include "engine/widgets/canvas.h"
#include "infrastructure/flow/scene_initialization.h"
#include "infrastructure/flow/scene_persistence.h"
#include "infrastructure/flow/small_town_loading.h"
#include "infrastructure/flow/start_up_progress.h"
#include "ui/canvas_order.h"
#include "ui/kit/kit.h"

namespace merrodale {
namespace {

using namespace kit;

struct Sky {
    Color top;
    Color bottom;
};

constexpr Sky kMorning{Color::Hex(0x2B86EA), Color::Hex(0xA8E6FF)};
constexpr Sky kEvening{Color::Hex(0x2C2C7C), Color::Hex(0xC06BD8)};
constexpr Sky kDesert{Color::Hex(0xF0713A), Color::Hex(0xFFD98A)};

Element SkyBehind(Sky sky) {
    // Blocking is what stops taps from reaching the game behind, so every canvas here needs this
    // sky.
    return Stack().Named("Sky").Floating().Blocking().With(
        [sky](Node& node) { node.Add<Panel>(PanelStyle{.top = sky.top, .bottom = sky.bottom}); });
}

Node& AddCanvas(Node& root, std::string name, int order, bool isShown) {
    return root.Instantiate(
        std::move(name), [order](Node& canvas) { canvas.Add<Canvas>(order); }, isShown);
}

/// The game's name over its picture, with `foot` near the bottom edge.
void BuildTitleScreen(Node& canvas, const Element& foot) {
    // The splash and the loading screen differ only in `foot`, so the picture stays in place when
    // one gives way to the other.
    Build(
        canvas, SkyBehind(kMorning),
        Column(Spacer(), Highlight("game_title").FontSize(170), Outlined("game_tagline").FontSize(52),
               Picture("model:loading/game-splash", 940), Spacer(), Stack(foot).Height(150).Margin({120, 0, 120, 120}))
            .InSafeArea());
}

SmallTownLoading& BuildMoveOverlay(Node& root, bool isWestWorld) {
    Node& canvas =
        AddCanvas(root, isWestWorld ? "LoadToWestWorld" : "LoadToSmallTown", canvas_order::kLoadingScreen, false);
    // Added before the layout is built, because the Into calls below write the pictures and the
    // text into its fields. Begin uses all three without a check.
    auto& loading = canvas.Add<SmallTownLoading>(isWestWorld);
    constexpr float kPictureSize = 520;
    // Both pictures share one stack, and Begin shows one of them: the destination on the way out,
    // the factory on the way home.
    Build(
        canvas, SkyBehind(isWestWorld ? kDesert : kEvening),
        Column(Stack(Picture(isWestWorld ? "cowboy_hat" : "town", kPictureSize).Named("Away").Into(loading.awayPicture),
                     Picture("factory", kPictureSize).Named("Home").Into(loading.homePicture)),
               Outlined().FontSize(64).Into(loading.tip))
            .Gap(60)
            .Content(Align::kCenter, Align::kCenter));
    return loading;
}

ClipPlayer& BuildRebuildCover(Node& root) {
    Node& canvas = AddCanvas(root, "RebuildCover", canvas_order::kLoadingScreen, false);
    const auto cloud = [](const char* side, float x, float y) {
        return Icon("loading_cloud").Named(side).Size(900, 500).Pinned(x, y);
    };
    Build(canvas, SkyBehind(kMorning), cloud("CloudLeft", 0.15f, 0.08f), cloud("CloudRight", 0.9f, 0.22f),
          cloud("CloudLeft", 0.08f, 0.78f), cloud("CloudRight", 0.8f, 0.93f),
          Column(Stack(Rays(900), Icon("hammer", 420).Named("Hammer")), Outlined("rebuild_loading").FontSize(64))
              .Named("Sign")
              .Gap(60)
              .Content(Align::kCenter, Align::kCenter));
    // The cover starts hidden. ReloadFactory shows it, plays its clip to the end and hides it
    // again once the new factory stands.
    return canvas.Add<ClipPlayer>("rebuild_cover");
}

}  // namespace

void BuildSplash(Node& root, SceneInitialization& initialization) {
    // This one is up from the start. The text goes to objLoading, which SceneInitialization turns
    // off on later launches.
    BuildTitleScreen(AddCanvas(root, "Splash", canvas_order::kSplash, true),
                     Outlined("first_loading_tip").Into(initialization.objLoading));
}

void BuildLoadingScreens(Node& root, ScenePersistence& persistence) {
    persistence.loadingScreen = &AddCanvas(root, "LoadingScreen", canvas_order::kLoadingScreen, true);
    BuildTitleScreen(*persistence.loadingScreen,
                     ProgressBar(kGreen, Outlined("loading")).Hidden().With([&persistence](Node& bar) {
                         persistence.startUpProgress = &bar.Add<StartUpProgress>();
                         persistence.startUpProgress->imageProgress = bar.GetInChildren<Slider>();
                     }));
    persistence.loadToSmallTown = &BuildMoveOverlay(root, false);
    persistence.loadToWestWorld = &BuildMoveOverlay(root, true);
    persistence.animationSceneLoad = &BuildRebuildCover(root);
}

}  // namespace merrodale

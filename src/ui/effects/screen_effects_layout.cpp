/*
 * Builds the layers of a canvas on which rewards fly and bursts play. Each layer is a child node
 * with a component that listens to a channel, so the caller only has to raise the channel and gets
 * nothing back to keep. FillBurst makes the picture of a burst, both for the pools of those layers
 * and for the StarBurst element that pages place themselves.
 */
#include "ui/effects/screen_effects_layout.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/listener.h"
#include "ui/effects/burst_animations.h"
#include "ui/effects/game_ui_effect_manager.h"
#include "ui/kit/kit.h"
#include "ui/widgets/scene_objects_pool.h"

namespace merrodale {
namespace {

using namespace kit;

Element Centred(const char* name, const char* sprite, float size) {
    return Icon(sprite, size).Named(name).Pinned(0.5f, 0.5f);
}

void FillBurst(Node& root) {
    constexpr int kSpokes = 16;
    constexpr Color kWarm = Color::Hex(0xFFF2A8);
    // Even spokes are stars and odd ones sparkles, spread evenly round the circle: spoke 4 is a
    // star at 360 * 4 / 16 = 90 degrees, spoke 5 a sparkle at 112.5.
    const auto spoke = [](int index) {
        return Stack(index % 2 == 0 ? Centred("Star", "star", 60) : Centred("Sparkle", "sparkle", 72))
            .Tilted(360.0f * static_cast<float>(index) / kSpokes);
    };
    Build(root, Centred("Glow", "glow", 380).Tinted(kWarm), Centred("Rays", "rays", 460).Tinted(kWarm),
          Stack(Each(kSpokes, spoke)).Named("Spokes"), Centred("Arrow", "arrow_up", 130));
    root.Add<ClipPlayer>("bursts");
}

template <class Animations>
void AddBurstLayer(Node& canvas, const char* name, LevelUpAnimationSE& channel) {
    Node& layer = canvas.AddChild(name);
    // The pool has to be added first, as the animations are given what that inner Add returns.
    Listen(channel, layer.Add<Animations>(layer.Add<SceneObjectsPool>(FillBurst)), &Animations::OnShow);
}

}  // namespace

Element StarBurst() {
    return Stack().Named("StarBurst").Floating().Prepared(FillBurst);
}

void AddFlyIns(Node& canvas, Node& currencyBar, bool isInWestWorld, ShowCollectionEffectSE& showCollectionEffectSE) {
    Node& layer = canvas.AddChild("FlyIns");
    auto& manager = layer.Add<GameUIEffectManager>();
    // What has no counter in this place flies to the side of the screen, where the festival and the town are entered.
    Node& side = Stack().Named("Side").Pinned(0.92f, 0.45f).Build(layer);
    // Each call adds one entry to both lists, so a sprite and its target share an index, and
    // reordering the calls below changes it. A counter that the bar lacks falls back to `side`,
    // just as a null one does.
    const auto add = [&](const char* sprite, const char* counter) {
        Node* target = counter != nullptr ? currencyBar.Find(counter) : nullptr;
        manager.sprites.emplace_back(sprite);
        manager.defTarget.push_back(target != nullptr ? target : &side);
    };
    add(isInWestWorld ? "westworld_coin" : "coin", "Coin");
    add("diamond", "Diamond");
    add("build_card", "BuildCard");
    add(isInWestWorld ? "westworld_hire_card" : "hire_card", "HireCard");
    add("experience", "TownCoin");
    add("weed_wine", nullptr);
    add("weed_cake", nullptr);
    Listen(showCollectionEffectSE, manager, &GameUIEffectManager::ShowCollectionEffect);
}

void AddBursts(Node& canvas, LevelUpAnimationSE& levelUpAnimationSE, LevelUpAnimationSE& buttonAnimationSE) {
    // Both channels have the same type, so the compiler would not notice them swapped.
    AddBurstLayer<ButtonAnimations>(canvas, "ButtonAnimations", buttonAnimationSE);
    AddBurstLayer<LevelUpAnimations>(canvas, "LevelUpAnimations", levelUpAnimationSE);
}

}  // namespace merrodale

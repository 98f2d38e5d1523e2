#include "ui/effects/game_effects_layout.h"

#include "engine/animation/model_clips.h"
#include "engine/animation/model_particles.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/render/model.h"
#include "engine/scene/listener.h"
#include "engine/widgets/text.h"
#include "engine/widgets/world_canvas.h"
#include "factory/cameras/global_camera.h"
#include "ui/effects/game_effect.h"
#include "ui/effects/game_effect_manager.h"
#include "ui/kit/kit.h"

namespace merrodale {
namespace {

constexpr char audioClipCoinReward[] = "coin";

constexpr Color kGold = Color::Hex(0xFFDF52);
constexpr Color kLime = Color::Hex(0xA6EE45);
constexpr Color kSky = Color::Hex(0x62C8FF);
constexpr Color kRose = Color::Hex(0xFF7EB6);
constexpr Color kViolet = Color::Hex(0xC596FF);

GameEffect& AddEffect(Node& root, float lifetime) {
    auto& effect = root.Add<GameEffect>();
    effect.during = lifetime;
    return effect;
}

void AddParticles(Node& root, const char* model, float height, ParticleSettings settings) {
    Node& node = root.AddChild("Particles");
    node.SetLocalPosition({0, height, 0});
    node.Add<ModelParticles>(node.Add<ParticleSystem>(std::move(settings)), model);
}

void AddSparks(Node& root, Color color, int count, float speed) {
    AddParticles(root, "effects/spark", 1.5f,
                 {.burst = count,
                  .lifetime = {0.5f, 0.9f},
                  .spread = 70,
                  .speed = {speed * 0.6f, speed},
                  .gravity = {0, -9, 0},
                  .drag = 1.5f,
                  .size = {0.7f, 1.2f},
                  .spin = {180, 420},
                  .colors = {color, color, Color{}}});
}

void AddDust(Node& root, float radius, int count) {
    AddParticles(root, "effects/puff", 0.3f,
                 {.burst = count,
                  .lifetime = {0.45f, 0.8f},
                  .birthBox = {radius, 0.1f, radius},
                  .spread = 85,
                  .speed = {radius * 1.5f, radius * 3},
                  .drag = 4,
                  .size = {0.25f + radius * 0.15f, 0.4f + radius * 0.3f},
                  .spin = {30, 90}});
}

void AddAnimatedModel(GameEffect& effect, const char* model) {
    effect.skeletalAnim = &ModelClips(SpawnModel(effect.GetNode(), model).GetNode());
    effect.skeletalAnimName = "play";
}

GameEffect& AddRisingText(Node& root, float fontSize) {
    GameEffect& effect = AddEffect(root, 1.4f);
    Node& canvas = root.AddChild("Canvas");
    canvas.Add<WorldCanvas>(WorldCanvas::kOrder + 1);
    kit::Outlined().FontSize(fontSize).Passing().Into(effect.text).Build(canvas);
    effect.textAnimDuring = effect.during;
    effect.textTarget = {0, 170, 0};
    effect.textPos = Ease::OutCubic;
    effect.textFade = {{0, 1}, {0.7f, 1}, {1, 0}};
    effect.textScale = {{0, 0}, {0.12f, 1.25f}, {0.25f, 1}};
    return effect;
}

void BuildReward(Node& root) {
    GameEffect& effect = AddRisingText(root, 48);
    effect.offset = {0, 2.5f, 0};
    effect.sound = &root.Add<AudioSource>();
    effect.sound->clip = audioClipCoinReward;
    effect.sound->spatial = true;
}

void BuildSpeedLevelUp(Node& root) {
    AddAnimatedModel(AddEffect(root, 1), "effects/level_up?hue=blue");
    AddSparks(root, kSky, 14, 11);
}

void BuildLevelUp(Node& root) {
    AddAnimatedModel(AddEffect(root, 1), "effects/level_up?hue=yellow");
    AddSparks(root, kGold, 14, 11);
}

void BuildUnlock(Node& root) {
    AddAnimatedModel(AddEffect(root, 2), "effects/shock_wave?radius=4.5");
    AddDust(root, 1.8f, 22);
    AddParticles(root, "effects/confetti", 2.5f,
                 {.burst = 70,
                  .lifetime = {1.2f, 1.9f},
                  .spread = 55,
                  .speed = {8, 17},
                  .gravity = {0, -9, 0},
                  .drag = 2.6f,
                  .spin = {300, 700},
                  .colors = {kGold, kLime, kSky, kRose, kViolet}});
}

void BuildRemodel(Node& root) {
    AddEffect(root, 1);
    AddDust(root, 1.8f, 26);
    AddSparks(root, kViolet, 16, 11);
}

void BuildPick(Node& root) {
    AddAnimatedModel(AddEffect(root, 0), "effects/pick_marker");
    AddParticles(root, "effects/clipping", 0.9f,
                 {.rate = 5,
                  .lifetime = {0.6f, 0.9f},
                  .birthBox = Vec3(0.3f),
                  .spread = 45,
                  .speed = {2.5f, 4},
                  .gravity = {0, -8, 0},
                  .spin = {200, 400}});
}

void BuildShow(Node& root) {
    AddAnimatedModel(AddEffect(root, 1), "effects/shock_wave?radius=2");
    AddDust(root, 0.7f, 12);
    AddSparks(root, kGold, 8, 7);
}

void BuildDrop(Node& root) {
    AddEffect(root, 0.8f);
    AddDust(root, 0.7f, 5);
}

void BuildSmallTownReward(Node& root) {
    root.SetLayer(GlobalCamera::kSmallTownLayer);
    AddRisingText(root, 56);
    AddSparks(root, kViolet, 8, 7);
}

}  // namespace

void AddGameEffects(Node& root, GameEffectManagerSE& gameEffectManagerSE) {
    const std::vector<Template> templates{BuildReward, BuildSpeedLevelUp, BuildLevelUp,
                                          BuildUnlock, BuildRemodel,      BuildPick,
                                          BuildShow,   BuildDrop,         BuildSmallTownReward};
    Listen(gameEffectManagerSE, root.AddChild("GameEffects").Add<GameEffectManager>(templates),
           &GameEffectManager::ShowEffect);
}

}  // namespace merrodale

/*
 * Runs the frame, owns the node tree and answers for the services. Step fixes the order in which
 * the phases see each other's results. Components that become live and nodes that are doomed wait
 * in lists of handles, which are emptied at set points of the frame. On the way out the tree goes
 * before the services, so that nodes can still use them.
 */
#include "engine/scene/engine.h"

#include <utility>

#include "engine/content/text_table.h"
#include "engine/scene/scene_manager.h"

namespace merrodale {

Engine::Engine(AssetLibrary& assets, Clock& clock, Random& random)
    : assets(assets), clock(clock), random(random), root(new Node(*this, nullptr, "", true)) {}

Engine::~Engine() {
    Shutdown();
    root.reset();
    while (!services.empty()) {
        // Off the list first, so that its destructor may still look up the older ones.
        const ServiceEntry newest = std::move(services.back());
        services.pop_back();
    }
}

void Engine::Step(float frameTime) {
    deltaTime = frameTime;
    scheduler.BeginFrame(deltaTime);
    inputPhase.Raise();
    Scenes().FinishDueRequests();
    RunStartHooks();
    scheduler.RunDueTimers();
    // Timers may have made more components live, and those need OnStart before the update below.
    RunStartHooks();
    updates.Run(&Component::OnUpdate, deltaTime);
    motionPhase.Raise(deltaTime);
    animationPhase.Raise(deltaTime);
    RunStartHooks();
    lateUpdates.Run(&Component::OnLateUpdate, deltaTime);
    DestroyDoomedNodes();
}

void Engine::Shutdown() {
    scheduler.EndAllWork();
    while (root->ChildCount() > 0) {
        root->Children().back()->Destroy();
        // Inside the loop, because the loop ends only when the root has no children left.
        DestroyDoomedNodes();
    }
    // Hooks run during the destruction may have scheduled new work.
    scheduler.EndAllWork();
}

TextTable& Engine::Texts() {
    auto* texts = FindService<TextTable>();
    return texts != nullptr ? *texts : Provide(std::make_shared<TextTable>(assets));
}

SceneManager& Engine::Scenes() {
    return Service<SceneManager>();
}

void* Engine::FindService(const std::type_info& type) const {
    // The game is one executable, so a type has one description and its address names it.
    for (auto entry = services.rbegin(); entry != services.rend(); ++entry) {
        if (entry->type == &type) return entry->service.get();
    }
    return nullptr;
}

void Engine::AddService(const std::type_info& type, std::shared_ptr<void> service) {
    services.push_back({&type, std::move(service)});
}

void Engine::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error(fmt::format("the service {} was never provided", type.name()));
}

void Engine::OnLivenessChanged(Component& component) {
    // One switched off and on again before its start is listed twice; Start ignores the second.
    if (component.isLive && !component.isStarted) unstarted.emplace_back(component);
    if (component.hasUpdate) updates.SetMember(component, component.isLive);
    if (component.hasLateUpdate) lateUpdates.SetMember(component, component.isLive);
    if (component.isDrawn) drawables.SetMember(component, component.isLive);
}

void Engine::RunStartHooks() {
    while (!unstarted.empty()) {
        // The list is swapped out because a hook may add to it during the loop; the outer loop
        // then takes the newcomers.
        for (const Handle<Component>& component : std::exchange(unstarted, {})) {
            if (component) component->Start();
        }
    }
}

void Engine::DestroyDoomedNodes() {
    while (!doomedNodes.empty()) {
        for (const Handle<Node>& node : std::exchange(doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
}

}  // namespace merrodale

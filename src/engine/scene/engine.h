#pragma once

// One game's engine: its scene tree, its time and its subsystems.
//
// - Nothing here is static, so any number of engines may come and go in one process.
// - `Step` never needs a screen. Drawing is a separate call that raises `beforeDraw` first.
// - Objects are destroyed at the end of `Step`, never in the middle of a handler.
// - An exception in a hook, a handler or a detached task is logged, and the frame goes on.

#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/channel.h"
#include "engine/core/scheduler.h"
#include "engine/scene/live_list.h"
#include "engine/scene/node.h"

namespace merrodale {

class AssetLibrary;
class Clock;
class Random;
class SceneManager;
class TextTable;

class Engine {
public:
    Engine(AssetLibrary& assets, Clock& clock, Random& random);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame: `inputPhase`, scene loads, start hooks, timers and waits, update hooks, `motionPhase`,
    /// `animationPhase`, late-update hooks, destruction.
    void Step(float deltaTime);

    /// Destroys every object and ends every wait. Call it before destroying whatever the components refer to.
    void Shutdown();

    /// Replies from outside, and pointers.
    Channel<> inputPhase;
    /// Agents and bodies move. Carries the frame's time.
    Channel<float> motionPhase;
    /// Tweens and clips advance. Carries the frame's time.
    Channel<float> animationPhase;
    /// Only when a picture is about to be drawn: the place for work that only a picture needs.
    Channel<> beforeDraw;

    /// The app lost (true) or regained (false) the player's attention. Frames go on meanwhile.
    Channel<bool> appPaused;
    /// The app is about to end in an orderly way.
    Channel<> appQuit;

    double Time() const { return scheduler.Time(); }
    float DeltaTime() const { return deltaTime; }
    std::uint64_t Frame() const { return scheduler.Frame(); }

    Scheduler& GetScheduler() { return scheduler; }
    /// The live components that the renderer draws (see Drawable), in the order they became live.
    const std::vector<Component*>& LiveDrawables() { return drawables.Members(); }
    AssetLibrary& Assets() const { return assets; }
    Clock& GetClock() const { return clock; }
    Random& GetRandom() const { return random; }
    TextTable& Texts();
    SceneManager& Scenes();

    /// The parent of all scenes.
    Node& Root() const { return *root; }

    /// The first live component of a type, or null. It walks the whole tree, so keep what it finds.
    template <class T>
    T* FindLive() const {
        for (T* component : root->GetAllInChildren<T>()) {
            if (component->IsLive()) return component;
        }
        return nullptr;
    }

    /// This engine's one `T`, made on first use as `T(Engine&)` or `T()` unless it was provided. Services outlive all
    /// nodes, and are destroyed in the reverse order of their making.
    template <class T>
    T& Service() {
        if (T* existing = FindService<T>()) return *existing;
        if constexpr (std::is_constructible_v<T, Engine&>) {
            return Provide(std::make_shared<T>(*this));
        } else if constexpr (std::is_default_constructible_v<T>) {
            return Provide(std::make_shared<T>());
        } else {
            ThrowNotProvided(typeid(T));
        }
    }

    template <class T>
    T* FindService() const {
        return static_cast<T*>(FindService(typeid(T)));
    }

    /// Makes `service` what `Service<T>` answers from now on.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        T& provided = *service;
        AddService(typeid(T), std::move(service));
        return provided;
    }

    /// The same for something that lives outside, and for longer than, the engine.
    template <class T>
    T& Provide(T& service) {
        return Provide(std::shared_ptr<T>(std::shared_ptr<void>(), &service));
    }

private:
    friend class Component;
    friend class Node;
    friend class SceneManager;

    struct ServiceEntry {
        const std::type_info* type;
        std::shared_ptr<void> service;
    };

    void* FindService(const std::type_info& type) const;
    void AddService(const std::type_info& type, std::shared_ptr<void> service);
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

    void OnLivenessChanged(Component& component);
    void RunStartHooks();
    void DestroyDoomedNodes();

    AssetLibrary& assets;
    Clock& clock;
    Random& random;
    Scheduler scheduler;
    float deltaTime = 0;
    std::unique_ptr<Node> root;
    std::vector<ServiceEntry> services;
    std::vector<Handle<Component>> unstarted;
    std::vector<Handle<Node>> doomedNodes;
    LiveList updates;
    LiveList lateUpdates;
    LiveList drawables;
};

}  // namespace merrodale

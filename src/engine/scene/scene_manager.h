#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace merrodale {

/// Loads scenes and other templates by key. A scene is a child of the engine's root that bears its key as its name;
/// scenes are always added to those already there.
///
/// Every request finishes on a later frame, in the order of asking. Scenes asked for in the same frame are all built
/// before any of them starts, and their start hooks have run by the time their tasks end. An unknown key, or a builder
/// that throws, fails the task and leaves nothing behind.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine(engine) {}

    void Register(std::string key, Template build);
    bool IsRegistered(std::string_view key) const { return templates.contains(key); }

    Task<Handle<Node>> LoadScene(std::string key);
    /// Ends once the scene's objects are gone; at once for a scene that is not loaded.
    Task<> UnloadScene(std::string_view key);
    Node* FindScene(std::string_view key) const;

    /// Builds a template under `parent` and leaves it inactive. The result is absent if the parent went meanwhile.
    Task<Handle<Node>> Instantiate(std::string key, Node& parent);

    /// Where objects with no other home are made: the chosen scene, or the oldest while that one is absent.
    Node& ActiveScene();
    void SetActiveScene(std::string_view key) { activeScene = FindScene(key); }

    /// Moves an object out of its scene, so that no unload touches it.
    void KeepAcrossUnloads(Node& node);

private:
    friend class Engine;

    struct Load {
        std::uint64_t frameAsked;
        std::string key;
        Handle<Node> parent;
        bool activates;
        Answer<Handle<Node>> answer;
    };

    struct Unload {
        Handle<Node> scene;
        Answer<> answer;
    };

    Task<Handle<Node>> Request(std::string key, Node& parent, bool activates);
    Handle<Node> Build(const Load& load) const;
    void FinishDueRequests();

    Engine& engine;
    std::map<std::string, Template, std::less<>> templates;
    std::vector<Load> loads;
    std::vector<Unload> unloads;
    Handle<Node> activeScene;
};

}  // namespace merrodale

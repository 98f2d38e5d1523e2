/*
 * Queues loads and unloads and answers them in FinishDueRequests. A load waits for a later frame
 * than the one it was asked in, an unload until the handle to its scene is empty. Building, start
 * hooks and answers are separate passes over the due loads, so no task ends before all of them are
 * built.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace merrodale {
namespace {

/// Moves the entries that are due out of `pending`, so that finishing them may add new ones.
template <class Entry, class Predicate>
std::vector<Entry> TakeDue(std::vector<Entry>& pending, Predicate isDue) {
    std::vector<Entry> due;
    // The predicate is asked twice for each entry and must answer alike both times, or entries
    // would be lost or doubled.
    std::ranges::copy_if(pending, std::back_inserter(due), isDue);
    std::erase_if(pending, isDue);
    return due;
}

}  // namespace

void SceneManager::Register(std::string key, Template build) {
    templates[std::move(key)] = std::move(build);
}

Task<Handle<Node>> SceneManager::LoadScene(std::string key) {
    return Request(std::move(key), engine.Root(), true);
}

Task<> SceneManager::UnloadScene(std::string_view key) {
    Node* scene = FindScene(key);
    if (scene == nullptr) return {};
    // The scene stays findable until it is really gone, so a second request gets here too; Destroy
    // ignores the repeat and both tasks end together.
    scene->Destroy();
    return unloads.emplace_back(Unload{*scene, {}}).answer.AsTask();
}

Node* SceneManager::FindScene(std::string_view key) const {
    const std::vector<Node*>& scenes = engine.Root().Children();
    const auto found = std::ranges::find(scenes, key, &Node::Name);
    return found != scenes.end() ? *found : nullptr;
}

Task<Handle<Node>> SceneManager::Instantiate(std::string key, Node& parent) {
    return Request(std::move(key), parent, false);
}

Node& SceneManager::ActiveScene() {
    if (activeScene) return *activeScene;
    // With no scene at all, the root itself serves.
    return engine.Root().ChildCount() > 0 ? engine.Root().Child(0) : engine.Root();
}

void SceneManager::KeepAcrossUnloads(Node& node) {
    // As a child of the root, the node can now be found by FindScene under its own name.
    node.SetParent(engine.Root(), true);
}

Task<Handle<Node>> SceneManager::Request(std::string key, Node& parent, bool activates) {
    return loads.emplace_back(Load{engine.Frame(), std::move(key), parent, activates, {}}).answer.AsTask();
}

Handle<Node> SceneManager::Build(const Load& load) const {
    const auto found = templates.find(load.key);
    // Checked before the parent, so an unknown key fails even when the parent is gone.
    if (found == templates.end()) throw std::out_of_range(fmt::format("nothing to load under the key {}", load.key));
    if (!load.parent) return nullptr;
    return load.parent->Instantiate(load.key, found->second, load.activates);
}

void SceneManager::FinishDueRequests() {
    for (const Unload& unload : TakeDue(unloads, [](const Unload& entry) { return !entry.scene; })) {
        unload.answer.Complete();
    }

    // A load asked for in frame 7 is due once the counter reads 8.
    const auto due = TakeDue(loads, [this](const Load& load) { return load.frameAsked < engine.Frame(); });
    std::vector<Handle<Node>> built(due.size());
    std::vector<std::exception_ptr> failures(due.size());
    for (std::size_t index = 0; index < due.size(); ++index) {
        try {
            built[index] = Build(due[index]);
        } catch (...) {
            // Kept for the last pass, so one failed build neither stops the others nor upsets the
            // order of answers.
            failures[index] = std::current_exception();
        }
    }
    engine.RunStartHooks();
    for (std::size_t index = 0; index < due.size(); ++index) {
        if (failures[index]) {
            due[index].answer.Fail(failures[index]);
        } else {
            due[index].answer.Complete(built[index]);
        }
    }
}

}  // namespace merrodale

/*
 * Finds objects in the scene tree by name or path, works out where a tap reaches them, and plays
 * gestures as pointer events. The two halves meet in a point: Reach or Require gives it, and Hold
 * or Drag takes it. Reach may move the screen, so a point is good only while the screen stays as
 * it is. Events are fed to PointerInput, and stepping the session lets the game run between them.
 */
#include "playtest/hands.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/engine.h"
#include "engine/widgets/pointer_handler.h"
#include "engine/widgets/pointer_input.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/widget.h"
#include "playtest/script_line.h"
#include "playtest/session.h"
#include "playtest/targets.h"

namespace merrodale::playtest {
namespace {

using Phase = PointerEvent::Phase;

constexpr int kStrokeFrames = 12;

/// The last name is the node's own; the others are those of its ancestors, of which any may be left out.
bool GoesBy(const Node& node, std::vector<std::string_view> names) {
    // Without this test the loop would also accept a label inside the button, because it would
    // find the button's name among the label's ancestors.
    if (node.Name() != names.back()) return false;
    // Uses up the names from the last to the first on the way to the root. Shop/Buy fits
    // Menu/Shop/Row/Buy, but not Menu/Buy.
    for (const Node* step = &node; step != nullptr && !names.empty(); step = step->Parent()) {
        if (step->Name() == names.back()) names.pop_back();
    }
    return names.empty();
}

// Goes depth first with parents ahead of their children, and looks below a match too. The starting
// node itself is not tested.
void Collect(const Node& parent, const std::vector<std::string_view>& names, std::vector<Node*>& found) {
    for (Node* child : parent.Children()) {
        if (GoesBy(*child, names)) found.push_back(child);
        Collect(*child, names, found);
    }
}

}  // namespace

bool Hands::CanTap(const std::string& name) {
    // An object without a PointerHandler cannot be greyed out, so being active is enough for it.
    return Reach(name) && std::ranges::any_of(Named(name), [](const Node* node) {
               const auto* handler = node->Get<PointerHandler>();
               return node->IsActiveInHierarchy() && (!handler || handler->IsTappable());
           });
}

std::optional<Vec2> Hands::Reach(const std::string& name) {
    std::vector<Node*> nodes = Named(name);
    std::erase_if(nodes, [](const Node* node) { return !node->IsActiveInHierarchy(); });
    // Of a button and a thing in the world that share a name, the button is meant.
    std::stable_partition(nodes.begin(), nodes.end(), [](const Node* node) { return node->Get<Widget>() != nullptr; });
    for (Node* node : nodes) {
        if (const auto point = PointOf(*node)) return point;
    }
    // Comes only after every node has failed as the screen stands, since this may scroll or pan.
    for (Node* node : nodes) {
        if (const auto point = BringIntoReach(*node)) return point;
    }
    return std::nullopt;
}

Vec2 Hands::Require(const std::string& name) {
    if (const auto point = Reach(name)) return *point;
    const std::vector<Node*> nodes = Named(name);
    if (nodes.empty()) throw Failure(fmt::format("nothing is named {}", name));
    const bool isShown = std::ranges::any_of(nodes, &Node::IsActiveInHierarchy);
    throw Failure(fmt::format("{} is {}", name, isShown ? "covered, or takes no taps" : "hidden"));
}

void Hands::Hold(Vec2 point, double seconds) {
    Feed(Phase::kDown, 0, point);
    // Keeps a frame between down and up even for Tap, which asks for 0 seconds.
    session.Step();
    session.Wait(seconds);
    Feed(Phase::kUp, 0, point);
    session.Step();
}

void Hands::Drag(Vec2 from, Vec2 to) {
    Perform({{from, to}});
}

void Hands::Pinch(float factor) {
    const Rect screen = session.GetEngine().Service<Screen>().Bounds();
    // Divides by the factor only when spreading, so that neither end lies further than 0.3 of the
    // width from the middle. On a width of 1000, factor 2 goes from 150 to 300 and factor 0.5 from
    // 300 to 150.
    const Vec2 before{screen.size.x * 0.3f / std::max(factor, 1.0f), 0};
    const Vec2 after = before * factor;
    Perform({{screen.Center() - before, screen.Center() - after}, {screen.Center() + before, screen.Center() + after}});
}

std::vector<Node*> Hands::Named(const std::string& name) const {
    std::vector<Node*> found;
    Collect(session.GetEngine().Root(), Split(name, '/'), found);
    return found;
}

void Hands::Perform(const std::vector<Stroke>& strokes) {
    const auto feedAll = [&](Phase phase, float progress) {
        // Every finger is fed before the one step, so they move in the same frame. A finger's id
        // is its place in the list, which stays the same from down to up.
        for (int id = 0; const Stroke& stroke : strokes) {
            Feed(phase, id++, glm::mix(stroke.from, stroke.to, progress));
        }
        session.Step();
    };
    feedAll(Phase::kDown, 0);
    for (int frame = 1; frame <= kStrokeFrames; ++frame) {
        feedAll(Phase::kMove, static_cast<float>(frame) / kStrokeFrames);
    }
    feedAll(Phase::kUp, 1);
}

void Hands::Feed(Phase phase, int id, Vec2 position) {
    session.GetEngine().Service<PointerInput>().Feed({.phase = phase, .id = id, .position = position});
}

}  // namespace merrodale::playtest

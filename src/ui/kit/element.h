#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/widget.h"
#include "ui/kit/theme.h"

namespace merrodale::kit {

/// The recipe for a node and its children. The kit's functions make elements, the modifiers below adjust them in place,
/// and Build turns one into nodes, as often as you like. Lengths are canvas units.
class Element {
public:
    using Step = std::function<void(Node&)>;

    /// Makes no node of its own: whatever it holds goes straight into the parent.
    Element() = default;
    /// A text key stands for its Label.
    Element(const char* key);
    /// An empty node.
    static Element Blank(std::string name);

    /// Returns the new node, or the parent for an element that makes none.
    Node& Build(Node& parent) const;

    Element& Named(std::string nodeName);
    Element& Hidden();
    template <class... Children>
    Element& Holding(const Children&... more) {
        return HoldingAll({more...});
    }
    Element& HoldingAll(const std::vector<Element>& more);

    /// Stores the node, or the first component of the pointer's type on it or beneath it.
    Element& Into(Node*& target);
    template <class T>
    Element& Into(T*& target) {
        return With([&target](Node& node) { target = &Find<T>(node); });
    }
    template <class T>
    Element& Into(Handle<T>& target) {
        return With([&target](Node& node) { target = &Find<T>(node); });
    }
    template <class T>
    Element& Into(std::vector<T*>& targets) {
        return With([&targets](Node& node) { targets.push_back(&Find<T>(node)); });
    }
    /// Makes the element a ButtonClick, if it is not one yet, and adds the listener.
    Element& OnTap(std::function<void()> listener);
    /// Holding the button repeats the tap.
    Element& Repeating();
    /// Runs once the node and its children exist: the way to add components or to set what no modifier does.
    Element& With(Step step);
    /// Runs before the children are built.
    Element& Prepared(Step step);

    Element& Size(float width, float height);
    Element& Size(float side) { return Size(side, side); }
    Element& Width(float width);
    Element& Height(float height);
    Element& MinSize(float width, float height);
    Element& MaxWidth(float width);
    /// Takes a share of the spare room in its row or column.
    Element& Grow(float share = 1);
    Element& Margin(Insets margin);
    /// Where it sits in the room that it is given, instead of stretching over it.
    Element& Anchored(Align x, Align y = Align::kAuto);
    /// Lies over the whole parent, outside its row or column.
    Element& Floating();
    /// Floats with its middle on a fraction of the parent (0, 0 is top left), moved right and down by `nudge`.
    Element& Pinned(float x, float y, Vec2 nudge = {0, 0});
    Element& InSafeArea();
    /// Its texts may overlap others, as a toast's do.
    Element& Passing();
    Element& Tilted(float degrees);

    Element& Padding(Insets padding);
    Element& Gap(float gap);
    /// Where its children gather.
    Element& Content(Align x, Align y = Align::kAuto);
    /// Gives it a background, which its texts then suit.
    Element& Plated(Tone tone, Finish finish = Finish::kCard, float radius = 32);
    /// Swallows taps.
    Element& Blocking();
    /// The colour of its own text, picture or panel.
    Element& Tinted(Color color);

    /// These act on the first text in the element.
    Element& Literal(std::string text);
    Element& FontSize(float size);
    Element& Left();
    Element& Right();
    Element& Wrapping();

private:
    template <class T>
    static T& Find(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            T* found = node.GetInChildren<T>();
            if (!found) ThrowMissing(node);
            return *found;
        }
    }
    [[noreturn]] static void ThrowMissing(const Node& node);
    Element& Shaped(std::function<void(Widget&)> change);

    std::string name;  // empty when it makes no node
    bool hidden = false;
    std::vector<Step> before;
    std::vector<Element> children;
    std::vector<Step> after;
};

/// Builds the elements under the parent, in order.
template <class... Elements>
void Build(Node& parent, const Elements&... elements) {
    Element().Holding(elements...).Build(parent);
}

/// The elements that `make` gives for 0 to count - 1, side by side with their neighbours.
Element Each(int count, const std::function<Element(int)>& make);
/// Hands the parent to a function that builds nodes of its own there, such as another layout.
Element Custom(Element::Step build);

}  // namespace merrodale::kit

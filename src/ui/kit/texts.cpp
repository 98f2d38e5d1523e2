/*
 * Every text style is a call to Words with its own size and Ink role; the step it prepares adds
 * the Text, fills it and colours it.
 */
#include "ui/kit/texts.h"

#include "engine/content/text_table.h"
#include "engine/scene/engine.h"
#include "engine/widgets/text.h"

namespace merrodale::kit {
namespace {

Element Words(std::string_view key, float size, Ink::Role role) {
    // The step runs when the element is built, by which time the caller's string may be gone, so
    // it holds a copy and not the view.
    return Element::Blank("Text").Prepared([key = std::string(key), size, role](Node& node) {
        Text& text = node.Add<Text>(TextStyle{.size = size});
        if (!key.empty()) text.SetText(node.GetEngine().Texts().Translate(key));
        // Apply colours the text once; the Ink stays on the node so that Plate::SetTone can call
        // it again.
        node.Add<Ink>(text, role).Apply();
    });
}

}  // namespace

Element Title(std::string_view key) {
    return Words(key, 60, Ink::Role::kPlain);
}

Element Heading(std::string_view key) {
    return Words(key, 48, Ink::Role::kPlain);
}

Element Label(std::string_view key) {
    return Words(key, 40, Ink::Role::kPlain);
}

Element Body(std::string_view key) {
    return Words(key, 38, Ink::Role::kPlain).Wrapping();
}

Element Caption(std::string_view key) {
    return Words(key, 30, Ink::Role::kMuted);
}

Element Gain(std::string_view key) {
    return Words(key, 32, Ink::Role::kGain);
}

Element Highlight(std::string_view key) {
    return Words(key, 60, Ink::Role::kGolden);
}

Element Outlined(std::string_view key) {
    return Words(key, 36, Ink::Role::kOutlined);
}

}  // namespace merrodale::kit

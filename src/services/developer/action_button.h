#pragma once

#include <string>

#include "ui/kit/kit.h"

namespace merrodale {

/// A compact button of the developer screens. Its label is the text "dev_" + name.
inline kit::Element ActionButton(kit::Tone tone, const std::string& name, const std::string& icon = {}) {
    return kit::Button(tone, icon.empty() ? kit::Element() : kit::Icon(icon, 56),
                       kit::Label("dev_" + name).FontSize(32))
        .Named(name)
        .MinSize(0, 96)
        .Height(96)
        .Padding({14, 0, 14, 10});
}

/// The button for one handler of a screen, named after it.
#define ACTION(tone, screen, handler, ...) \
    ActionButton(tone, #handler __VA_OPT__(, ) __VA_ARGS__).OnTap([&screen] { screen.handler(); })

}  // namespace merrodale

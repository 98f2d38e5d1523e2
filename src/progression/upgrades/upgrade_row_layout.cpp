/*
 * Lays out catalogue rows as picture tile, words and action, in that order. The words grow to take
 * the spare width, which pushes the action to the far end.
 */
#include "progression/upgrades/upgrade_row_layout.h"

#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

Element UpgradeRow(Tone tone, Element picture, const Element& words, const Element& action) {
    return Row(Stack(picture).Size(200).Plated(tone).Padding({0, 0, 0, 8}),
               Column(words).Gap(2).Grow().Content(Align::kStart, Align::kCenter), action)
        .Content(Align::kAuto, Align::kCenter);
}

Element Padlock() {
    return Stack(Icon("lock", 88)).Width(260);
}

}  // namespace merrodale

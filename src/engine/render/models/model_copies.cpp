/*
 * Turns an entry's repeat field into a list of placements, each with the variables its copy will
 * see, then mirrors that list. Repeated picks the one kind of repeat that the entry has, and the
 * result passes through Mirrored once for each letter of the mirror field, doubling every time.
 * Fields are read through the EntryReader, whose scope also supplies the dice for scattering.
 */
#include "engine/render/models/model_copies.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/models/entry_reader.h"

namespace merrodale {
namespace {

using Copies = std::vector<ModelCopy>;

constexpr glm::mat4 kIdentity(1);

int Count(float count) {
    constexpr int kMostCopies = 20000;
    // Written as a negated comparison so that NaN is refused too. Below the limit, 2.5 rounds to 3
    // and a negative count becomes 0, which makes no copies.
    if (!(count <= kMostCopies)) throw ModelError("too many copies");
    return std::max(0, static_cast<int>(std::lround(count)));
}

std::string CounterName(EntryReader& reader, const char* usual) {
    return reader.Find("as").value_or(std::string(usual)).Text();
}

Copies Line(EntryReader& reader, std::string_view field, bool centred) {
    const std::string name = CounterName(reader, "i");
    const glm::vec3 step = reader.Find("step").value_or(0.0f).Vec3();
    const int count = Count(reader.Value(field).Number());
    // Centring puts the middle of the row on the origin: 4 copies start at -1.5 and end at 1.5
    // steps. The counter still runs from 0.
    const float start = centred ? static_cast<float>(1 - count) / 2 : 0;
    Copies copies;
    for (float i = 0; i < count; ++i) {
        copies.push_back({glm::translate(kIdentity, step * (start + i)), {{name, i}}});
    }
    return copies;
}

Copies Grid(EntryReader& reader) {
    const glm::vec2 step = reader.Find("step").value_or(1.0f).Vec2();
    const glm::vec2 size = reader.Value("grid").Vec2();
    Copies copies;
    // Checking the product here stops a huge grid before any copy is made, even when each side
    // alone is within the limit.
    copies.reserve(Count(size.x * size.y));
    for (float j = 0; j < Count(size.y); ++j) {
        for (float i = 0; i < Count(size.x); ++i) {
            // Half the extent is taken off, so 3 columns with a step of 1 stand at -1, 0 and 1.
            const glm::vec2 at = (glm::vec2(i, j) - (size - 1.0f) * 0.5f) * step;
            copies.push_back({glm::translate(kIdentity, {at.x, 0, at.y}), {{"i", i}, {"j", j}}});
        }
    }
    return copies;
}

Copies Ring(EntryReader& reader) {
    const std::string name = CounterName(reader, "i");
    const int count = Count(reader.Value("ring").Number());
    Copies copies;
    for (float i = 0; i < count; ++i) {
        // This only turns about y, so 4 copies face 0, 90, 180 and 270 degrees; a radius has to
        // come from an offset within the copy.
        copies.push_back({glm::rotate(kIdentity, glm::two_pi<float>() * i / count, {0, 1, 0}), {{name, i}}});
    }
    return copies;
}

Copies Each(EntryReader& reader) {
    const std::string name = CounterName(reader, "it");
    const ModelValue list = reader.Value("each");
    Copies copies;
    for (const ModelValue& item : list.Items()) {
        copies.push_back({kIdentity, {{"i", static_cast<float>(copies.size())}, {name, item}}});
    }
    return copies;
}

/// One copy somewhere in each cell of a grid, which looks random and keeps neighbours apart.
Copies Scatter(EntryReader& reader) {
    const float spacing = reader.Number("step", 1);
    const ModelValue corners = reader.Value("scatter");
    if (corners.Items().size() != 2) throw ModelError("expected two corners");
    const glm::vec2 from = corners.Items()[0].Vec2();
    const glm::vec2 span = corners.Items()[1].Vec2() - from;
    // The span may run backwards, so its absolute size decides the number of cells, and there is
    // at least one each way.
    const glm::vec2 cells = glm::max(glm::round(glm::abs(span) / spacing), 1.0f);
    const auto jitter = [&] { return std::lerp(0.15f, 0.85f, reader.scope.Roll()); };
    Copies copies;
    for (int cell = 0; cell < Count(cells.x * cells.y); ++cell) {
        const int columns = Count(cells.x);
        const int row = cell / columns;
        // Corners [0, 0] and [10, 4] with a step of 2 give 5 by 2 cells; cell 7 is column 2, row
        // 1, so x falls between 4.3 and 5.7. Rolling for x and z in separate statements fixes the
        // order of the dice.
        const float x = from.x + span.x * (static_cast<float>(cell % columns) + jitter()) / cells.x;
        const float z = from.y + span.y * (static_cast<float>(row) + jitter()) / cells.y;
        copies.push_back({glm::translate(kIdentity, {x, 0, z}), {{"x", x}, {"z", z}}});
    }
    return copies;
}

Copies Repeated(EntryReader& reader) {
    if (reader.entry.Has("repeat")) return Line(reader, "repeat", false);
    if (reader.entry.Has("row")) return Line(reader, "row", true);
    if (reader.entry.Has("grid")) return Grid(reader);
    if (reader.entry.Has("ring")) return Ring(reader);
    if (reader.entry.Has("each")) return Each(reader);
    if (reader.entry.Has("scatter")) return Scatter(reader);
    return Copies(1);
}

Copies Mirrored(const Copies& originals, char axis) {
    if (axis < 'x' || axis > 'z') throw ModelError("the axes are x, y and z");
    Copies copies;
    for (const float side : {1.0f, -1.0f}) {
        glm::vec3 flip(1);
        flip[axis - 'x'] = side;
        for (ModelCopy copy : originals) {
            // The flip is applied after the copy's own placement, so a copy at x = 2 lands at x =
            // -2 and isn't just reversed where it stands.
            copy.placement = glm::scale(kIdentity, flip) * copy.placement;
            copy.variables.emplace_back("side", side);
            copies.push_back(std::move(copy));
        }
    }
    return copies;
}

}  // namespace

std::vector<ModelCopy> ListCopies(EntryReader& reader) {
    Copies copies = Repeated(reader);
    // With "xz" one copy becomes two, then four, and each has two variables called "side", the one
    // for z last.
    for (const char axis : reader.Find("mirror").value_or(std::string()).Text()) {
        copies = Mirrored(copies, axis);
    }
    return copies;
}

}  // namespace merrodale

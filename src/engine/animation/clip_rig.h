#pragma once

#include <array>
#include <bitset>
#include <map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/math.h"
#include "engine/core/owner.h"

namespace merrodale {

class Node;

/// Writes clips into the descendants of a node. It remembers how each part stood when a clip first moved it, and writes
/// only what some clip has moved: code may position a part that the clips only turn.
class ClipRig {
public:
    struct Layer {
        const Clip* clip;
        float time;
        float weight;
    };

    /// The weights add up to 1; with no layers the parts go back to rest.
    void Pose(Node& root, const std::vector<Layer>& layers);

private:
    static constexpr size_t kPropertyCount = static_cast<size_t>(ClipProperty::Show) + 1;

    struct Part {
        explicit Part(Node& node);
        float RestValue(ClipProperty property) const;
        void Write();

        Handle<Node> node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        float opacity;
        bool isShown;
        /// How far each property is from its rest value.
        std::array<float, kPropertyCount> change{};
        std::bitset<kPropertyCount> moved;
        std::bitset<kPropertyCount> movedBefore;
    };

    struct Binding {
        const ClipTrack* track;
        size_t part;
        int match;
    };

    const std::vector<Binding>& BindingsOf(Node& root, const Clip& clip);
    size_t PartIndex(Node& node);

    std::vector<Part> parts;
    std::map<const Clip*, std::vector<Binding>> bindings;
};

}  // namespace merrodale

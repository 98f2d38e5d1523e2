#pragma once

#include "engine/render/gl.h"

namespace merrodale {

/// Hands a software rasteriser its triangles a portion at a time. Left alone it sorts a whole frame on the calling
/// thread, into tens of megabytes, before its other threads colour any of it. This way they colour one portion while
/// the next is sorted, and there are never more than two.
class WorkPacer : gl::NonCopyable {
public:
    ~WorkPacer();

    void Count(int triangles);
    /// Hands over what has been drawn so far as a portion of its own. For a few triangles that cover much of the frame,
    /// so that they are coloured while the many that follow are sorted.
    void EndPortion();

private:
    int pending = 0;
    GLsync lastPortionDone = nullptr;
};

}  // namespace merrodale

#include "engine/render/work_pacer.h"

namespace merrodale {
namespace {

constexpr int kTrianglesInPortion = 12000;
// A second portion in flight was not clearly faster here, and held about 8 MB more.
constexpr size_t kPortionsInFlight = 1;
constexpr GLuint64 kPatienceInNanoseconds = 1'000'000'000;

}  // namespace

WorkPacer::~WorkPacer() {
    for (const GLsync portion : portionsInFlight) {
        glDeleteSync(portion);
    }
}

void WorkPacer::Count(int triangles) {
    pending += triangles;
    if (pending >= kTrianglesInPortion) EndPortion();
}

void WorkPacer::EndPortion() {
    if (pending == 0) return;
    pending = 0;
    while (portionsInFlight.size() >= kPortionsInFlight) {
        glClientWaitSync(portionsInFlight.front(), 0, kPatienceInNanoseconds);
        glDeleteSync(portionsInFlight.front());
        portionsInFlight.pop_front();
    }
    portionsInFlight.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
}

}  // namespace merrodale

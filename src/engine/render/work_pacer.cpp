#include "engine/render/work_pacer.h"

namespace merrodale {
namespace {

constexpr int kTrianglesInPortion = 12000;
// One portion that is slow to colour, such as the ground, need not hold up the sorting of the next.
constexpr size_t kPortionsInFlight = 2;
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

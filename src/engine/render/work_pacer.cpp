#include "engine/render/work_pacer.h"

namespace merrodale {
namespace {

constexpr int kTrianglesInPortion = 12000;
constexpr GLuint64 kPatienceInNanoseconds = 1'000'000'000;

}  // namespace

WorkPacer::~WorkPacer() {
    glDeleteSync(lastPortionDone);
}

void WorkPacer::Count(int triangles) {
    pending += triangles;
    if (pending >= kTrianglesInPortion) EndPortion();
}

void WorkPacer::EndPortion() {
    if (pending == 0) return;
    pending = 0;
    // A second portion in flight was not clearly faster, and held about 8 MB more.
    if (lastPortionDone) glClientWaitSync(lastPortionDone, 0, kPatienceInNanoseconds);
    glDeleteSync(lastPortionDone);
    lastPortionDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

}  // namespace merrodale

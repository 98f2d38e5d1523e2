/*
 * Renders one model offscreen and returns its pixels. The model's vertices are first measured in
 * camera space, which gives an orthographic view that fits them unless the caller sets a radius.
 * Drawing then goes to a multisampled framebuffer, is resolved into a plain one and read back,
 * while SavedGlState guards the caller's GL state.
 */
#include "engine/render/model_picture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/math.h"
#include "engine/render/models/model_asset.h"
#include "engine/render/world_painter.h"

namespace merrodale {
namespace {

constexpr int kSamples = 4;

/// Puts back, when it ends, what a picture disturbs.
class SavedGlState : gl::NonCopyable {
public:
    SavedGlState() { glGetIntegerv(GL_VIEWPORT, viewport); }

    ~SavedGlState() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glUseProgram(program);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBlendFuncSeparate(blend[0], blend[1], blend[2], blend[3]);
        if (blends) glEnable(GL_BLEND);
        if (scissors) glEnable(GL_SCISSOR_TEST);
    }

private:
    static GLuint Current(GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    }

    GLint viewport[4] = {};
    GLuint framebuffer = Current(GL_FRAMEBUFFER_BINDING);
    GLuint program = Current(GL_CURRENT_PROGRAM);
    GLuint vertexArray = Current(GL_VERTEX_ARRAY_BINDING);
    GLuint buffer = Current(GL_ARRAY_BUFFER_BINDING);
    GLenum blend[4] = {Current(GL_BLEND_SRC_RGB), Current(GL_BLEND_DST_RGB), Current(GL_BLEND_SRC_ALPHA),
                       Current(GL_BLEND_DST_ALPHA)};
    bool blends = glIsEnabled(GL_BLEND);
    bool scissors = glIsEnabled(GL_SCISSOR_TEST);
};

/// The exact outline, in the camera's space; the meshes' boxes would leave round things too small.
Bounds Outline(const DrawList& list, const Mat4& view) {
    Bounds outline;
    for (const DrawItem& item : list.Items()) {
        // Shade meshes do not count towards the outline, so they cannot enlarge the frame.
        if (item.mesh->kind == Mesh::Kind::kShade) continue;
        const Mat4 toView = view * item.instance.matrix;
        for (const MeshVertex& vertex : item.mesh->vertices) {
            outline.Include(Vec3(toView * Vec4(vertex.position, 1)));
        }
    }
    return outline;
}

}  // namespace

Bitmap DrawModelPicture(WorldPainter& painter, const ModelAsset& model, const ModelView& view, int size) {
    DrawList list;
    list.Add(model, {});
    WorldView world;
    // The eye sits one unit from the origin and looks at it. That distance does not affect the
    // size, as the projection is orthographic and its depth range follows the outline.
    world.view = glm::lookAt(FromEuler({-view.pitch, view.yaw, 0}) * kForward, Vec3(0), kUp);
    const Bounds outline = Outline(list, world.view);
    // With nothing to measure, the bitmap is returned before any GL call.
    if (outline.IsEmpty()) return {size, size};

    const bool fitted = view.radius <= 0;
    const Vec3 center = fitted ? outline.Center() : Vec3(world.view * Vec4(view.center, 1));
    // Half the larger side plus one percent: an outline 2 wide and 1 high gives a radius of 1.01,
    // so the square spans 2.02.
    const float radius = fitted ? 0.505f * std::max(outline.Size().x, outline.Size().y) : view.radius;
    // The camera looks along -z, so the highest z is nearest. An outline from z -3 to 1 gives near
    // -2 and far 4, one unit to spare at both ends.
    world.projection = glm::ortho(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                  -outline.high.z - 1, -outline.low.z + 1);

    // Declared before the framebuffers, whose constructors change the binding, and therefore
    // destroyed after them, so the caller's binding is restored last.
    const SavedGlState saved;
    const gl::Framebuffer resolved({size, size}, 1);
    const gl::Framebuffer target({size, size}, kSamples);
    // The caller's scissor rectangle would otherwise clip both the clear and the resolving copy.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    // This clears `target`, which is bound because it was constructed last; keep the two
    // framebuffers in this order.
    glClear(GL_COLOR_BUFFER_BIT);
    painter.Draw(list, world, target);
    painter.Forget(list);
    target.CopyTo(resolved);
    return resolved.Read();
}

}  // namespace merrodale

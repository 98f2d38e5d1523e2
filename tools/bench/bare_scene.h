#pragma once

#include "engine/render/gl.h"

namespace merrodale::bench {

/// The least that so many triangles can cost: a grid of them that covers the frame once, in one call and one colour,
/// multisampled and depth-tested as the world is. It exists only while the graphics device is active.
class BareScene {
public:
    BareScene(glm::ivec2 size, int triangles);

    void DrawToWindow() const;

private:
    int triangles;
    gl::Shader shader;
    gl::Framebuffer target;
    gl::Framebuffer resolved;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace merrodale::bench

/*
 * Uploads a mesh the first time it is drawn and reuses its buffers afterwards, keyed by the mesh's
 * address. Draw gathers neighbouring items with the same mesh into `rows`, refills that mesh's
 * instance buffer and issues one instanced call.
 */
#include "engine/render/mesh_buffers.h"

#include "engine/render/models/mesh.h"

namespace merrodale {

MeshBuffers::MeshBuffers(bool isSoftware) {
    if (isSoftware) pacer.emplace();
}

MeshBuffers::Uploaded& MeshBuffers::Upload(const Mesh& mesh) {
    const auto [entry, isNew] = uploaded.try_emplace(&mesh);
    Uploaded& buffers = entry->second;
    if (!isNew) return buffers;

    // The vertex array must be bound before the index upload, because it records the index buffer
    // bound while it is current.
    buffers.layout.Bind();
    buffers.indices.Upload(mesh.indices, GL_STATIC_DRAW);
    buffers.vertices.Upload(mesh.vertices, GL_STATIC_DRAW);
    buffers.layout.Attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    buffers.layout.Attribute(1, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    buffers.layout.Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    buffers.layout.Attribute(3, 1, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, stripe));
    // Attributes read from the buffer bound when they are set: the four above take `vertices`,
    // those below take `instances`.
    buffers.instances.Bind();
    for (GLuint row = 0; row < 3; ++row) {
        buffers.layout.Attribute(4 + row, 4, GL_FLOAT, sizeof(InstanceRow), row * sizeof(glm::vec4), true);
    }
    buffers.layout.Attribute(7, 4, GL_FLOAT, sizeof(InstanceRow), offsetof(InstanceRow, tint), true);
    buffers.layout.Attribute(8, 1, GL_FLOAT, sizeof(InstanceRow), offsetof(InstanceRow, sway), true);
    return buffers;
}

int MeshBuffers::Draw(std::span<const DrawItem* const> items) {
    int triangles = 0;
    for (size_t next = 0; next < items.size();) {
        const Mesh& mesh = *items[next]->mesh;
        rows.clear();
        // Only neighbours are merged: meshes in the order A, A, B, A take three calls, so items
        // should arrive grouped by mesh.
        for (; next < items.size() && items[next]->mesh == &mesh; ++next) {
            const Instance& instance = items[next]->instance;
            // After transposing, glm's columns hold the matrix's rows. The fourth row is not sent,
            // so the matrix must be affine.
            const glm::mat4 byRows = glm::transpose(instance.matrix);
            rows.push_back({{byRows[0], byRows[1], byRows[2]}, instance.tint, instance.sway});
        }
        Uploaded& buffers = Upload(mesh);
        buffers.layout.Bind();
        buffers.instances.Upload(rows, GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(rows.size()));
        triangles += mesh.Triangles() * static_cast<int>(rows.size());
        if (pacer) pacer->Count(mesh.Triangles() * static_cast<int>(rows.size()));
    }
    // Leaves no vertex array bound, so a later index buffer binding cannot alter this one.
    glBindVertexArray(0);
    return triangles;
}

}  // namespace merrodale

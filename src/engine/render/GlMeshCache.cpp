/*
 * Turns meshes into GPU buffers and keeps them between frames. Get finds or creates the entry for
 * a mesh and runs Upload when the entry is new or the mesh's version has moved on. Upload flattens
 * the mesh into two scratch arrays, reused to save allocations, and sends them to the entry's
 * buffers. EndFrame drops entries by age, so it must be given the same frame counter as Get.
 */
#include "engine/render/GlMeshCache.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

void GlMeshCache::DescribeVertexLayout() {
    const GLsizei stride = sizeof(GlWorldVertex);
    glEnableVertexAttribArray(0);
    // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so both the
    // VAO and the vertex buffer must be bound beforehand.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlWorldVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlWorldVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlWorldVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlWorldVertex, uv)));
}

const GlMeshCache::Entry& GlMeshCache::Get(const Mesh& mesh, uint64_t frame) {
    // A mesh not seen before gets a default entry whose vao is 0, which forces the upload below.
    // The returned reference survives later insertions but not the removal of its entry.
    Entry& e = entries_[&mesh];
    if (!e.vao || e.version != mesh.version()) Upload(mesh, e);
    e.lastUsed = frame;
    return e;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& e) {
    ++uploads_;
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        DescribeVertexLayout();
        // The index buffer binding is stored in the bound VAO, so it is made once here and comes
        // back whenever the VAO is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    }
    e.version = mesh.version();
    e.ranges.clear();
    e.translucent = false;
    const auto& pos = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& colors = mesh.colors();
    const auto& uvs = mesh.uv();
    const size_t n = pos.size();
    // An optional array is used only when it has exactly one element per position. Otherwise
    // colours fall back to white, uvs to zero and normals to face normals.
    const bool hasNormals = normals.size() == n, hasColors = colors.size() == n, hasUv = uvs.size() == n;
    if (hasColors)
        for (const Color& c : colors)
            if (c.a < 0.999f) e.translucent = true;
    auto vertex = [&](size_t i, Vector3 normal) {
        GlWorldVertex v{};
        v.position[0] = pos[i].x, v.position[1] = pos[i].y, v.position[2] = pos[i].z;
        v.normal[0] = normal.x, v.normal[1] = normal.y, v.normal[2] = normal.z;
        Color c = hasColors ? colors[i] : Color::white();
        v.color[0] = c.r, v.color[1] = c.g, v.color[2] = c.b, v.color[3] = c.a;
        if (hasUv) v.uv[0] = uvs[i].x, v.uv[1] = uvs[i].y;
        return v;
    };
    scratch_.clear();
    indices_.clear();
    // Without normals each triangle is lit by its face: its corners get their own
    // vertices carrying the face normal.
    if (hasNormals)
        for (size_t i = 0; i < n; ++i) scratch_.push_back(vertex(i, normals[i]));
    // With normals, vertices are shared and indices copied; without, each corner is a new vertex.
    // A quad of 4 positions and 2 triangles thus uploads 4 vertices in the first case and 6 in the
    // second.
    for (int sm = 0; sm < mesh.subMeshCount(); ++sm) {
        const std::vector<int>& idx = mesh.GetTriangles(sm);
        const uint32_t first = static_cast<uint32_t>(indices_.size());
        // Leftover indices that do not fill a triangle are ignored: with 7 indices, t takes 0 and
        // 3 and the last index is dropped.
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            const int a = idx[t], b = idx[t + 1], c = idx[t + 2];
            const int count = static_cast<int>(n);
            // A triangle with an index outside the positions is skipped whole, which keeps the
            // reads of pos below within bounds.
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            if (hasNormals) {
                indices_.insert(indices_.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
                continue;
            }
            // The corner order decides which way the normal points; swapping b and c flips it.
            const Vector3 face = Vector3::Cross(pos[b] - pos[a], pos[c] - pos[a]);
            for (int k : {a, b, c}) {
                indices_.push_back(static_cast<uint32_t>(scratch_.size()));
                scratch_.push_back(vertex(static_cast<size_t>(k), face));
            }
        }
        // Counted from what was really appended, so skipped triangles shrink the range. Submeshes
        // of 6 and 3 valid indices give (0, 6) and (6, 3). An empty submesh still gets a range,
        // keeping positions in ranges equal to submesh numbers.
        e.ranges.emplace_back(first, static_cast<uint32_t>(indices_.size()) - first);
    }
    // Binding the VAO also brings back its index buffer for the second upload. The GL_ARRAY_BUFFER
    // binding is not part of the VAO and has to be made again.
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(GlWorldVertex)), scratch_.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                 indices_.data(), GL_STATIC_DRAW);
}

void GlMeshCache::EndFrame(uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 100 is kept through frame 400 and freed in 401. The
        // subtraction is unsigned, so frame must not be lower than lastUsed, or the difference
        // wraps to a huge age.
        if (frame - it->second.lastUsed > kKeepFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// The context that owns the buffers must still be current here. The upload count is left alone, as
// it covers more than the present entries.
void GlMeshCache::Clear() {
    for (auto& [mesh, e] : entries_) {
        glDeleteVertexArrays(1, &e.vao);
        glDeleteBuffers(1, &e.vbo);
        glDeleteBuffers(1, &e.ibo);
    }
    entries_.clear();
}

}  // namespace engine

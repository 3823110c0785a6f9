#pragma once
// Vertex buffers of the meshes drawn, keyed by mesh address and version: a mesh
// is uploaded the first time it is drawn and again only after it changes.
// Entries not drawn for kKeepFrames frames are freed (their mesh may be gone).
// Needs the backend's current context.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;

// One vertex in a buffer: the layout the world program reads.
struct GlWorldVertex {
    float position[3];
    float normal[3];
    float color[4];
    float uv[2];
};

class GlMeshCache {
public:
    static constexpr uint64_t kKeepFrames = 300;

    struct Entry {
        unsigned vao = 0, vbo = 0, ibo = 0;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
        // Per submesh: first index and index count in the index buffer.
        std::vector<std::pair<uint32_t, uint32_t>> ranges;
        bool translucent = false;  // some vertex colour has alpha below 1
    };

    // The buffers of `mesh`, uploaded now if new or changed.
    const Entry& Get(const Mesh& mesh, uint64_t frame);
    void EndFrame(uint64_t frame);
    void Clear();
    size_t size() const { return entries_.size(); }
    size_t uploads() const { return uploads_; }

    // Sets the world program's attribute layout on the bound VAO and buffer.
    static void DescribeVertexLayout();

private:
    void Upload(const Mesh& mesh, Entry& e);
    std::unordered_map<const Mesh*, Entry> entries_;
    std::vector<GlWorldVertex> scratch_;
    std::vector<uint32_t> indices_;
    size_t uploads_ = 0;
};

}  // namespace engine

#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace host {

// What a path search found: a way to the goal, a way to the nearest reachable point, or none.
enum class NavMeshPathStatus : int32_t { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<glm::vec3> corners;  // from the start to the end, both included
};

// The shapes a navigation mesh is baked from, in the world's x-y plane: walkable ground and holes in it, each a
// convex outline.
struct NavGeometry {
    using Shape = std::vector<glm::vec2>;
    std::vector<Shape> ground;
    std::vector<Shape> holes;
};

// Settings of a bake: sizes in world units; the mesh is cut into square tiles of `tileSize` cells a side, each
// baked on its own and joined at their edges (0 or less: one tile over everything).
struct NavBakeSettings {
    float cellSize = 0.05f;
    float agentRadius = 0.1f;
    int32_t tileSize = 0;
};

// A baked navigation mesh of the x-y plane and its queries. Made by `Bake`, used on the main thread.
class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Bakes the ground minus the holes (kept `agentRadius` away from edges); nothing when no ground is left.
    // Safe on any thread.
    static std::unique_ptr<NavMesh> Bake(const NavGeometry& geometry, const NavBakeSettings& settings);

    // The nearest point of the mesh within `maxDistance` of `p` (z kept), if any.
    std::optional<glm::vec3> NearestPoint(glm::vec3 p, float maxDistance) const;
    NavMeshPath CalculatePath(glm::vec3 from, glm::vec3 to) const;
    int32_t polygonCount() const;
    // Tiles that hold polygons.
    int32_t tileCount() const;

private:
    struct Detour;
    explicit NavMesh(std::unique_ptr<Detour> detour);
    std::unique_ptr<Detour> detour_;
};

}  // namespace host

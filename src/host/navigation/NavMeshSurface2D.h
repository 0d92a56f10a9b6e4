#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/navigation/NavMesh.h"

#include <future>
#include <memory>
#include <string>

namespace host {

class Transform;
namespace script {
template <typename T>
class Class;
}

class NavMeshSurface2D;

// A running asynchronous update: poll `isDone` once a frame; the new mesh takes effect in the poll that finds it.
class NavMeshUpdate {
public:
    NavMeshUpdate() = default;
    bool isDone();

private:
    friend class NavMeshSurface2D;
    Ref<NavMeshSurface2D> surface_;
    std::shared_future<std::shared_ptr<NavMesh>> result_;
    bool applied_ = true;
};

// Bakes the 2D colliders (boxes and circles) under a parent into a navigation mesh of the x-y plane, in tiles of
// `tileSize` cells of `cellSize`: colliders whose layer is in `walkableLayer` are ground, the other ones in
// `layerMask` are holes in it. Agents of `agentTypeID` walk the mesh of the surface built last.
class NavMeshSurface2D : public Component {
public:
    ~NavMeshSurface2D() override;

    int32_t agentTypeID = 0;
    Ref<Transform> collectParent;  // none: this object's own children
    int32_t layerMask = -1;
    int32_t walkableLayer = 1;
    std::string defaultArea = "Walkable";
    int32_t tileSize = 256;
    float cellSize = 0.05f;
    float agentRadius = 0.1f;

    void BuildNavMesh();
    // Bakes anew from the colliders as they stand now, on a worker; the old mesh serves until the new one lands.
    NavMeshUpdate UpdateNavMesh();
    void RemoveData();
    bool hasData() const { return mesh_ != nullptr; }
    const std::shared_ptr<NavMesh>& mesh() const { return mesh_; }
    // The surface agents of a type use, if any holds a mesh.
    static NavMeshSurface2D* For(int32_t agentTypeID);

    static void Describe(script::Class<NavMeshSurface2D>& c);

private:
    friend class NavMeshUpdate;
    NavGeometry Collect() const;
    NavBakeSettings settings() const { return {cellSize, agentRadius, tileSize}; }

    std::shared_ptr<NavMesh> mesh_;
};

}  // namespace host

/*
 * Gathers collider outlines below a parent, bakes them into a navigation mesh and keeps a list of
 * the surfaces that hold one, through which agents find theirs. A bake runs either at once in
 * BuildNavMesh or on a worker through UpdateNavMesh, whose mesh is installed by the isDone poll
 * that finds it ready. The list is changed only by builds, polls, removal and destruction, and it
 * has no lock, so these belong on one thread.
 */
#include "host/navigation/NavMeshSurface2D.h"

#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/physics/Collider2D.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <algorithm>
#include <vector>

namespace host {

namespace {

// Ordered by when each mesh was installed, newest last. The pointers don't own their surfaces, so
// the destructor has to take its own out.
std::vector<NavMeshSurface2D*>& Built() {
    static std::vector<NavMeshSurface2D*> surfaces;
    return surfaces;
}

bool InMask(int32_t layer, int32_t mask) {
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined. A
    // mask of -1 holds layers 0 to 31, a mask of 1 just layer 0.
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) & (1u << layer)) != 0;
}

}  // namespace

NavMeshSurface2D::~NavMeshSurface2D() {
    std::erase(Built(), this);
}

NavGeometry NavMeshSurface2D::Collect() const {
    NavGeometry geometry;
    const Transform& parent = collectParent ? *collectParent : transform();
    // Starts at the children, so the parent object itself is not visited.
    for (const Transform* child : parent.children()) {
        for (Collider2D* collider : child->gameObject().GetComponentsInChildren<Collider2D>()) {
            const int32_t layer = collider->gameObject().layer();
            if (!collider->enabled() || !InMask(layer, layerMask | walkableLayer)) {
                continue;
            }
            (InMask(layer, walkableLayer) ? geometry.ground : geometry.holes).push_back(collider->WorldOutline());
        }
    }
    return geometry;
}

void NavMeshSurface2D::BuildNavMesh() {
    mesh_ = NavMesh::Bake(Collect(), settings());
    // Erasing before adding moves a rebuilt surface to the end without a duplicate; a failed bake
    // leaves it off the list and without a mesh.
    std::erase(Built(), this);
    if (mesh_) {
        Built().push_back(this);
    }
}

NavMeshUpdate NavMeshSurface2D::UpdateNavMesh() {
    NavMeshUpdate update;
    update.surface_ = this;
    update.applied_ = false;
    // Collect and settings run here, on the calling thread, so the worker sees copies and not the
    // scene. The future comes from std::async, so dropping its last copy waits for a bake still
    // running.
    update.result_ = std::async(std::launch::async, [geometry = Collect(), settings = settings()] {
                         return std::shared_ptr<NavMesh>(NavMesh::Bake(geometry, settings));
                     }).share();
    return update;
}

bool NavMeshUpdate::isDone() {
    // Also covers a default-constructed update, whose future has no state to wait on.
    if (applied_) {
        return true;
    }
    if (result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    applied_ = true;
    if (NavMeshSurface2D* surface = surface_.get()) {
        // A bake that found no ground installs null, which takes the surface off the list.
        surface->mesh_ = result_.get();
        std::erase(Built(), surface);
        if (surface->mesh_) {
            Built().push_back(surface);
        }
    }
    return true;
}

// Doesn't cancel a running update, which installs its mesh when a later poll finds it done.
void NavMeshSurface2D::RemoveData() {
    mesh_.reset();
    std::erase(Built(), this);
}

NavMeshSurface2D* NavMeshSurface2D::For(int32_t agentTypeID) {
    const auto& built = Built();
    // Searched from the back so that the newest wins: if A and then B were built for a type, B
    // answers, and A again once B's data is removed.
    for (auto it = built.rbegin(); it != built.rend(); ++it) {
        if ((*it)->agentTypeID == agentTypeID && (*it)->mesh_) {
            return *it;
        }
    }
    return nullptr;
}

void NavMeshSurface2D::Describe(script::Class<NavMeshSurface2D>& c) {
    c.Extends<Component>();
    c.Field("agentTypeID", &NavMeshSurface2D::agentTypeID);
    c.Field("layerMask", &NavMeshSurface2D::layerMask);
    c.Field("walkableLayer", &NavMeshSurface2D::walkableLayer);
    c.Field("cellSize", &NavMeshSurface2D::cellSize);
    c.Field("agentRadius", &NavMeshSurface2D::agentRadius);
    c.Field("tileSize", &NavMeshSurface2D::tileSize);
    c.Field("collectParent", &NavMeshSurface2D::collectParent);
    c.Method("BuildNavMesh", &NavMeshSurface2D::BuildNavMesh);
    c.Method("RemoveData", &NavMeshSurface2D::RemoveData);
    c.Property("hasData", &NavMeshSurface2D::hasData);
}

}  // namespace host

#include "host/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {

namespace {

constexpr float kCellHeight = 0.1f;
constexpr int kWalkableHeightCells = 2;
constexpr int kWalkableClimbCells = 1;
constexpr int kVertsPerPoly = 6;
constexpr float kEdgeError = 1.3f;
constexpr int kMergeArea = 20;
constexpr int kQueryNodes = 4096;
constexpr int kMostPathPolys = 512;
constexpr float kSearchHeight = 1.0f;
constexpr float kEndSearch = 2.0f;  // how far off the mesh the ends of a path may lie
constexpr unsigned short kWalkFlag = 1;

// The mesh lies in Detour's x-z plane: world (x, y) is (x, 0, y) there.
glm::vec3 ToDetour(glm::vec2 p) {
    return {p.x, 0.0f, p.y};
}
glm::vec3 FromDetour(const float* v, float z) {
    return {v[0], v[2], z};
}

struct RecastBuild {
    rcContext context{false};
    rcHeightfield* height = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~RecastBuild() {
        rcFreeHeightField(height);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

}  // namespace

struct NavMesh::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

NavMesh::NavMesh(std::unique_ptr<Detour> detour) : detour_(std::move(detour)) {}
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Bake(const NavGeometry& geometry, const NavBakeSettings& settings) {
    if (geometry.ground.empty()) {
        return nullptr;
    }
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    std::vector<float> verts;
    std::vector<int> tris;
    for (const NavGeometry::Quad& q : geometry.ground) {
        const int base = static_cast<int>(verts.size() / 3);
        for (glm::vec2 p : q) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            const glm::vec3 d = ToDetour(p);
            verts.insert(verts.end(), {d.x, d.y, d.z});
        }
        // Both windings, so that the ground faces up whichever way its corners turn.
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3, base, base + 2, base + 1, base,
                                 base + 3, base + 2});
    }
    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = kCellHeight;
    cfg.walkableSlopeAngle = 45.0f;
    cfg.walkableHeight = kWalkableHeightCells;
    cfg.walkableClimb = kWalkableClimbCells;
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / settings.cellSize);
    cfg.maxSimplificationError = kEdgeError;
    cfg.minRegionArea = 0;
    cfg.mergeRegionArea = kMergeArea;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = settings.cellSize * 6.0f;
    cfg.detailSampleMaxError = kCellHeight;
    const glm::vec3 bmin = ToDetour(lo) - glm::vec3(0.0f, kSearchHeight, 0.0f);
    const glm::vec3 bmax = ToDetour(hi) + glm::vec3(0.0f, kSearchHeight, 0.0f);
    rcVcopy(cfg.bmin, &bmin.x);
    rcVcopy(cfg.bmax, &bmax.x);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastBuild b;
    const int triCount = static_cast<int>(tris.size() / 3);
    std::vector<unsigned char> areas(static_cast<size_t>(triCount), 0);
    rcMarkWalkableTriangles(&b.context, cfg.walkableSlopeAngle, verts.data(), static_cast<int>(verts.size() / 3),
                            tris.data(), triCount, areas.data());
    if (!rcCreateHeightfield(&b.context, *b.height, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
        !rcRasterizeTriangles(&b.context, verts.data(), static_cast<int>(verts.size() / 3), tris.data(), areas.data(),
                              triCount, *b.height, cfg.walkableClimb) ||
        !rcBuildCompactHeightfield(&b.context, cfg.walkableHeight, cfg.walkableClimb, *b.height, *b.compact)) {
        return nullptr;
    }
    for (const NavGeometry::Quad& q : geometry.holes) {
        std::vector<float> hole;
        for (glm::vec2 p : q) {
            const glm::vec3 d = ToDetour(p);
            hole.insert(hole.end(), {d.x, d.y, d.z});
        }
        rcMarkConvexPolyArea(&b.context, hole.data(), 4, bmin.y, bmax.y, RC_NULL_AREA, *b.compact);
    }
    if (!rcErodeWalkableArea(&b.context, cfg.walkableRadius, *b.compact) ||
        !rcBuildDistanceField(&b.context, *b.compact) ||
        !rcBuildRegions(&b.context, *b.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&b.context, *b.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours) ||
        !rcBuildPolyMesh(&b.context, *b.contours, cfg.maxVertsPerPoly, *b.polys) ||
        !rcBuildPolyMeshDetail(&b.context, *b.polys, *b.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *b.detail) ||
        b.polys->npolys == 0) {
        return nullptr;
    }
    for (int i = 0; i < b.polys->npolys; ++i) {
        b.polys->flags[i] = kWalkFlag;
    }
    dtNavMeshCreateParams params{};
    params.verts = b.polys->verts;
    params.vertCount = b.polys->nverts;
    params.polys = b.polys->polys;
    params.polyAreas = b.polys->areas;
    params.polyFlags = b.polys->flags;
    params.polyCount = b.polys->npolys;
    params.nvp = b.polys->nvp;
    params.detailMeshes = b.detail->meshes;
    params.detailVerts = b.detail->verts;
    params.detailVertsCount = b.detail->nverts;
    params.detailTris = b.detail->tris;
    params.detailTriCount = b.detail->ntris;
    params.walkableHeight = static_cast<float>(cfg.walkableHeight) * cfg.ch;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    rcVcopy(params.bmin, b.polys->bmin);
    rcVcopy(params.bmax, b.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        return nullptr;
    }
    auto detour = std::make_unique<Detour>();
    detour->mesh = dtAllocNavMesh();
    if (!detour->mesh || dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    detour->query = dtAllocNavMeshQuery();
    if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh, kQueryNodes))) {
        return nullptr;
    }
    detour->filter.setIncludeFlags(kWalkFlag);
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(detour)));
}

int32_t NavMesh::polygonCount() const {
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(detour_->mesh)->getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

std::optional<glm::vec3> NavMesh::NearestPoint(glm::vec3 p, float maxDistance) const {
    const glm::vec3 centre = ToDetour(glm::vec2(p));
    const glm::vec3 extents(maxDistance, kSearchHeight * 2.0f, maxDistance);
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(detour_->query->findNearestPoly(&centre.x, &extents.x, &detour_->filter, &ref, nearest)) ||
        ref == 0) {
        return std::nullopt;
    }
    const glm::vec3 hit = FromDetour(nearest, p.z);
    if (glm::distance(glm::vec2(hit), glm::vec2(p)) > maxDistance) {
        return std::nullopt;
    }
    return hit;
}

NavMeshPath NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to) const {
    NavMeshPath path;
    const glm::vec3 extents(kEndSearch, kSearchHeight * 2.0f, kEndSearch);
    const glm::vec3 a = ToDetour(glm::vec2(from)), b = ToDetour(glm::vec2(to));
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    detour_->query->findNearestPoly(&a.x, &extents.x, &detour_->filter, &startRef, start);
    detour_->query->findNearestPoly(&b.x, &extents.x, &detour_->filter, &endRef, end);
    if (startRef == 0 || endRef == 0) {
        return path;
    }
    dtPolyRef polys[kMostPathPolys];
    int polyCount = 0;
    const dtStatus status =
        detour_->query->findPath(startRef, endRef, start, end, &detour_->filter, polys, &polyCount, kMostPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) {
        return path;
    }
    float target[3] = {end[0], end[1], end[2]};
    const bool reached = polys[polyCount - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (!reached) {
        detour_->query->closestPointOnPoly(polys[polyCount - 1], end, target, nullptr);
    }
    float corners[kMostPathPolys * 3];
    int cornerCount = 0;
    detour_->query->findStraightPath(start, target, polys, polyCount, corners, nullptr, nullptr, &cornerCount,
                                     kMostPathPolys);
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.push_back(FromDetour(&corners[i * 3], from.z));
    }
    path.status = reached ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return path;
}

}  // namespace host

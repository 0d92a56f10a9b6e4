/*
 * Bakes flat ground and hole outlines into a Detour navigation mesh with Recast and answers
 * nearest-point and path queries on it. Bake turns the ground into triangles, sizes a tile grid
 * over their bounds, runs the Recast steps for each tile and adds the results to one dtNavMesh;
 * the query object comes last, over the finished mesh. World y travels as Detour's z, and queries
 * put back the caller's z, as the mesh has no use for it. A failed bake yields null, so a NavMesh
 * object holds at least one tile and a ready query.
 */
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

// Heights are counted in cells of this size: the agent needs 2 cells, 0.2 units, of headroom and
// climbs 1 cell, 0.1 units.
constexpr float kCellHeight = 0.1f;
constexpr int kWalkableHeightCells = 2;
constexpr int kWalkableClimbCells = 1;
// Six is the most corners that Detour accepts for a polygon.
constexpr int kVertsPerPoly = 6;
// In cells: how far a simplified outline may stray from the raw cell border.
constexpr float kEdgeError = 1.3f;
constexpr int kMergeArea = 20;
constexpr int kQueryNodes = 4096;
// Bounds both the polygons and the corners of one path, since CalculatePath keeps them in fixed
// arrays on the stack.
constexpr int kMostPathPolys = 512;
constexpr float kSearchHeight = 1.0f;
constexpr float kEndSearch = 2.0f;  // how far off the mesh the ends of a path may lie
// Bake sets this flag on the polygons and in the query filter; a polygon without a flag in common
// with the filter is passed over by the queries.
constexpr unsigned short kWalkFlag = 1;

// The mesh lies in Detour's x-z plane: world (x, y) is (x, 0, y) there.
glm::vec3 ToDetour(glm::vec2 p) {
    return {p.x, 0.0f, p.y};
}
glm::vec3 FromDetour(const float* v, float z) {
    return {v[0], v[2], z};
}

// Owns the intermediate results of one tile, so that the early returns of BakeTile free whatever
// was built so far.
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
    // The query keeps a pointer to the mesh, so it goes first.
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

NavMesh::NavMesh(std::unique_ptr<Detour> detour) : detour_(std::move(detour)) {}
// Defined here because unique_ptr can only delete Detour where the type is complete.
NavMesh::~NavMesh() = default;

namespace {

// The ground as triangles of Detour's space, both windings, so that it faces up whichever way its corners turn.
struct GroundSoup {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    // The bounds start inside out, so the first corner sets both.
    glm::vec2 lo{std::numeric_limits<float>::max()};
    glm::vec2 hi{std::numeric_limits<float>::lowest()};

    explicit GroundSoup(const std::vector<NavGeometry::Shape>& ground) {
        for (const NavGeometry::Shape& shape : ground) {
            // Outlines without an area are left out of the bounds too, so they can't enlarge the
            // tile grid.
            if (shape.size() < 3) {
                continue;
            }
            const int base = static_cast<int>(verts.size() / 3);
            for (glm::vec2 p : shape) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
                const glm::vec3 d = ToDetour(p);
                verts.insert(verts.end(), {d.x, d.y, d.z});
            }
            // Fans out from the first corner, which is why outlines must be convex. A square at
            // base 0 gives 0-1-2 and 0-2-3, each followed by its reverse: four triangles.
            for (int i = 1; i + 1 < static_cast<int>(shape.size()); ++i) {
                tris.insert(tris.end(), {base, base + i, base + i + 1, base, base + i + 1, base + i});
            }
        }
    }
    int vertCount() const { return static_cast<int>(verts.size() / 3); }
    int triCount() const { return static_cast<int>(tris.size() / 3); }
    bool empty() const { return tris.empty(); }
};

// One tile's polygons as Detour data (owned by the caller, freed with dtFree), or nothing when the tile holds no
// walkable polygon.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
};

TileData BakeTile(const GroundSoup& soup, const std::vector<NavGeometry::Shape>& holes, rcConfig cfg, int tileX,
                  int tileY, float agentRadius) {
    RecastBuild b;
    std::vector<unsigned char> areas(static_cast<size_t>(soup.triCount()), 0);
    // Only triangles that face up within the slope limit are marked walkable; the reversed twin of
    // each keeps area 0, which is unwalkable.
    rcMarkWalkableTriangles(&b.context, cfg.walkableSlopeAngle, soup.verts.data(), soup.vertCount(), soup.tris.data(),
                            soup.triCount(), areas.data());
    if (!rcCreateHeightfield(&b.context, *b.height, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
        !rcRasterizeTriangles(&b.context, soup.verts.data(), soup.vertCount(), soup.tris.data(), areas.data(),
                              soup.triCount(), *b.height, cfg.walkableClimb) ||
        !rcBuildCompactHeightfield(&b.context, cfg.walkableHeight, cfg.walkableClimb, *b.height, *b.compact)) {
        return {};
    }
    // Holes are cut out before the erosion below, so that it keeps the agent's radius away from
    // them as well as from the outer edges.
    for (const NavGeometry::Shape& shape : holes) {
        std::vector<float> hole;
        for (glm::vec2 p : shape) {
            const glm::vec3 d = ToDetour(p);
            hole.insert(hole.end(), {d.x, d.y, d.z});
        }
        if (shape.size() >= 3) {
            rcMarkConvexPolyArea(&b.context, hole.data(), static_cast<int>(shape.size()), cfg.bmin[1], cfg.bmax[1],
                                 RC_NULL_AREA, *b.compact);
        }
    }
    // Each step reads what the one before it produced, so the order is fixed and the first failure
    // ends the tile. The polygon count is tested last, once the mesh has been built.
    if (!rcErodeWalkableArea(&b.context, cfg.walkableRadius, *b.compact) ||
        !rcBuildDistanceField(&b.context, *b.compact) ||
        !rcBuildRegions(&b.context, *b.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&b.context, *b.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours) ||
        !rcBuildPolyMesh(&b.context, *b.contours, cfg.maxVertsPerPoly, *b.polys) ||
        !rcBuildPolyMeshDetail(&b.context, *b.polys, *b.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *b.detail) ||
        b.polys->npolys == 0) {
        return {};
    }
    // Recast leaves the flags at 0, which the query filter would reject.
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
    // Detour wants world units where the Recast settings count cells: 2 cells of 0.1 become 0.2.
    params.walkableHeight = static_cast<float>(cfg.walkableHeight) * cfg.ch;
    params.walkableRadius = agentRadius;
    params.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    params.tileX = tileX;
    params.tileY = tileY;
    // These bounds are the tile's without its border, which rcBuildContours has taken off; those
    // in cfg still include it and would shift the tile.
    rcVcopy(params.bmin, b.polys->bmin);
    rcVcopy(params.bmax, b.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    TileData tile;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) {
        return {};
    }
    return tile;
}

// The fewest bits that can number v things: 1 gives 0, 5 gives 3 and 8 gives 3.
int CeilLog2(uint32_t v) {
    int bits = 0;
    while ((1u << bits) < v) {
        ++bits;
    }
    return bits;
}

// Detour's polygon references hold the tile and the polygon in 22 bits between them.
constexpr int kRefBits = 22;
// Leaves at least 22 - 14 = 8 bits, 256 polygons, to a tile.
constexpr int kMostTileBits = 14;

}  // namespace

// Works on its arguments and local objects alone, which is what lets a worker thread run it.
std::unique_ptr<NavMesh> NavMesh::Bake(const NavGeometry& geometry, const NavBakeSettings& settings) {
    const GroundSoup soup(geometry.ground);
    if (soup.empty() || settings.cellSize <= 0.0f) {
        return nullptr;
    }
    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = kCellHeight;
    cfg.walkableSlopeAngle = 45.0f;
    cfg.walkableHeight = kWalkableHeightCells;
    cfg.walkableClimb = kWalkableClimbCells;
    // Rounded up so that the kept distance is not less than the radius: 0.12 over cells of 0.05 is
    // 2.4, so 3 cells.
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / settings.cellSize);
    cfg.maxSimplificationError = kEdgeError;
    cfg.minRegionArea = 0;
    cfg.mergeRegionArea = kMergeArea;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = settings.cellSize * 6.0f;
    cfg.detailSampleMaxError = kCellHeight;
    // The ground is flat at height 0, so the box is given 1 unit above and below to have a volume
    // at all.
    const glm::vec3 bmin = ToDetour(soup.lo) - glm::vec3(0.0f, kSearchHeight, 0.0f);
    const glm::vec3 bmax = ToDetour(soup.hi) + glm::vec3(0.0f, kSearchHeight, 0.0f);
    int gridWidth = 0, gridHeight = 0;
    rcCalcGridSize(&bmin.x, &bmax.x, cfg.cs, &gridWidth, &gridHeight);
    // The 1 keeps the divisions below from dividing by zero when the ground is too small to fill a
    // cell.
    const int tileCells = settings.tileSize > 0 ? settings.tileSize : std::max({gridWidth, gridHeight, 1});
    // Rounds up, so a partly filled tile at the far edge counts. A grid of 1000 by 600 cells in
    // tiles of 256 gives 4 by 3 tiles.
    const int tilesX = (gridWidth + tileCells - 1) / tileCells;
    const int tilesY = (gridHeight + tileCells - 1) / tileCells;
    // 12 tiles need 4 bits, which makes room for 16 tiles and leaves 18 bits, 262144 polygons, to
    // each. 130 by 130 tiles would need 15 bits, are held to 14 and fail the test below.
    const int tileBits = std::min(CeilLog2(static_cast<uint32_t>(tilesX * tilesY)), kMostTileBits);
    if (tilesX * tilesY > (1 << tileBits)) {
        return nullptr;  // more tiles than references can tell apart
    }
    const float tileWorld = static_cast<float>(tileCells) * cfg.cs;

    auto detour = std::make_unique<Detour>();
    detour->mesh = dtAllocNavMesh();
    dtNavMeshParams meshParams{};
    rcVcopy(meshParams.orig, &bmin.x);
    meshParams.tileWidth = tileWorld;
    meshParams.tileHeight = tileWorld;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (kRefBits - tileBits);
    if (!detour->mesh || dtStatusFailed(detour->mesh->init(&meshParams))) {
        return nullptr;
    }
    // Each tile rasterises a border beyond its edges, so that erosion and regions agree where tiles meet.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.tileSize = tileCells;
    // With tiles of 256 cells and a radius of 2 cells the border is 5, so each tile rasterises 266
    // cells a side.
    cfg.width = cfg.height = tileCells + cfg.borderSize * 2;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    int added = 0;
    for (int ty = 0; ty < tilesY; ++ty) {
        for (int tx = 0; tx < tilesX; ++tx) {
            rcConfig tileCfg = cfg;
            tileCfg.bmin[0] = bmin.x + static_cast<float>(tx) * tileWorld - border;
            tileCfg.bmin[1] = bmin.y;
            tileCfg.bmin[2] = bmin.z + static_cast<float>(ty) * tileWorld - border;
            tileCfg.bmax[0] = bmin.x + static_cast<float>(tx + 1) * tileWorld + border;
            tileCfg.bmax[1] = bmax.y;
            tileCfg.bmax[2] = bmin.z + static_cast<float>(ty + 1) * tileWorld + border;
            const TileData tile = BakeTile(soup, geometry.holes, tileCfg, tx, ty, settings.agentRadius);
            // A tile without walkable ground is normal, for instance one that a hole covers, so it
            // is skipped and the bake goes on.
            if (!tile.data) {
                continue;
            }
            // On success the mesh takes over the data and frees it with the tile; on failure it
            // still belongs to this loop.
            if (dtStatusFailed(detour->mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(tile.data);
                continue;
            }
            ++added;
        }
    }
    if (added == 0) {
        return nullptr;
    }
    detour->query = dtAllocNavMeshQuery();
    if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh, kQueryNodes))) {
        return nullptr;
    }
    detour->filter.setIncludeFlags(kWalkFlag);
    // The constructor is private, so make_unique can't call it.
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(detour)));
}

int32_t NavMesh::polygonCount() const {
    // The const view is needed: dtNavMesh's non-const getTile is private and would be picked
    // otherwise.
    const auto* mesh = static_cast<const dtNavMesh*>(detour_->mesh);
    int32_t count = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        // getMaxTiles counts slots, not tiles; a slot without a header is empty.
        count += tile && tile->header ? tile->header->polyCount : 0;
    }
    return count;
}

int32_t NavMesh::tileCount() const {
    const auto* mesh = static_cast<const dtNavMesh*>(detour_->mesh);
    int32_t count = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        count += tile && tile->header && tile->header->polyCount > 0 ? 1 : 0;
    }
    return count;
}

std::optional<glm::vec3> NavMesh::NearestPoint(glm::vec3 p, float maxDistance) const {
    const glm::vec3 centre = ToDetour(glm::vec2(p));
    const glm::vec3 extents(maxDistance, kSearchHeight * 2.0f, maxDistance);
    dtPolyRef ref = 0;
    float nearest[3];
    // The search can succeed and still find nothing, which shows only in a reference of 0.
    if (dtStatusFailed(detour_->query->findNearestPoly(&centre.x, &extents.x, &detour_->filter, &ref, nearest)) ||
        ref == 0) {
        return std::nullopt;
    }
    const glm::vec3 hit = FromDetour(nearest, p.z);
    // The search area is a box, so its corners reach too far: with maxDistance 1, a hit 0.9 away
    // on both axes is 1.27 off and is refused.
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
    // The references start at 0, so an end with no polygon in its search box leaves the path
    // invalid and without corners.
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
    // Both tests matter: Detour flags a goal it can't reach as partial, while a route longer than
    // the array is cut off before endRef.
    const bool reached = polys[polyCount - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (!reached) {
        // The path then ends at the point of the last polygon that lies nearest to the goal.
        detour_->query->closestPointOnPoly(polys[polyCount - 1], end, target, nullptr);
    }
    float corners[kMostPathPolys * 3];
    int cornerCount = 0;
    // Pulls the polygon corridor tight into its turning points, beginning with the start as moved
    // onto the mesh.
    detour_->query->findStraightPath(start, target, polys, polyCount, corners, nullptr, nullptr, &cornerCount,
                                     kMostPathPolys);
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.push_back(FromDetour(&corners[i * 3], from.z));
    }
    path.status = reached ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return path;
}

}  // namespace host

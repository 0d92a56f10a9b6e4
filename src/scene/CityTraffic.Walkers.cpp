// The city's walkers: births on pavement blocks, the walk from node to node, the layer switches behind
// buildings, the label layers and the way out.

#include "scene/CityTraffic.h"
#include "host/core/Error.h"
#include "host/core/Random.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "scene/CityVehicle.h"
#include "scene/SiblingSwitchLink.h"

#include <algorithm>

namespace scene {

namespace {

// Slack around `area`: a walker leaves the map only when it arrives more than 10 units outside a
// side.
constexpr float kEdgeMargin = 10.0f;
// A block with this id is refused by WalkerBornRandom even when a caller's number picks it.
constexpr uint8_t kNeverBorn = 255;

}  // namespace

// Collects the active links below the parent's "node_hierachy" child. If that child is absent the
// list stays empty, and calcHierachy then does nothing.
void CityTraffic::SetUpWalkLinks() {
    listWalkLinks.clear();
    host::Transform* parent = transform().parent();
    host::Transform* units = parent ? parent->Find("node_hierachy") : nullptr;
    if (!units) {
        return;
    }
    for (SiblingSwitchLink* link : units->gameObject().GetComponentsInChildren<SiblingSwitchLink>()) {
        if (link->isActiveAndEnabled()) {
            listWalkLinks.emplace_back(link);
        }
    }
    // A walker's `_hierachy_unit` counts through this list from 1, so the id order is the order in
    // which walkers meet the links.
    std::stable_sort(listWalkLinks.begin(), listWalkLinks.end(),
                     [](const auto& a, const auto& b) { return a->id < b->id; });
}

// Starts a walker at the block's first corner and sends it to the second. Later calls find it
// through FindByTag, which returns the first match, so `wId` must fit int16 and differ from the
// tags of agents already listed.
void CityTraffic::WalkerBorn(int32_t bornIdx, int32_t wId, host::GameObject* tr_walker, float speed) {
    if (!tr_walker || bornIdx < 0 || static_cast<size_t>(bornIdx) >= walkStartBlocks.size()) {
        host::Fail("no walker or no start block {}", bornIdx);
    }
    auto* walker = tr_walker->GetComponent<CityVehicle>();
    const BlockNode& block = walkStartBlocks[static_cast<size_t>(bornIdx)];
    if (!walker || block.corners.size() < 2) {
        host::Fail("the walker has no agent or block {} no line", bornIdx);
    }
    walker->controller = this;
    tr_walker->SetActive(true);
    walker->_ntag = static_cast<int16_t>(wId);
    walker->_hierachy_unit = 1;
    walker->_idle = true;
    walker->speed = speed;
    listVehicles.emplace_back(walker);
    walker->setPosition(walkNodes[static_cast<size_t>(block.corners[0])].pos);
    calcHierachy(*walker, block.corners[0], true);
    walker->SetTarget(walkNodes[static_cast<size_t>(block.corners[1])].pos, block.corners[1]);
}

// Puts the map's own walker at a random point of a random block from `blocks`. The numbers given
// are block ids plus one: 3 picks the block with id 2. An unknown number leaves the walker as it
// was.
void CityTraffic::WalkerBornRandom(std::vector<int32_t> blocks, host::Transform* walker_root) {
    if (blocks.empty() || !walker_root) {
        return;
    }
    auto& random = host::Random::Engine();
    const int32_t pick = blocks[static_cast<size_t>(random.Range(0, static_cast<int32_t>(blocks.size())))];
    const auto block = std::find_if(walkStartBlocks.begin(), walkStartBlocks.end(),
                                    [&](const BlockNode& b) { return b.id + 1 == pick; });
    host::Transform* holder = walker_root->Find("act_walker");
    CityVehicle* walker = holder ? holder->gameObject().GetComponent<CityVehicle>() : nullptr;
    // With `walkLand` a block is a line of two corners; otherwise it is a ring of four, and the
    // edge index wraps, so edge 3 runs from corner 3 to corner 0.
    const size_t m = walkLand ? 2 : 4;
    if (block == walkStartBlocks.end() || block->id == kNeverBorn || !walker || block->corners.size() < m) {
        return;
    }
    walker->controller = this;
    walker->gameObject().SetActive(true);
    walker->_idle = true;
    walker->_ntag = CityVehicle::kOwnWalker;
    listVehicles.emplace_back(walker);
    const float r = random.Range(0.01f, 0.99f);
    const size_t k = walkLand ? 0 : static_cast<size_t>(random.Range(0, 4));
    const RoadNode& a = walkNodes[static_cast<size_t>(block->corners[k])];
    const RoadNode& e = walkNodes[static_cast<size_t>(block->corners[(k + 1) % m])];
    walker->setPosition(a.pos + r * (e.pos - a.pos));
    int16_t first = 0;
    if (walkLand) {
        first = block->corners[1];
        calcHierachy(*walker, block->corners[0], true);
    } else if (a.outlets.empty()) {
        // Without outlets the walker heads for the nearer end of its edge: r = 0.3 goes to corner
        // k, r = 0.7 to the one after it.
        first = r <= 0.5f ? block->corners[k] : block->corners[(k + 1) % 4];
    } else {
        // Takes the first outlet at or before the walker's place, measured along x, and the last
        // outlet if there is none. With the edge from x 0 to 100, outlets at 60 and 20 and r =
        // 0.4, 0.6 is passed over and 0.2 is taken. The edge's ends must differ in x.
        first = a.outlets.back();
        for (int16_t o : a.outlets) {
            if ((walkNodes[static_cast<size_t>(o)].pos.x - a.pos.x) / (e.pos.x - a.pos.x) <= r) {
                first = o;
                break;
            }
        }
    }
    walker->SetTarget(walkNodes[static_cast<size_t>(first)].pos, first);
    walker->SwitchAttach(walkLand ? walkNodes[static_cast<size_t>(first)].isLower : (k == 1 || k == 2));
}

// Handles a walker's arrival at `node`: it either leaves the map or gets its next node. It counts
// as idle, so cars ignore it, unless the coming stretch is a road crossing.
void CityTraffic::FinishWalker(CityVehicle& walker, int32_t node) {
    if (node < 0 || static_cast<size_t>(node) >= walkNodes.size()) {
        return;
    }
    walker._idle = true;
    const RoadNode& here = walkNodes[static_cast<size_t>(node)];
    const glm::vec2 p = walker.position();
    if (here.nexts.empty() || p.x < -kEdgeMargin || p.y < -kEdgeMargin || p.y > area.y + kEdgeMargin ||
        p.x > area.x + kEdgeMargin) {
        walker_out(walker);
        return;
    }
    // Leaving is handled before entering below. Leaving can advance the walker to its next link,
    // so a node that ends one link and begins another switches both in a single arrival.
    calcHierachy(walker, node, false);
    int16_t next = here.nexts.front();
    if (walkLand) {
        next =
            here.nexts[static_cast<size_t>(host::Random::Engine().Range(0, static_cast<int32_t>(here.nexts.size())))];
        walker._idle = !walkNodes[static_cast<size_t>(next)].isConnector;
    } else if (here.isConnector) {
        // From a connector the walker crosses the road to the next connector, and the traffic must see it.
        for (int16_t n : here.nexts) {
            if (walkNodes[static_cast<size_t>(n)].isConnector) {
                next = n;
                break;
            }
        }
        walker._idle = false;
    }
    calcHierachy(walker, node, true);
    walker.SetTarget(walkNodes[static_cast<size_t>(next)].pos, next);
    walker.SwitchAttach((!walkLand && here.isLower) || walkNodes[static_cast<size_t>(next)].isLower);
}

// Moves the walker to another drawing layer when `node` is a switch node of its current link. A
// link with two nodes switches at the first on entering and back at the second on leaving, and
// only then moves on to the next link. Unit 0 means no links are followed, and a unit past the
// list means all are done.
void CityTraffic::calcHierachy(CityVehicle& walker, int32_t node, bool entering) {
    const uint8_t u = walker._hierachy_unit;
    if (u == 0 || listWalkLinks.empty() || u > listWalkLinks.size()) {
        return;
    }
    const SiblingSwitchLink* link = listWalkLinks[u - 1].get();
    if (!link || link->switchesNodes.empty()) {
        return;
    }
    const bool single = link->switchesNodes.size() == 1;
    const int32_t key = entering ? link->switchesNodes[0] : (single ? 0 : link->switchesNodes[1]);
    if (node != key) {
        return;
    }
    host::Transform* layer = nullptr;
    if (single) {
        layer = link->initTop ? link->layerU.get() : link->layerL.get();
        ++walker._hierachy_unit;
    } else if (entering) {
        // A walker that starts on top (`initTop`) goes to `layerL` here and returns to `layerU` on
        // leaving; the other case is the mirror image.
        layer = link->initTop ? link->layerL.get() : link->layerU.get();
    } else {
        layer = link->initTop ? link->layerU.get() : link->layerL.get();
        ++walker._hierachy_unit;
    }
    if (layer) {
        walker.transform().SetParent(layer, true);
    }
}

// The label hangs under a separate parent while the walker moves, so it must be put back under the
// walker before the agent is dropped from the list.
void CityTraffic::TakeLabelBack(CityVehicle& walker) {
    if (walker.attached) {
        walker.attached->SetParent(&walker.transform(), true);
    }
}

// Matches by identity, not by tag, so another agent with an equal tag stays listed.
void CityTraffic::Remove(const CityVehicle& agent) {
    std::erase_if(listVehicles, [&](const auto& v) { return v.get() == &agent; });
}

void CityTraffic::walker_out(CityVehicle& walker) {
    // The script may destroy the walker or call WalkerExit during the callback. The reference
    // shows whether the object still exists before it is touched again.
    host::Ref<CityVehicle> keep(&walker);
    vehicle_callback.Call(static_cast<int32_t>(walker._ntag), &walker.gameObject());
    if (!keep) {
        return;
    }
    TakeLabelBack(walker);
    walker.gameObject().SetActive(false);
    if (walker.attached) {
        walker.attached->gameObject().SetActive(false);
    }
    Remove(walker);
}

// Unlike walker_out, this calls no script and leaves the object active; the caller decides what
// becomes of it.
void CityTraffic::WalkerExit(int32_t tag) {
    // Found by tag: whatever agent it names leaves, and the others keep their tags and lanes.
    if (CityVehicle* agent = FindByTag(tag)) {
        TakeLabelBack(*agent);
        Remove(*agent);
    }
}

// Gives -1 when no agent has the tag.
int32_t CityTraffic::WalkerDir(int32_t tag) const {
    const CityVehicle* agent = FindByTag(tag);
    return agent ? agent->_dirType : -1;
}

void CityTraffic::SetWalkerSpeed(int32_t tag, float speed) {
    if (CityVehicle* agent = FindByTag(tag)) {
        agent->speed = speed;
    }
}

}  // namespace scene

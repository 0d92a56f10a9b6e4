/*
 * Loads the crossings and pavement graph from saved data and runs the cars on them. Start gives
 * the crossings their first phases and lists the source cars; Update then advances the phases,
 * decides who must wait and moves the agents. A car that arrives comes back through FinishTarget
 * to moveAcross, which either hands it a route or leaves it waiting until ChangePhases tries
 * again. Cars and walkers share `listVehicles`, with cars in front, and script callbacks can
 * change that list in the middle of a frame, so the loops recheck its size.
 */
#include "scene/CityTraffic.h"

#include "host/core/Error.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/script/Fields.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/RectTransform.h"
#include "scene/CityVehicle.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>

// Editor data as templates write it: objects with the records' field names.
namespace host::script {

template <>
struct FieldTraits<scene::CityTraffic::CrossNode> {
    static constexpr bool kHasReferences = false;
    // Reads only the layout; phase, timer and last turns are set in Start. Surplus array entries
    // are ignored and absent ones keep their defaults.
    static void Load(scene::CityTraffic::CrossNode& out, const json& value, LoadContext& context) {
        out.outMap = value.value("outMap", false);
        out.stateless = static_cast<uint8_t>(value.value("stateless", 0));
        if (value.contains("corners")) {
            std::vector<glm::vec2> corners;
            FieldTraits<std::vector<glm::vec2>>::Load(corners, value["corners"], context);
            for (size_t i = 0; i < out.corners.size() && i < corners.size(); ++i) {
                out.corners[i] = corners[i];
            }
        }
        // An entry left at -1 means no road on that side. Other entries index `vehicleCrosses` and
        // must lie within it, since the users test only for negatives.
        for (const char* key : {"prevs", "nexts"}) {
            auto& into = std::string(key) == "prevs" ? out.prevs : out.nexts;
            if (value.contains(key)) {
                for (size_t i = 0; i < into.size() && i < value[key].size(); ++i) {
                    into[i] = value[key][i].get<int16_t>();
                }
            }
        }
    }
};

template <>
struct FieldTraits<scene::CityTraffic::RoadNode> {
    static constexpr bool kHasReferences = false;
    // Absent lists become empty. An empty `nexts` makes the node an exit, where FinishWalker takes
    // the walker off the map.
    static void Load(scene::CityTraffic::RoadNode& out, const json& value, LoadContext& context) {
        if (value.contains("pos")) {
            FieldTraits<glm::vec2>::Load(out.pos, value["pos"], context);
        }
        out.nexts = value.value("nexts", std::vector<int16_t>{});
        out.outlets = value.value("outlets", std::vector<int16_t>{});
        out.isConnector = value.value("isConnector", false);
        out.isLower = value.value("isLower", false);
    }
};

template <>
struct FieldTraits<scene::CityTraffic::BlockNode> {
    static constexpr bool kHasReferences = false;
    static void Load(scene::CityTraffic::BlockNode& out, const json& value, LoadContext&) {
        out.id = static_cast<uint8_t>(value.value("id", 0));
        out.corners = value.value("corners", std::vector<int16_t>{});
    }
};

}  // namespace host::script

namespace scene {

namespace {

constexpr int32_t kPhases = 12;
// First phases are drawn from 0 to 2, so crossings do not all change together.
constexpr int32_t kRandomStates = 3;
constexpr float kFirstRest = 0.5f;
constexpr float kEdgeRest = 1.0f;
// Comparing squares avoids a root: 28000 is a distance of about 167, and 6600 about 81.
constexpr float kTurnBusy = 28000.0f;  // squared distance
constexpr float kLaneBusy = 6600.0f;   // squared distance
constexpr float kQueueGap = 28000.0f;  // squared distance
constexpr float kOnLine = 10.0f;
constexpr int32_t kStraightChance = 50;
constexpr int32_t kMostSkips = 4;

// Headings count anticlockwise, so right is one step back. Adding 3 instead of subtracting 1 keeps
// the result in 0 to 3: Right(0) is 3.
int32_t Right(int32_t d) {
    return (d + 3) % 4;
}
int32_t Left(int32_t d) {
    return (d + 1) % 4;
}
float Squared(glm::vec2 v) {
    return glm::dot(v, v);
}

}  // namespace

// Prepares the walkers before looking for "node_vehicles", so a map without cars still has its
// area and walk links. In that case `srcCount` stays 0 and `start_callback` is not called.
void CityTraffic::Start() {
    auto* panel = dynamic_cast<host::RectTransform*>(transform().parent());
    if (!panel) {
        host::Fail("the city traffic's parent is not an interface rectangle");
    }
    area = {panel->rect().width, panel->rect().height};
    walkLand = !walkStartBlocks.empty() && walkStartBlocks.front().corners.size() == 2;
    SetUpWalkLinks();
    nodeVehicles = transform().Find("node_vehicles");
    if (!nodeVehicles) {
        return;
    }
    crossCount = static_cast<int32_t>(vehicleCrosses.size());
    for (CrossNode& c : vehicleCrosses) {
        // Crossings off the map keep -1 for good, because ChangePhases passes over them;
        // moveAcross uses that value to allow a free choice of exit.
        c.state = c.outMap ? -1 : host::Random::Engine().Range(0, kRandomStates);
        c.stateTimer = 0.0f;
        c.lastTurns = {-1, -1, -1, -1};
    }
    srcCount = static_cast<int32_t>(vehicleStarts.size());
    for (int32_t k = 0; k < srcCount && k < nodeVehicles->childCount(); ++k) {
        auto* car = nodeVehicles->GetChild(k)->gameObject().GetComponent<CityVehicle>();
        if (!car) {
            host::Fail("the car source {} has no vehicle", k);
        }
        car->controller = this;
        // A source car's tag is its index in `vehicleStarts`. AddVehicles and StartTarget rely on
        // this numbering.
        car->_ntag = static_cast<int16_t>(k);
        car->SetRest(kFirstRest);
        listVehicles.emplace_back(car);
    }
    start_callback.Call();
}

void CityTraffic::OnDestroy() {
    vehicle_callback.Release();
    start_callback.Release();
}

// `v_callback` gets a car's tag when its trip starts, and a walker's tag and object when it leaves
// the map. `s_callback` runs after Start has listed the source cars and again after AddVehicles
// has added copies.
void CityTraffic::SetVehicleCallback(host::script::Function v_callback, host::script::Function s_callback) {
    vehicle_callback = std::move(v_callback);
    start_callback = std::move(s_callback);
}

// Narrows the tag the same way as `_ntag` was narrowed when stored, so both sides compare alike.
CityVehicle* CityTraffic::FindByTag(int32_t tag) const {
    const auto t = static_cast<int16_t>(tag);
    for (const auto& v : listVehicles) {
        if (v && v->_ntag == t) {
            return v.get();
        }
    }
    return nullptr;
}

int32_t CityTraffic::CarCount() const {
    return static_cast<int32_t>(
        std::count_if(listVehicles.begin(), listVehicles.end(), [](const auto& v) { return v && v->isCar(); }));
}

// Copies share the start of their source: with 5 sources, tag 12 starts at `vehicleStarts[2]`. The
// script hears of the trip only once the car has a route.
void CityTraffic::StartTarget(int32_t tag) {
    CityVehicle* car = FindByTag(tag);
    if (!car || srcCount <= 0) {
        return;
    }
    if (moveAcross(*car, vehicleStarts[static_cast<size_t>(tag % srcCount)])) {
        vehicle_callback.Call(tag);
    }
}

// Picks an exit heading `e` from the car's heading `d` and the crossing's phase, then checks that
// the exit exists and is clear. If `e` stays -1, as in the odd phases at a crossing with lights,
// the car waits.
bool CityTraffic::moveAcross(CityVehicle& car, int32_t cross) {
    if (cross < 0 || cross >= static_cast<int32_t>(vehicleCrosses.size())) {
        return false;
    }
    CrossNode& c = vehicleCrosses[static_cast<size_t>(cross)];
    const int32_t d = car._dirType;
    const int32_t phase = c.state;
    int32_t e = -1;
    // A crossing without lights lets two headings through, at any time. With `stateless` 1,
    // heading 0 turns right to 3 and heading 1 turns left to 2; other headings get no exit.
    if (c.stateless != 0) {
        if (d >= 0 && d == c.stateless - 1) {
            e = Right(d);
        } else if (d >= 0 && d == c.stateless % 4) {
            e = Left(d);
        }
    } else if (phase == 0 || phase == 6) {
        // Phase 0 serves the even headings and phase 6 the odd ones, going straight or right.
        if (d >= 0 && d % 2 == (phase / 2) % 2) {
            e = Right(d);
            // The right turn is busy while the car that last took it is still near the crossing.
            const CityVehicle* last = FindByTag(c.lastTurns[static_cast<size_t>(e)]);
            const bool busy = c.lastTurns[static_cast<size_t>(e)] >= 0 && last &&
                              Squared(last->position() - c.corners[3]) < kTurnBusy;
            // Right is the default. The car goes straight if that road exists and the right one is
            // missing, busy, or the roll is above 50. Without a road ahead it keeps the right
            // turn, which the check below may still refuse.
            if (c.nexts[static_cast<size_t>(d)] >= 0 && (c.nexts[static_cast<size_t>(e)] < 0 || busy ||
                                                         host::Random::Engine().Range(0, 100) > kStraightChance)) {
                e = d;
            }
        }
    } else if (phase < 1) {
        // Only -1 gets here, since 0 was taken above. Scanning on from a random side finds an exit
        // if there is one; if not, the last side tried is rejected below.
        const int32_t r = host::Random::Engine().Range(0, 4);
        for (int32_t k = 0; k < 4; ++k) {
            e = (r + k) % 4;
            if (c.nexts[static_cast<size_t>(e)] >= 0) {
                break;
            }
        }
    } else if ((phase == 2 && d == 0) || (phase == 4 && d == 2) || (phase == 8 && d == 1) || (phase == 10 && d == 3)) {
        e = Left(d);
    }
    if (e >= 0 && c.nexts[static_cast<size_t>(e)] >= 0) {
        // The exit is blocked while the last car that took it is still within about 81 of its
        // mouth and heading along `e` or `d`. The test for >= 0 matters because -1 means nobody
        // yet, while a walker's tag can also be negative.
        const CityVehicle* last = FindByTag(c.lastTurns[static_cast<size_t>(e)]);
        const bool blocked = c.lastTurns[static_cast<size_t>(e)] >= 0 && last &&
                             Squared(last->position() - c.corners[4 + static_cast<size_t>(e)]) < kLaneBusy &&
                             (last->_dirType == e || last->_dirType == d);
        if (!blocked) {
            c.lastTurns[static_cast<size_t>(e)] = car._ntag;
            const int16_t n = c.nexts[static_cast<size_t>(e)];
            const CrossNode& next = vehicleCrosses[static_cast<size_t>(n)];
            // Each heading enters the next crossing at a fixed corner: heading 0 arrives at corner
            // 3, heading 1 at corner 0.
            const glm::vec2 arrival = next.corners[static_cast<size_t>((e + 3) % 4)];
            std::vector<glm::vec2> route;
            // From off the map the car is placed straight at the exit. A turn goes through one
            // inner corner first: with d = 0, a right turn passes corner 7 and a left turn corner
            // 4. Going straight needs no extra point.
            if (c.outMap) {
                car.setPosition(c.corners[4 + static_cast<size_t>(e)]);
            } else if (d >= 0 && e == Right(d)) {
                route.push_back(c.corners[4 + static_cast<size_t>(e)]);
            } else if (d >= 0 && e != d) {
                route.push_back(c.corners[4 + static_cast<size_t>(d)]);
            }
            route.push_back(arrival);
            car.SetTarget(std::move(route), n, e);
            return true;
        }
    }
    // Records the crossing in the car, so ChangePhases can find it and try again at the next phase
    // change.
    car.WaitCross(cross);
    return false;
}

// `target` is a pavement node for a walker but a crossing for a car, so the kind must be settled
// before the index is checked.
void CityTraffic::FinishTarget(CityVehicle* vehicle, int32_t target) {
    if (!vehicle) {
        host::Fail("no vehicle to finish");
    }
    if (!vehicle->isCar()) {
        FinishWalker(*vehicle, target);
        return;
    }
    if (target < 0 || target >= static_cast<int32_t>(vehicleCrosses.size())) {
        return;
    }
    if (vehicleCrosses[static_cast<size_t>(target)].outMap) {
        vehicle->SetRest(kEdgeRest);
    } else {
        moveAcross(*vehicle, target);
    }
}

// True when a moving agent with the same heading is ahead on the car's line and closer than about
// 167. Negative tags are left out here because shouldYield deals with the map's own walker.
bool CityTraffic::mayCollide(const CityVehicle& car) const {
    const glm::vec2 p = car.position();
    for (const auto& other : listVehicles) {
        const CityVehicle* j = other.get();
        if (!j || j == &car || j->Idle() || j->_ntag < 0 || j->_dirType != car._dirType) {
            continue;
        }
        const glm::vec2 q = j->position();
        if (glm::dot(q - p, car.dir) >= 0.0f && std::fabs(q.x + car.line.y * q.y + car.line.z) <= kOnLine &&
            Squared(q - p) < kQueueGap) {
            return true;
        }
    }
    return false;
}

// Decides between a car and a walker crossing its road: true stops the car, while `_wait` stops
// the walker. Update clears that flag once per frame before asking the cars, so one car's hold is
// not undone by the next car.
bool CityTraffic::shouldYield(const CityVehicle& car, CityVehicle& walker) const {
    if (walker.Idle()) {
        walker._wait = false;
        return false;
    }
    const glm::vec2 k = walker.position();
    // `o` is the walker's signed offset from the car's line, measured along x, and `a` is how far
    // ahead of the car it is.
    const float o = k.x + car.line.y * k.y + car.line.z;
    const float a = glm::dot(k - car.position(), car.dir);
    if (std::fabs(o) > 200.0f || a > 130.0f || a < -80.0f) {
        return false;
    }
    struct Band {
        int32_t d, w;
        float low, high;
        bool walkerHoldsBelow;  // the walker holds beyond `low` (else beyond `high`)
    };
    // One row per pair of crossing headings; parallel pairs have none and never yield. For car 0
    // and walker 3, an offset of 50 stops the car, -180 holds the walker at the kerb, and 150
    // means it is already across, so neither waits.
    static constexpr Band kBands[] = {
        {0, 3, -160, 120, true}, {1, 0, -120, 160, false}, {2, 1, -160, 120, false}, {3, 2, -120, 160, true},
        {0, 1, -160, 90, false}, {1, 2, -90, 160, true},   {2, 3, -90, 120, true},   {3, 0, -120, 90, false},
    };
    for (const Band& b : kBands) {
        if (b.d != car._dirType || b.w != walker._dirType) {
            continue;
        }
        if (o >= b.low && o <= b.high) {
            return true;
        }
        if ((b.walkerHoldsBelow && o < b.low) || (!b.walkerHoldsBelow && o > b.high)) {
            walker._wait = true;
        }
        return false;
    }
    return false;
}

// Skips phases that would serve no traffic because their roads are missing. `prevs` is indexed by
// side, so heading 0 comes in from side 2: phase 2, its left turn to 1, needs `P[2]` and `N[1]`.
void CityTraffic::checkState(CrossNode& node) const {
    const auto& P = node.prevs;
    const auto& N = node.nexts;
    // The limit ends the loop at a crossing with no roads, where all the even phases are empty.
    for (int32_t skip = 0; skip < kMostSkips; ++skip) {
        bool empty = false;
        switch (node.state) {
            case 0:
                empty = (N[0] < 0 && P[0] < 0 && N[3] < 0) || (N[2] < 0 && P[2] < 0 && N[1] < 0);
                break;
            case 2:
                empty = P[2] < 0 || N[1] < 0;
                break;
            case 4:
                empty = P[0] < 0 || N[3] < 0;
                break;
            case 6:
                empty = (N[1] < 0 && P[1] < 0 && N[0] < 0) || (N[3] < 0 && P[3] < 0 && N[2] < 0);
                break;
            case 8:
                empty = P[3] < 0 || N[2] < 0;
                break;
            case 10:
                empty = P[1] < 0 || N[0] < 0;
                break;
            default:
                break;
        }
        if (!empty) {
            return;
        }
        // A step of two also passes the odd phase in between: an empty phase 2 becomes 4, and 10
        // wraps to 0.
        node.state = (node.state + 2) % kPhases;
    }
}

// Advances each crossing on the map by at most one phase per call, then lets the cars waiting
// there try again. `agents` is the list size at the start of the frame, which bounds the retries
// if the list grows meanwhile.
void CityTraffic::ChangePhases(float dt, size_t agents) {
    for (size_t ci = 0; ci < vehicleCrosses.size(); ++ci) {
        CrossNode& c = vehicleCrosses[ci];
        if (c.outMap) {
            continue;
        }
        c.stateTimer += dt;
        if (c.stateTimer < s_stateSec[static_cast<size_t>(std::clamp(c.state, 0, kPhases - 1))]) {
            continue;
        }
        c.stateTimer = 0.0f;
        c.state = (c.state + 1) % kPhases;
        if (c.state % 2 == 0) {
            checkState(c);
        }
        // Script calls and routes may change the list: each step checks it again.
        for (size_t i = 0; i < agents && i < listVehicles.size(); ++i) {
            CityVehicle* v = listVehicles[i].get();
            if (v && v->_waitCross == static_cast<int32_t>(ci)) {
                moveAcross(*v, static_cast<int32_t>(ci));
            }
        }
    }
}

void CityTraffic::Update() {
    if (listVehicles.empty()) {
        return;
    }
    const float dt = host::Time::deltaTime();
    const size_t n = listVehicles.size();
    ChangePhases(dt, n);
    host::Ref<CityVehicle> walker;
    // Searches from the back, because walkers are listed behind the cars.
    for (auto it = listVehicles.rbegin(); it != listVehicles.rend(); ++it) {
        if (*it && (*it)->_ntag < 0) {
            walker = *it;
            break;
        }
    }
    if (walker) {
        walker->_wait = false;
    }
    // Each agent's wait flag is set just before it moves, so it sees the new places of those
    // already moved. The list may shrink during a move, hence the second bounds check, and the
    // local reference holds the agent meanwhile.
    for (size_t i = std::min(n, listVehicles.size()); i-- > 0;) {
        if (i >= listVehicles.size()) {
            continue;
        }
        host::Ref<CityVehicle> agent = listVehicles[i];
        if (!agent || agent->_ntag < 0) {
            continue;
        }
        if (agent->Idle()) {
            agent->_wait = false;
        } else {
            // A car already stopped by the one ahead skips shouldYield, so it does not hold the
            // walker back.
            agent->_wait = mayCollide(*agent) || (walker && shouldYield(*agent, *walker));
        }
        agent->UpdatePos(dt);
    }
    // Moves last, because the cars above may have told it to wait.
    if (walker) {
        walker->UpdatePos(dt);
    }
}

// Fills up to `times` cars per source. With 5 sources, 5 cars and `times` 3, rounds 1 and 2 add
// the tags 5 to 14, giving 15 cars.
void CityTraffic::AddVehicles(int32_t times) {
    if (!nodeVehicles || srcCount <= 0) {
        return;
    }
    // Walkers are not cars: only cars count, and new cars go in before the walkers.
    int32_t cars = CarCount();
    if (cars >= times * srcCount) {
        return;
    }
    for (int32_t a = cars / srcCount; a < times; ++a) {
        for (int32_t k = 0; k < srcCount; ++k) {
            CityVehicle* source = FindByTag(k);
            if (!source) {
                continue;
            }
            const int32_t tag = k + srcCount * a;
            host::GameObject* copy = host::World::Instance().Instantiate(source->gameObject(), nodeVehicles.get());
            copy->transform().setLocalPosition(source->transform().localPosition());
            copy->setName("act_vehicle" + std::to_string(tag));
            auto* car = copy->GetComponent<CityVehicle>();
            car->controller = this;
            car->_ntag = static_cast<int16_t>(tag);
            // Later rounds rest longer, so the copies do not all set out at once: 10 to 25 in
            // round 1, 25 to 35 in round 2.
            car->SetRest(host::Random::Engine().Range(15.0f * static_cast<float>(a) - 5.0f,
                                                      15.0f + 10.0f * static_cast<float>(a)));
            // CarCount is taken anew for each insertion, so the copy lands right behind the last
            // car and ahead of the walkers.
            listVehicles.insert(listVehicles.begin() + CarCount(), car);
        }
    }
    start_callback.Call();
}

// Picks a random point on the line between a crossing and one of its neighbours, or on a pavement
// block's first edge when there are no crossings. Without usable roads or blocks it gives the
// origin.
glm::vec2 CityTraffic::RoadRandPos(glm::vec2 /*viewSize*/) const {
    auto& random = host::Random::Engine();
    const float r = random.Range(0.01f, 0.99f);
    if (!vehicleCrosses.empty()) {
        const CrossNode& c =
            vehicleCrosses[static_cast<size_t>(random.Range(0, static_cast<int32_t>(vehicleCrosses.size())))];
        // Corners 4 and 6 lie opposite each other, so their midpoint serves as the centre.
        auto centre = [](const CrossNode& x) { return (x.corners[4] + x.corners[6]) * 0.5f; };
        const glm::vec2 m = centre(c);
        std::vector<int16_t> links;
        for (int32_t k = 0; k < 4; ++k) {
            for (int16_t link : {c.nexts[static_cast<size_t>(k)], c.prevs[static_cast<size_t>(k)]}) {
                if (link >= 0) {
                    links.push_back(link);
                }
            }
        }
        if (links.empty()) {
            return glm::vec2(0.0f);
        }
        // The remainder fits the pick to the links but is not even: with 3 links, the first two
        // get 3 of the 8 values each and the third gets 2. A neighbour linked both ways is listed
        // twice.
        const int32_t pick = random.Range(0, 8);
        const CrossNode& d = vehicleCrosses[static_cast<size_t>(links[static_cast<size_t>(pick) % links.size()])];
        return m + r * (centre(d) - m);
    }
    if (walkStartBlocks.empty()) {
        return glm::vec2(0.0f);
    }
    const BlockNode& b =
        walkStartBlocks[static_cast<size_t>(random.Range(0, static_cast<int32_t>(walkStartBlocks.size())))];
    if (b.corners.size() < 2) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 p0 = walkNodes[static_cast<size_t>(b.corners[0])].pos;
    const glm::vec2 p1 = walkNodes[static_cast<size_t>(b.corners[1])].pos;
    return p0 + r * (p1 - p0);
}

// Only the layout is saved; phases, tags and the agent list are rebuilt at run time.
void CityTraffic::Describe(host::script::Class<CityTraffic>& c) {
    c.Extends<host::Component>();
    c.Saved("vehicleCrosses", &CityTraffic::vehicleCrosses);
    c.Saved("vehicleStarts", &CityTraffic::vehicleStarts);
    c.Saved("walkStartBlocks", &CityTraffic::walkStartBlocks);
    c.Saved("walkNodes", &CityTraffic::walkNodes);
    c.Method("SetVehicleCallback", &CityTraffic::SetVehicleCallback);
    c.Method("AddVehicles", &CityTraffic::AddVehicles);
    c.Property("SrcCount", &CityTraffic::SrcCount);
    c.Method("RoadRandPos", &CityTraffic::RoadRandPos);
    c.Method("FinishTarget", &CityTraffic::FinishTarget);
    c.Method("WalkerBorn", &CityTraffic::WalkerBorn);
    // Shares its script name with the method above; the two differ in their arguments, four there
    // and two here.
    c.Method("WalkerBorn", &CityTraffic::WalkerBornRandom);
    c.Method("WalkerExit", &CityTraffic::WalkerExit);
    c.Method("WalkerDir", &CityTraffic::WalkerDir);
    c.Method("SetWalkerSpeed", &CityTraffic::SetWalkerSpeed);
}

}  // namespace scene

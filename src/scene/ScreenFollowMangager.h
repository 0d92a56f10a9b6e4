#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/input/EventHandlers.h"
#include "host/script/Function.h"
#include "host/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

namespace host {
class Camera;
class GameObject;
class RectTransform;
class Text;
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace scene {

// The crowd runner: a squad of members at a fixed height of the play area (the parent rectangle) while the
// road and its gates scroll towards it out of a perspective distance. A sideways drag steers the squad; gates
// change it, hand choices to the scripts, bring enemy groups to fight, and end the run. The road background is
// the scene branch "FollowTargetsRoot" with its own camera. Every report goes to one script function with an
// integer code first: 0 run started, 1 trigger crossed (with a table), 8 won, 9 lost.
class ScreenFollowMangager : public host::Component,
                             public host::BeginDragHandler,
                             public host::DragHandler,
                             public host::EndDragHandler {
public:
    enum class MoveType : int32_t {
        None = 0,
        Buff = 1,
        Trigger = 2,
        Aoe = 3,
        HitCommon = 4,
        HitChange1 = 5,
        HitChange2 = 6,
        HitChange3 = 7,
        HitChange4 = 8,
        HitRotate1 = 9,
        HitRotate2 = 10,
        HitSuper1 = 11,
        HitSuper2 = 12,
        Complete = 13,
    };

    // One gate on the road.
    struct sMove {
        host::Ref<host::RectTransform> trMove;
        float worldY = 0.0f;
        MoveType mt = MoveType::None;
        int32_t hitCount = 0;
        bool valid = true;
        bool exist = true;
    };

    static constexpr int32_t MAX_COUNT_EACH_ROW = 40;

    ScreenFollowMangager() { UseHooks(host::kUpdate); }

    void Update() override;
    void OnDestroy() override;
    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;

    void Init(int32_t tries, host::script::Function callback);
    void ReplayGame();
    void AddMove(host::RectTransform* trMove, float worldY, int32_t count);

    // Row sizes of a squad of `n`, front row first.
    static std::vector<int32_t> CalRowsCount(int32_t n);
    // The gate kind named by everything after the first five characters of a gate's name.
    static MoveType getMoveType(std::string_view name);
    static std::string_view MoveTypeName(MoveType type);

    static void Describe(host::script::Class<ScreenFollowMangager>& c);

    float targetMoveSpeed = -100.0f;
    float fullViewThreshold = 100.0f;
    float targetZ = 100.0f;
    float scaleBaseTop = 2560.0f;
    float scaleBaseBottom = 937.0f;
    int32_t npcCount = 1;

    // Read by tests and the hit tests; set by the set-up.
    float scalerT = 0.0f, scalerB = 0.0f, widthT = 0.0f, widthB = 0.0f, hitScale = 0.0f, dragLimit = 0.0f;
    glm::vec3 pcPivot{0.0f, -200.0f, 0.0f};
    glm::vec2 uiSize{1.0f, 1.0f};
    bool inited = false;
    bool is_fight = false;
    bool isCompleted = false;
    int32_t recurTimes = 0;
    std::vector<sMove> listMoves;
    std::vector<host::Ref<host::GameObject>> listPcs;
    std::vector<host::Ref<host::GameObject>> listNpcs;

private:
    struct HitResult {
        bool consumed = false;
        int32_t after = kNoAfterEffect;
    };
    static constexpr int32_t kNoAfterEffect = -1;

    // A position in the parent's space, anchor point included for rectangles: the squad's coordinates.
    static glm::vec3 LocalOf(const host::Transform& t);
    static void SetLocal(host::Transform& t, glm::vec3 p);
    bool setUp() const { return rawPc.get() != nullptr; }
    void TrySetUp();
    host::GameObject& SiblingOrFail(const char* name);
    host::Transform* FindUnderRoadOrFail(const char* path);
    host::Camera* RoadCamera() const;
    void SetCanvasOverlay(bool overlay) const;

    // Road, layout and steering.
    void ScrollRoad();
    void UpdateRoad(float scroll);
    void MoveTiles(float scroll);
    float HalfRoadAt(float height) const;
    void PlaceRows(std::vector<host::Ref<host::GameObject>>& members, glm::vec3 centre, bool enemies);
    void PlaceSquad();
    void SteerRows(float delta);
    void RefreshDrawOrder();
    void PlaceSquadLabel();
    void RestartBobbing();
    void ShowSquadCount();
    host::GameObject& TakeMember(std::deque<host::Ref<host::GameObject>>& cache, const host::GameObject& original,
                                 host::Transform& parent, const std::string& name);
    void ResetRoad();

    // Gates, fights and the end.
    void checkNpcs(size_t gate);
    HitResult checkMoveTypes(size_t gate, host::RectTransform& barrier, size_t member);
    void AfterEffect(size_t gate, int32_t code, float hitScaleOfGate);
    void ChangeCount(host::RectTransform& barrier);
    bool hideNpc(size_t index);
    void addNpcs(int32_t count, host::RectTransform& gate);
    void offsetNpcs();
    void FightStepDone(host::Ref<host::GameObject> front);
    void terminateGame(bool won);
    void GatherAtEnd(float offset);
    void MoveToEnd();
    void PlayCardAnim(host::Transform& card);
    void Report(int32_t code);
    bool GateIs(size_t gate, const host::RectTransform* rect) const;

    host::Ref<host::GameObject> rawPc, rawNpc;
    host::Ref<host::Transform> target, targetRecur1, targetRecur2;
    host::Ref<host::Transform> transPcCount, transNpcCount, nodeEnd, node_card;
    host::Ref<host::Text> txtPcCount, txtNpcCount;
    host::Ref<host::GameObject> followTargetsRoot;
    std::deque<host::Ref<host::GameObject>> listCachePcs, listCacheNpcs;
    std::vector<glm::vec3> listPcRandPos;
    std::map<int32_t, host::tween::Tween> pcAnimDic;  // by the picture node's identity
    int32_t initTry = 0;
    host::script::Function m_luaCallback;
    // Set by the end report and cleared by a replay: a run reports its end once and restarts only by replay.
    bool ended_ = false;
    host::tween::Tween countTween_, fightStep_, endTurn_;
};

}  // namespace scene

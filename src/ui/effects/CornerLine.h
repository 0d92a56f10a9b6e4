#pragma once

#include "host/core/Math.h"
#include "host/script/Function.h"
#include "host/widgets/BaseMeshEffect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace host {
class Camera;
struct UIVertex;
}  // namespace host

namespace ui {

// Replaces a graphic's mesh by thick line segments added end by end; each end is cut level, upright or mitred
// against a neighbouring line, and every vertex carries the centre line's equation, the half-width and the
// object's screen offset for the line shader.
class CornerLine : public host::BaseMeshEffect {
public:
    enum E_JOIN_TYPE : int32_t { End_H = 0, End_V = 1, Join = 2 };

    struct JoinVerts {
        glm::vec3 pos{0.0f};
        float width = 0.0f;
    };

    // `AddLine` flags: clear first, or rebuild after adding.
    static constexpr int32_t kClear = 0;
    static constexpr int32_t kRebuild = 9999;

    host::Ref<host::Camera> UICam;
    host::Color LineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float LineWidth = 4.0f;
    std::vector<JoinVerts> listLinkVerts;
    glm::vec3 camPos{0.0f};

    void AddLine(glm::vec3 _point1, int32_t _joinType1, glm::vec3 _join1, glm::vec2 _corner1, glm::vec3 _point2,
                 int32_t _joinType2, glm::vec3 _join2, glm::vec2 _corner2, int32_t _addFlag);
    void Refresh();
    void AddJoinVert(glm::vec3 _point, glm::vec3 _join, glm::vec3 _corner, int32_t _jtype, float _width,
                     glm::vec3 _para);
    static glm::vec3 linePara(glm::vec3 _point1, glm::vec3 _point2);
    static glm::vec3 crossPoint(glm::vec3 _l1, glm::vec3 _l2);
    static host::UIVertex newVertex(glm::vec3 _pos, glm::vec3 camPos, glm::vec3 _linePara, float _width,
                                    const host::Color& _color);
    template <typename T>
    static void swapSeat(T& t1, T& t2) {
        T t = t1;
        t1 = t2;
        t2 = t;
    }

    void Start() override;
    void ModifyMesh(host::VertexHelper& vh) override;
    static void Describe(host::script::Class<CornerLine>& c);
};

// Moves its object along a cardinal spline through way points on an accelerating clock, and tells a script
// function when it arrives.
class CatmullPath : public host::Component {
public:
    CatmullPath();

    std::vector<host::Ref<host::Transform>> waytrans;
    float factor = 0.6f;
    float sq_factor = 0.6f;
    float cat_timescale = 1.0f;
    float cat_timer = 0.0f;
    bool cat_stay = true;
    host::script::Function stay_func;
    std::vector<glm::vec3> wayvecs;

    void AddWayPoint(glm::vec3 _point, bool _clear);
    void StartMove(host::script::Function func);
    void moveInCatmullRomPoints(float t);
    void setPosition(int32_t sidx, float t);

    void Update() override;
    static void Describe(host::script::Class<CatmullPath>& c);

private:
    // Points a run passes: the way points less the first and the last, which only shape the ends.
    static constexpr int32_t kSpan = 4;
    uint32_t stores_ = 0;
};

}  // namespace ui

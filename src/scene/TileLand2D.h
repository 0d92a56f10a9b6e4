#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/input/EventHandlers.h"
#include "host/script/Function.h"
#include "host/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace host {
class Camera;
class Renderer;
class SpriteRenderer;
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace scene {

class SortGroup;

// An isometric land of diamond tiles seen by its own orthographic camera: one finger pans, two pinch-zoom, the
// scripts move and zoom it. It shows a building selector that snaps to the grid and tells whether its footprint
// fits, answers the scripts' placement questions, keeps the locked rectangles those answers consult, and gives
// placed buildings draw orders back to front.
class TileLand2D : public host::Component,
                   public host::BeginDragHandler,
                   public host::DragHandler,
                   public host::EndDragHandler,
                   public host::PointerDownHandler,
                   public host::PointerUpHandler {
public:
    // A rectangle of tiles: first column, first row, last column, last row (both last inclusive).
    struct Vector4Int {
        int32_t x = 0, y = 0, z = 0, w = 0;
        bool Contains(int32_t i, int32_t j) const { return x <= i && i <= z && y <= j && j <= w; }
        bool operator==(const Vector4Int&) const = default;
    };
    // One building in the depth sort.
    struct SortData {
        int32_t x = 0, y = 0, z = 0, w = 0;
        int32_t o = -1;  // depth rank, -1 until ranked
        host::Ref<host::Renderer> renderer;
        host::Ref<SortGroup> group;
    };
    enum LockKind : int32_t { kLockCommon = 0, kLockUnder = 1 };  // any other kind locks for building

    TileLand2D() { UseHooks(host::kUpdate | host::kLateUpdate); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;
    void OnPointerDown(host::PointerEventData& eventData) override;
    void OnPointerUp(host::PointerEventData& eventData) override;

    void SetUIRoot(host::Transform* root, float scale);
    void SetScaleBounds(float min, float max);
    void SetContentScale(float scale);
    float GetContentScale() const;
    void MoveTo(glm::vec3 targetPos, float scale, float duration, bool recover);
    int32_t SelectorFitX() const { return selectorFit.x; }
    int32_t SelectorFitY() const { return selectorFit.y; }
    void SwitchSelectMode(bool on, glm::vec2 pos, glm::vec2 size, int32_t x, int32_t y, bool under);
    void SetLuaListener(host::script::Function onScale, host::script::Function onSelect);
    bool CheckArea(int32_t xs, int32_t ys, int32_t x, int32_t y, std::vector<bool>& fits) const;
    glm::vec2 findArea(glm::vec3 pos, int32_t w, int32_t h, int32_t bounds) const;
    bool checkTile(int32_t x, int32_t y, bool only_grid) const;

    void AddLockedArea(int32_t x, int32_t y, int32_t z, int32_t w, int32_t ltype);
    void RemoveLockedArea(int32_t x, int32_t y, int32_t ltype);
    void AddSortNode(int32_t x, int32_t y, host::Renderer* renderer);
    void AddSortRoot(int32_t x, int32_t y, SortGroup* group);
    void RemoveSortNode(int32_t x, int32_t y);
    void SortNodes();

    // The fit check over (xs, ys)-(xe, ye): true when every tile is free; `flags` tells each side.
    bool FitCheck(int32_t xs, int32_t ys, int32_t xe, int32_t ye, std::array<bool, 4>& flags) const;
    // Continuous tile coordinates (column u, row v) of an offset from the tile root.
    static glm::vec2 TileCoordinates(glm::vec2 offset);
    // The first and last tile of a footprint of `n` along one axis, centred at continuous coordinate `c`.
    static std::pair<int32_t, int32_t> FootprintSpan(float c, int32_t n);

    static void Describe(host::script::Class<TileLand2D>& c);

    host::Ref<host::Camera> cam;
    host::Ref<host::Transform> tileRoot;
    host::Ref<host::Transform> trSelector;
    host::Ref<host::Component> baseTilemap;
    glm::ivec2 baseSize{1, 1};
    bool landExtending = false;
    glm::vec3 camExtendingRevise{0.0f};
    host::Rect viewport;
    glm::vec2 landSize{1.0f, 1.0f};
    glm::vec4 camBounds{1.0f};
    bool draggable = true;
    glm::vec2 camSizeBounds{1.0f, 1.0f};
    float zoomStartDist = -1.0f;
    float zoomStartScale = 1.0f;
    float screenFit = 10.0f;
    bool selectingUnder = false;
    bool selectingOn = false;
    bool mainSelecting = false;
    glm::ivec2 selectorFit{0, 0};
    host::Rect selectorRect;
    float ui_scale = 100.0f;
    glm::ivec2 boundX{0, 0};
    std::vector<glm::ivec3> listBounds;
    std::vector<glm::ivec3> listExceptSecs;
    std::vector<Vector4Int> listLockedCommon, listLockedUnder, listLockedBuild;
    std::vector<SortData> listSortDatas;
    host::Color colorAble{0.576f, 1.0f, 0.165f, 0.5f};
    host::Color colorUnable{1.0f, 0.333f, 0.243f, 0.5f};

private:
    float unitsPerPixel() const;
    void ZoomStep(float size, glm::vec2 aboutPixels);
    void ClampCamera(glm::vec3 wanted);
    void PlaceUiRoot();
    void ClampSelector(glm::vec3 wanted);
    void SnapSelector();
    void LayOutFootprint(int32_t columns, int32_t rows);
    void Pinch();
    void ReportScale() const;
    std::vector<Vector4Int>& LockList(int32_t kind);
    void NeighbourPass();

    host::Ref<host::Transform> trSelectorAdjust, trCam, spCast1, ui_root;
    host::Ref<host::SpriteRenderer> spCast2;
    std::vector<host::Ref<host::Transform>> listAbleSps, listUableSps;
    std::map<int32_t, std::pair<int32_t, int32_t>> dictBoundsX;
    std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> dictExSecsX;
    host::script::Function luaOnScaleChanged, luaOnSelectChanged;
    host::tween::Tween camTween_, scaleTween_;
    bool recoverPending_ = false;  // a tweened move will switch the component back on at its end
};

}  // namespace scene

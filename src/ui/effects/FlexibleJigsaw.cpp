/*
 * Cuts a rectangle into a grid of interlocking jigsaw cells and lights up chosen ones. Init lays
 * out cells and border connectors, cloning the objects numbered 0 where more are needed, and fills
 * one listSelectors entry per cell in row order. SetMask then switches a cell by its index, and
 * flush settles the edges between neighbours, reading the column count and parity that Init
 * stored. Cells alternate like a chessboard: even ones hold their tabs left and right, odd ones up
 * and down. JigsawSelector fades a single piece and writes its place in the grid into the
 * vertices.
 */
#include "ui/effects/FlexibleJigsaw.h"

#include "framework/CommonUtils.h"
#include "host/core/Clamp.h"
#include "host/core/Error.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/VertexHelper.h"
#include "ui/effects/StencilCodes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace ui {

namespace {

constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kTabInset = 49.0f;
constexpr float kUpDownTabInset = 50.0f;
constexpr float kTurned = 180.0f;
constexpr std::string_view kStencilShaders = "UI/stencil_";
constexpr int32_t kConnectorTemplates = 2;
// The order matters: layConnector pairs these names by index with offsets that Init records in
// child order, so the children of the templates must stand in this same order.
constexpr std::array<const char*, 4> kConnectorParts{"img_lineb1", "img_line1", "img_lineb2", "img_line2"};

std::vector<host::UIVertex>& Scratch() {
    static std::vector<host::UIVertex> list;
    return list;
}

host::RectTransform* RectOf(host::Transform* t) {
    return dynamic_cast<host::RectTransform*>(t);
}

// A missing child passes through the cast as null, so callers need a single check.
host::RectTransform* Part(host::Transform& cell, const char* name) {
    return RectOf(cell.Find(name));
}

void SetHeight(host::RectTransform& r, float height) {
    r.SetSizeWithCurrentAnchors(host::RectTransform::Axis::Vertical, height);
}

// Switches a piece on or off and places and turns it.
void PlacePiece(host::RectTransform* piece, glm::vec2 at, float degrees, bool on) {
    if (!piece) {
        return;
    }
    piece->setAnchoredPosition(at);
    piece->setLocalEulerAngles({0.0f, 0.0f, degrees});
    piece->gameObject().SetActive(on);
}

}  // namespace

JigsawSelector::JigsawSelector() {
    UseHooks(host::kUpdate);
}

void JigsawSelector::setGraphicAlpha(float alpha) {
    if (host::Graphic* g = graphic()) {
        host::Color c = g->color();
        c.a = alpha;
        g->setColor(c);
    }
}

void JigsawSelector::SetDirty() {
    RefreshGraphic();
}

// The sign of the duration picks the mode. A positive one fades from the graphic's present alpha
// to _alpha, zero sets _alpha at once, and a negative one sets full alpha whatever _alpha says.
void JigsawSelector::SetAlpha(float _alpha, float _duration) {
    SetDirty();
    if (_duration >= kEpsilon) {
        host::Graphic* g = graphic();
        alphaS = g ? g->color().a : 1.0f;
        alphaT = _alpha;
        fTimer = 0.0f;
        fDuration = _duration;
        stable = false;
        return;
    }
    // An immediate alpha also ends a fade that was running.
    fTimer = 0.0f;
    stable = true;
    setGraphicAlpha(_duration < -kEpsilon ? 1.0f : _alpha);
}

// Marks whether the piece may be shown at all; showing it is left to JSSels::SetAlpha and flush.
// Returns the piece so that the call can be stored directly.
JigsawSelector* JigsawSelector::Enagage(bool _engage) {
    engaged = _engage;
    return this;
}

void JigsawSelector::Update() {
    if (stable) {
        return;
    }
    fTimer += host::Time::deltaTime();
    // The clamp makes the last step land exactly on alphaT even after a long frame. From 0.2 to 1
    // over 0.5 seconds, 0.25 seconds in gives 0.2 + 0.8 * 0.5 = 0.6.
    setGraphicAlpha(alphaS + (alphaT - alphaS) * host::Clamp(fTimer / fDuration, 0.0f, 1.0f));
    if (fTimer >= fDuration) {
        stable = true;
    }
}

void JigsawSelector::ModifyMesh(host::VertexHelper& vh) {
    host::RectTransform* own = RectOf(&transform());
    host::RectTransform* parent = own ? own->parentRect() : nullptr;
    if (!own || !parent) {
        return;
    }
    const glm::vec2 at = own->anchoredPosition();
    const glm::vec2 cell = parent->anchoredPosition();
    const glm::vec3 scale = own->localScale();
    // The cell hangs from its top edge while its pieces count y upwards from its bottom, hence the
    // height taken off. A cell at (200, -100) with height 100 and a piece at (100, 25) give (300,
    // -175).
    const glm::vec4 place{cell.x + at.x, cell.y - parent->rect().height + at.y, own->rect().width * scale.x,
                          own->rect().height * scale.y};
    const float turn = own->localEulerAngles().z / kDegreesPerRadian;
    std::vector<host::UIVertex>& list = Scratch();
    vh.GetUIVertexStream(list);
    for (host::UIVertex& v : list) {
        v.uv2 = place;
        v.uv3 = glm::vec4(turn);
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(list);
}

void JigsawSelector::Describe(host::script::Class<JigsawSelector>& c) {
    c.Extends<host::BaseMeshEffect>();
    c.Saved("fDuration", &JigsawSelector::fDuration);
    c.Saved("alphaS", &JigsawSelector::alphaS);
    c.Saved("alphaT", &JigsawSelector::alphaT);
}

void FlexibleJigsaw::JSSels::SetAlpha(float _alpha, bool _active, float _duration) {
    duration = _duration;
    active = _active;
    for (const host::Ref<JigsawSelector>& piece : subSels) {
        if (!piece) {
            continue;
        }
        // The piece is shown when its cell is active and it has a neighbour to reach into; hidden
        // pieces keep their old alpha.
        const bool show = active && piece->engaged;
        piece->gameObject().SetActive(show);
        if (show) {
            piece->SetAlpha(_alpha, _duration);
        }
    }
}

// A grid of 3 by 2 has scale 1. With 6 by 2 the columns decide: min(0.5, 1) = 0.5.
float FlexibleJigsaw::PieceScale(int32_t column, int32_t row) {
    return std::min(3.0f / static_cast<float>(column), 2.0f / static_cast<float>(row));
}

// Keeps one copy per shader name. The first material seen with a shader supplies the copy's other
// properties, and later graphics with that shader share it. The copy draws where the stencil
// equals 1 and leaves the stencil unchanged.
std::shared_ptr<host::Material> FlexibleJigsaw::getMaterial(const std::string& shaderName,
                                                            const std::shared_ptr<host::Material>& oriMaterial) {
    if (const auto it = dict_replaceMat.find(shaderName); it != dict_replaceMat.end()) {
        return it->second;
    }
    if (!oriMaterial) {
        host::Fail("there is no material to make the stencil copy of \"{}\" from", shaderName);
    }
    using namespace stencil;
    auto copy = std::make_shared<host::Material>(*oriMaterial);
    copy->SetFloat(kStencil, 1.0f);
    copy->SetFloat(kStencilComp, kEqual);
    copy->SetFloat(kStencilOp, kKeep);
    copy->SetFloat(kStencilWriteMask, 255.0f);
    copy->SetFloat(kStencilReadMask, 255.0f);
    dict_replaceMat[shaderName] = copy;
    return copy;
}

void FlexibleJigsaw::Start() {
    for (host::Graphic* graphic : gameObject().GetComponentsInChildren<host::Graphic>(true)) {
        std::shared_ptr<host::Material> material = graphic->material();
        const std::string& name = material->shader()->name();
        // Materials already on a stencil shader keep their settings and just have the shader
        // looked up again by name; the others are exchanged for the shared copy.
        if (name.starts_with(kStencilShaders)) {
            material->setShader(host::Shader::Find(name));
        } else {
            graphic->setMaterial(getMaterial(name, material));
        }
    }
}

// Returns the rectangle of cell k, reusing an existing one or cloning cell 0. Null means that
// there is no cell to clone or that the object has no rectangle.
host::RectTransform* FlexibleJigsaw::layCell(host::Transform& cells, int32_t k, glm::vec2 at, glm::vec2 size) {
    const std::string name = fmt::format("node_sel{}", k);
    host::Transform* cell = cells.Find(name);
    if (!cell) {
        host::Transform* original = cells.Find("node_sel0");
        if (!original) {
            return nullptr;
        }
        host::GameObject* copy = host::World::Instance().Instantiate(original->gameObject(), &cells);
        copy->transform().setLocalPosition(glm::vec3(0.0f));
        copy->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Keeps the child order equal to the cell number.
        copy->transform().SetSiblingIndex(k);
        copy->setName(name);
        cell = &copy->transform();
    }
    host::RectTransform* rect = RectOf(cell);
    if (rect) {
        rect->setAnchoredPosition(at);
        rect->setSizeDelta(size);
    }
    return rect;
}

void FlexibleJigsaw::layConnector(host::Transform& mask, const char* prefix, int32_t k,
                                  const std::vector<glm::vec2>& anchored, bool vertical, glm::vec2 cellSize,
                                  float scale, glm::vec2 at, bool turned) {
    // k is the number of the cell before the border, so the numbers can have gaps: three columns
    // and two rows use linev0, linev1, linev3 and linev4.
    const std::string name = fmt::format("{}{}", prefix, k);
    host::Transform* line = mask.Find(name);
    if (!line) {
        host::Transform* original = mask.Find(fmt::format("{}0", prefix));
        if (!original) {
            return;
        }
        host::GameObject* copy = host::World::Instance().Instantiate(original->gameObject(), &mask);
        copy->transform().setLocalPosition(glm::vec3(0.0f));
        copy->setName(name);
        line = &copy->transform();
    }
    // Init hides connectors before laying them out, so those in use must be switched on again
    // here.
    line->gameObject().SetActive(true);
    if (vertical) {
        if (host::RectTransform* line1 = Part(*line, "img_line1")) {
            // Each half of a vertical border spans half the cell. The size read back here serves
            // the other three parts, with img_lineb1 one unit taller and img_lineb2 two units
            // shorter.
            SetHeight(*line1, cellSize.y / 2.0f);
            const glm::vec2 size = line1->sizeDelta();
            if (host::RectTransform* line2 = Part(*line, "img_line2")) {
                line2->setSizeDelta(size);
            }
            if (host::RectTransform* b1 = Part(*line, "img_lineb1")) {
                b1->setSizeDelta(size + glm::vec2(0.0f, 1.0f));
            }
            if (host::RectTransform* b2 = Part(*line, "img_lineb2")) {
                b2->setSizeDelta(size - glm::vec2(0.0f, 2.0f));
            }
        }
    }
    for (size_t i = 0; i < kConnectorParts.size(); ++i) {
        host::RectTransform* part = Part(*line, kConnectorParts[i]);
        if (!part) {
            continue;
        }
        if (!vertical) {
            SetHeight(*part, cellSize.x / 2.0f);
        }
        const glm::vec3 s = part->localScale();
        // Dividing by |s.x| removes the scale of an earlier Init but keeps the sign, so mirrored
        // halves stay mirrored: (-0.5, 0.5, 0.5) at scale 0.75 becomes (-0.75, 0.75, 0.75). The x
        // scale must not be zero.
        part->setLocalScale(s / std::abs(s.x) * scale);
        // Undoes the scale along the border, so the parts still reach across the cell: a half of
        // 100 at scale 0.5 gets height 200 and is drawn 100 long.
        SetHeight(*part, part->rect().height / scale);
        if (i < anchored.size()) {
            part->setAnchoredPosition(anchored[i] * scale);
        }
    }
    if (host::RectTransform* rect = RectOf(line)) {
        rect->setAnchoredPosition(at);
        rect->setLocalEulerAngles({0.0f, 0.0f, turned ? kTurned : 0.0f});
    }
}

void FlexibleJigsaw::Init(int32_t _column, int32_t _row) {
    // The grid is laid out in its own rectangle; without one there is nothing to cut.
    const host::RectTransform* area = RectOf(&transform());
    if (_column < 1 || _row < 1 || !area) {
        return;
    }
    host::Transform* cells = transform().Find("node_sels");
    host::Transform* mask = transform().Find("img_mask");
    const host::Rect own = area->rect();
    const float cw = own.width / static_cast<float>(_column);
    const float ch = own.height / static_cast<float>(_row);
    const float s = PieceScale(_column, _row);
    const auto count = static_cast<size_t>(_column) * static_cast<size_t>(_row);
    // Entries for cells that remain are kept and updated below; a larger grid appends to them.
    if (listSelectors.size() > count) {
        listSelectors.resize(count);
    }
    if (cells) {
        CommonUtils::ActiveChildren(cells, 0, static_cast<int32_t>(count));
    }
    if (mask) {
        // Connector numbers depend on the column count, so leftovers of an earlier grid are hidden
        // before layConnector shows the ones needed now.
        CommonUtils::HideChildren(mask, kConnectorTemplates, -1);
        // The templates are borders of their own: off unless the grid has a second column or row.
        if (host::Transform* v0 = mask->Find("linev0")) {
            v0->gameObject().SetActive(_column > 1);
        }
        if (host::Transform* h0 = mask->Find("lineh0")) {
            h0->gameObject().SetActive(_row > 1);
        }
    }
    m_column = _column;
    m_row = _row;
    // Records the template's offsets once, before the loop below. linev0 and lineh0 are laid out
    // as connectors too, so reading them after that would take scaled offsets and multiply the
    // scale at the next Init.
    auto record = [](std::vector<glm::vec2>& into, host::Transform* connector) {
        if (!into.empty() || !connector) {
            return;
        }
        for (host::Transform* child : connector->children()) {
            into.push_back(RectOf(child) ? RectOf(child)->anchoredPosition() : glm::vec2(0.0f));
        }
    };
    if (mask) {
        record(listAnchoredV, mask->Find("linev0"));
        record(listAnchoredH, mask->Find("lineh0"));
    }
    const float b49 = s * kTabInset;
    const float b50 = s * kUpDownTabInset;
    for (int32_t r = 0; r < _row; ++r) {
        for (int32_t c = 0; c < _column; ++c) {
            const int32_t k = c + _column * r;
            // Marks the odd cells of the chessboard; direct neighbours always differ, so a tab
            // meets a recover piece across each shared border.
            const bool p = (c + r) % 2 == 1;
            host::RectTransform* cell =
                cells ? layCell(*cells, k, {cw * static_cast<float>(c), -ch * static_cast<float>(r)}, {cw, ch})
                      : nullptr;
            const float fc = static_cast<float>(c);
            const float fr = static_cast<float>(r);
            // A cell lays the border on its right and the one below it, so each inner border is
            // laid once. With cells of 100 by 100, cell 0 puts its right border at (100, -50), and
            // cell 1, being odd, at (201, -50) and turned half round.
            if (mask && c < _column - 1) {
                layConnector(*mask, "linev", k, listAnchoredV, true, {cw, ch}, s,
                             {cw * (fc + 1.0f) + (p ? 1.0f : 0.0f), -(fr + 0.5f) * ch}, p);
            }
            if (mask && r < _row - 1) {
                layConnector(*mask, "lineh", k, listAnchoredH, false, {cw, ch}, s,
                             {cw * (fc + 0.5f), -(fr + 1.0f) * ch - (p ? 0.0f : 0.5f)}, !p);
            }
            if (!cell) {
                continue;
            }
            if (host::RectTransform* base = Part(*cell, "img_base")) {
                base->setSizeDelta({cw, ch});
            }
            host::RectTransform* sel1 = Part(*cell, "img_sel1");
            host::RectTransform* sel2 = Part(*cell, "img_sel2");
            host::RectTransform* rec1 = Part(*cell, "img_recover1");
            host::RectTransform* rec2 = Part(*cell, "img_recover2");
            const bool left = c > 0, right = c<_column - 1, up = r> 0, down = r < _row - 1;
            if (!p) {
                // Positions count from the cell's bottom left corner, so y = ch faces the row
                // above. With s = 1 and ch = 200, the left tab sits at (49 + 200) / 2 = 124.5 and
                // the right one at (200 - 49) / 2 = 75.5. Pieces on the outer edge of the grid are
                // switched off.
                PlacePiece(sel1, {0.0f, (b49 + ch) / 2.0f}, 180.0f, left);
                PlacePiece(sel2, {cw, (ch - b49) / 2.0f}, 0.0f, right);
                PlacePiece(rec1, {(cw - b49) / 2.0f, ch}, -90.0f, up);
                PlacePiece(rec2, {(b49 + cw) / 2.0f, 0.0f}, 90.0f, down);
            } else {
                PlacePiece(sel1, {(b50 + cw) / 2.0f, ch}, 90.0f, up);
                PlacePiece(sel2, {(cw - b50) / 2.0f, 0.0f}, -90.0f, down);
                PlacePiece(rec1, {0.0f, (ch - b49) / 2.0f}, 0.0f, left);
                PlacePiece(rec2, {cw, (b49 + ch) / 2.0f}, 180.0f, right);
            }
            for (host::RectTransform* piece : {sel1, sel2, rec1, rec2}) {
                if (piece) {
                    piece->setLocalScale(glm::vec3(s));
                }
            }
            // Cells come in rising k, so an appended entry lands at index k, provided that the
            // cells before it were laid out.
            if (listSelectors.size() <= static_cast<size_t>(k)) {
                JSSels fresh;
                host::Transform* base = cell->Find("img_base");
                JigsawSelector* body = base ? base->gameObject().GetComponent<JigsawSelector>() : nullptr;
                // The order in subSels is fixed: the body at 0, the tabs at 1 and 2. A missing
                // piece is stored as null to hold its index, which flush relies on.
                fresh.subSels.emplace_back(body ? body->Enagage(true) : nullptr);
                fresh.listRecovers = {rec1 ? host::Ref<host::GameObject>(rec1->gameObject()) : nullptr,
                                      rec2 ? host::Ref<host::GameObject>(rec2->gameObject()) : nullptr};
                listSelectors.push_back(std::move(fresh));
            }
            JSSels& sels = listSelectors[static_cast<size_t>(k)];
            auto* tab1 = sel1 ? sel1->gameObject().GetComponent<JigsawSelector>() : nullptr;
            auto* tab2 = sel2 ? sel2->gameObject().GetComponent<JigsawSelector>() : nullptr;
            if (sels.subSels.size() < 3) {
                // PlacePiece has just set the active state from the presence of a neighbour, so
                // activeSelf tells here whether the tab is usable. Reading it later would not do,
                // since SetAlpha and flush change it.
                sels.subSels.emplace_back(tab1 ? tab1->Enagage(sel1->gameObject().activeSelf()) : nullptr);
                sels.subSels.emplace_back(tab2 ? tab2->Enagage(sel2->gameObject().activeSelf()) : nullptr);
            } else {
                // On a repeated Init the references stay, but the cell may have moved to or from
                // an edge, so the flags are taken anew.
                if (tab1) {
                    tab1->Enagage(sel1->gameObject().activeSelf());
                }
                if (tab2) {
                    tab2->Enagage(sel2->gameObject().activeSelf());
                }
            }
            sels.stype = p ? 1 : 0;
            sels.duration = 0.0f;
            sels.active = false;
        }
    }
}

void FlexibleJigsaw::SetMask(int32_t _idx, bool _active, float _duration, bool _flush) {
    // An index outside the grid is ignored, and then no flush happens either. Callers changing
    // several cells can pass _flush on the last call alone.
    if (_idx < 0 || static_cast<size_t>(_idx) >= listSelectors.size()) {
        return;
    }
    listSelectors[static_cast<size_t>(_idx)].SetAlpha(1.0f, _active, _duration);
    if (_flush) {
        flush();
    }
}

void FlexibleJigsaw::flush() {
    // Does not check the column: with three columns, row 0 and column 3 would read cell 3, the
    // start of row 1. The has... flags below must therefore be tested first.
    auto activeAt = [&](int32_t r, int32_t c) {
        const auto k = static_cast<size_t>(r * m_column + c);
        return k < listSelectors.size() && listSelectors[k].active;
    };
    auto show = [](const host::Ref<host::GameObject>& o, bool on) {
        if (o) {
            o->SetActive(on);
        }
    };
    for (size_t i = 0; i < listSelectors.size(); ++i) {
        JSSels& sels = listSelectors[i];
        // Cannot divide by zero, because entries exist only after an Init with at least one
        // column. With three columns, i = 4 is row 1, column 1; being even, it compares its tabs
        // with cells 3 and 5 and its recover pieces with cells 1 and 7.
        const auto r = static_cast<int32_t>(i) / m_column;
        const int32_t c = static_cast<int32_t>(i) - r * m_column;
        // Parity 1 owns the tabs up and down and recovers left and right; parity 0 the other way round.
        const bool across = sels.stype == 1;
        const bool hasFirst = across ? r > 0 : c > 0;
        const bool hasSecond = across ? r < m_row - 1 : c < m_column - 1;
        const bool firstActive = across ? hasFirst && activeAt(r - 1, c) : hasFirst && activeAt(r, c - 1);
        const bool secondActive = across ? hasSecond && activeAt(r + 1, c) : hasSecond && activeAt(r, c + 1);
        // Between two active cells the tab is dropped. Tabs of an inactive cell are left as
        // JSSels::SetAlpha hid them.
        if (sels.active) {
            if (hasFirst && sels.subSels.size() > 1 && sels.subSels[1]) {
                sels.subSels[1]->gameObject().SetActive(sels.subSels[1]->engaged && !firstActive);
            }
            if (hasSecond && sels.subSels.size() > 2 && sels.subSels[2]) {
                sels.subSels[2]->gameObject().SetActive(sels.subSels[2]->engaged && !secondActive);
            }
        }
        // Recover pieces are updated for inactive cells too: each one shows while the neighbour on
        // its side is inactive and disappears once that neighbour is active.
        const bool hasLeftish = across ? c > 0 : r > 0;
        const bool hasRightish = across ? c < m_column - 1 : r < m_row - 1;
        const bool leftishActive = across ? hasLeftish && activeAt(r, c - 1) : hasLeftish && activeAt(r - 1, c);
        const bool rightishActive = across ? hasRightish && activeAt(r, c + 1) : hasRightish && activeAt(r + 1, c);
        if (hasLeftish && !sels.listRecovers.empty()) {
            show(sels.listRecovers[0], !leftishActive);
        }
        if (hasRightish && sels.listRecovers.size() > 1) {
            show(sels.listRecovers[1], !rightishActive);
        }
    }
}

void FlexibleJigsaw::Describe(host::script::Class<FlexibleJigsaw>& c) {
    c.Extends<host::Component>();
    c.Method("Init", &FlexibleJigsaw::Init);
    c.Method("SetMask", &FlexibleJigsaw::SetMask);
    c.Method("getMaterial", &FlexibleJigsaw::getMaterial);
}

}  // namespace ui

/*
 * Shows a long list of rows with a few reused copies of templates. AddRecurElt registers a
 * template's size and clones its copies; AddRow then sums up each row's start and end, and the
 * last row sizes the content. UpdateItemPos finds the rows under the viewport and gives free
 * copies of the right key to those without one. A copy's listparam is the row it serves, -1 for
 * none. Templates must be registered before rows name them. Scroll targets, the stop alignment and
 * the reach monitor work on the recorded row positions.
 */
#include "ui/lists/RecurWrapScroll.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/RectTransform.h"
#include "ui/lists/RecurWrapScrollItem.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr float kAlignDuration = 0.5f;
constexpr float kNoSnapThreshold = 9999.0f;  // a glide threshold this high also switches the snap off

// Multiplying by this keeps the scroll axis and zeroes the other.
host::Vector2 Along(bool vertical) {
    return vertical ? host::Vector2(0.0f, 1.0f) : host::Vector2(1.0f, 0.0f);
}

}  // namespace

// The pointer goes into a vector, so it must not be kept while another pool is added.
RecurWrapScroll::Pool* RecurWrapScroll::FindPool(const std::string& key) {
    auto it = std::find_if(dict_recurElts.begin(), dict_recurElts.end(), [&](const Pool& p) { return p.key == key; });
    return it == dict_recurElts.end() ? nullptr : &*it;
}

host::Vector2 RecurWrapScroll::SizeOf(const std::string& key) const {
    auto it = dict_eltSize.find(key);
    if (it == dict_eltSize.end()) {
        host::Fail("RecurWrapScroll: no template is registered under '{}'", key);
    }
    return it->second;
}

// A reversed list begins at the bottom or right, so its margins change places.
host::Vector2 RecurWrapScroll::LeadingMargins() const {
    return reverse ? host::Vector2(fRightOffset, fBottomOffset) : host::Vector2(fLeftOffset, fTopOffset);
}

host::Vector2 RecurWrapScroll::TrailingMargins() const {
    return reverse ? host::Vector2(fLeftOffset, fTopOffset) : host::Vector2(fRightOffset, fBottomOffset);
}

void RecurWrapScroll::AddRecurElt(host::GameObject& objElt, const std::string& objKey, bool fitView,
                                  int32_t cacheCount) {
    // A known key keeps its first size and is only topped up: with 3 copies and a cacheCount of 5,
    // numbers 4 and 5 are made. A fitted request for it changes nothing.
    if (Pool* pool = FindPool(objKey)) {
        if (!fitView) {
            while (static_cast<int32_t>(pool->copies.size()) < cacheCount) {
                const auto number = static_cast<int32_t>(pool->copies.size()) + 1;
                pool->copies.emplace_back(newItem(objElt, objKey, false, number));
            }
        }
        return;
    }
    auto* rect = dynamic_cast<host::RectTransform*>(&objElt.transform());
    if (!rect) {
        host::Fail("RecurWrapScroll: the template '{}' has no rect", objElt.name());
    }
    const float scale = vertical ? rect->localScale().y : rect->localScale().x;
    dict_eltSize[objKey] = rect->sizeDelta() * scale;
    // The pool has to exist before fitInView, which looks it up without a check.
    dict_recurElts.push_back({objKey, {}});
    if (fitView) {
        fitInView(objElt, objKey);
        return;
    }
    for (int32_t number = 1; number <= cacheCount; ++number) {
        dict_recurElts.back().copies.emplace_back(newItem(objElt, objKey, false, number));
    }
}

RecurWrapScrollItem* RecurWrapScroll::newItem(host::GameObject& objElt, const std::string& objKey, bool fitView,
                                              int32_t idx) {
    host::GameObject* copy = host::World::Instance().Instantiate(objElt, content.get(), false);
    auto* item = copy->GetComponent<RecurWrapScrollItem>();
    if (!item) {
        host::Fail("RecurWrapScroll: the template '{}' carries no RecurWrapScrollItem", objElt.name());
    }
    // The copy starts hidden and without a row, so UpdateItemPos counts it as free. It joins the
    // list of all copies here; the caller adds it to its pool.
    item->listparam = -1;
    item->listparam_str = objKey;
    item->fitView = fitView;
    copy->setName(objElt.name() + "_" + std::to_string(idx));
    copy->SetActive(false);
    list_recurElts.emplace_back(item);
    return item;
}

bool RecurWrapScroll::fitInView(host::GameObject& objElt, const std::string& objKey) {
    if (viewport) {
        viewportSize = {viewport->rect().width, viewport->rect().height};
    }
    const float step = AxisOf(SizeOf(objKey)) + fSpacing;
    const float quotient = AxisOf(viewportSize) / step;
    // A step of zero makes the quotient infinite or not a number, and converting that to an
    // integer would be undefined.
    if (!std::isfinite(quotient) || quotient < 0.0f) {
        return false;
    }
    // Two more than fit, for rows cut off at the edges: a viewport of 1000 and rows of 180 with
    // spacing 20 give 5 + 2 = 7. Copies are added, never taken away.
    const auto wanted = static_cast<int32_t>(quotient) + 2;
    bool made = false;
    auto& copies = FindPool(objKey)->copies;
    while (static_cast<int32_t>(copies.size()) < wanted) {
        const auto number = static_cast<int32_t>(copies.size()) + 1;
        // Copies sized to the viewport say so, so that a later refit finds their pool.
        copies.emplace_back(newItem(objElt, objKey, true, number));
        made = true;
    }
    return made;
}

// The room one row adds to the list: its size, one spacing, and the margin at whichever end it
// forms. An unknown key adds nothing here, where SizeOf fails.
host::Vector2 RecurWrapScroll::calcEltSize(const std::string& objKey, host::Vector2 customSize, bool start, bool finish,
                                           bool custom) const {
    auto it = dict_eltSize.find(objKey);
    if (it == dict_eltSize.end()) {
        return host::Vector2(0.0f);
    }
    host::Vector2 d = (custom ? customSize : it->second) + fSpacing;
    if (start) {
        d += LeadingMargins();
    }
    if (finish) {
        d += TrailingMargins();
    }
    return d;
}

// Rows come in order, the first with start and the last with finish; a single row needs both. A
// start drops the earlier rows and frees the copies.
void RecurWrapScroll::AddRow(const std::string& objKey, const host::Vector2* eltSize, bool start, bool finish) {
    if (start) {
        for (const auto& copy : list_recurElts) {
            if (copy) {
                copy->listparam = -1;
                copy->gameObject().SetActive(false);
            }
        }
        contentSize = host::Vector2(0.0f);
        list_settings.clear();
    }
    contentSize += calcEltSize(objKey, eltSize ? *eltSize : host::Vector2(0.0f), start, finish, eltSize != nullptr);
    const host::Vector2 registered = SizeOf(objKey);  // an unknown key fails here, after the rows were cleared
    const host::Vector2 size = eltSize ? *eltSize : registered;
    const float sign = reverse ? -1.0f : 1.0f;
    const host::Vector2 trailing = finish ? TrailingMargins() : host::Vector2(0.0f);
    // With leading margin 10, spacing 5, trailing margin 20 and two rows of 100, the first runs
    // from 15 to 115 and the second starts at 120 and ends at 240, its trailing margin included.
    // In a reversed list the starts are negative while the ends stay positive.
    list_settings.push_back({objKey, sign * (contentSize - size - trailing), contentSize});
    if (finish) {
        ResizeContent(true, true);
    }
}

void RecurWrapScroll::AddListElt(const std::string& objKey, bool start, bool finish) {
    AddRow(objKey, nullptr, start, finish);
}

void RecurWrapScroll::AddListEltCustom(const std::string& objKey, host::Vector2 eltSize, bool start, bool finish) {
    AddRow(objKey, &eltSize, start, finish);
}

void RecurWrapScroll::ResizeContent(bool force, bool extend) {
    if (!content) {
        return;
    }
    content->setSizeDelta(contentSize * Along(vertical));
    if (viewport) {
        viewportSize = {viewport->rect().width, viewport->rect().height};
    }
    normalizedArea = host::Vector2(content->rect().width, content->rect().height) - viewportSize;
    needScroll = AxisOf(host::Vector2(content->rect().width, content->rect().height)) > AxisOf(viewportSize);
    if (!needScroll) {
        decelerating = false;
        m_bscrollTargeting = false;
    }
    // A list described again shorter than its old offset starts from a place that shows rows.
    ClampToArea();
    // Resetting the range makes it count as changed, so the range function is called even for the
    // same rows.
    if (force) {
        m_minIndex = m_maxIndex = -1;
    }
    if (force || extend) {
        UpdateItemPos(false, true, false);
    }
    OnContentSizeChanged();
}

// Adds copies after the viewport has grown, cloning the second copy of a fitted pool. The rows are
// served again only if force is set or copies were made.
void RecurWrapScroll::ResetNormalArea(bool force) {
    bool extend = false;
    for (size_t i = 0; i < dict_recurElts.size() && !extend; ++i) {
        const auto& copies = dict_recurElts[i].copies;
        // A pool of fewer than two copies was never sized to the viewport.
        if (copies.size() >= 2 && copies[1] && copies[1]->fitView) {
            RecurWrapScrollItem& second = *copies[1];
            extend = fitInView(second.gameObject(), std::string(second.listparam_str));
        }
    }
    ResizeContent(force, extend);
}

// How far the viewport's near edge lies from the list's start. A reversed vertical list starts at
// the bottom: content 3000, viewport 1000 and y 1800 give 200.
float RecurWrapScroll::ScrollOffset() const {
    const host::Vector2 anchored = content->anchoredPosition();
    if (!vertical) {
        return -anchored.x;
    }
    return reverse ? content->rect().height - viewportSize.y - anchored.y : anchored.y;
}

void RecurWrapScroll::PlaceRow(RecurWrapScrollItem& copy, int32_t row) const {
    const host::Vector2 start = list_settings[static_cast<size_t>(row)].SPos;
    auto* rect = dynamic_cast<host::RectTransform*>(&copy.transform());
    if (rect) {
        // Down is negative y; a reversed row has a negative start and so gets a positive y.
        rect->setAnchoredPosition(vertical ? host::Vector2(0.0f, -start.y) : host::Vector2(start.x, 0.0f));
    }
}

void RecurWrapScroll::UpdateItemPos(bool /*init*/, bool forceUpdate, bool onlyPos) {
    if (!forceUpdate || !content) {
        return;
    }
    const auto n = static_cast<int32_t>(list_settings.size());
    int32_t min = 0;
    // Stays -1 for an empty list, so the loop over the rows does not run.
    int32_t max = n - 1;
    if (n >= 2) {
        // The rows' ends never decrease, so both edges are found by bisection: the near edge lies in the first
        // row ending at or after it, the far edge in the first row ending after it. An edge past the last row
        // lies in the last row.
        const int a = axis();
        const float nearEdge = ScrollOffset();
        const float farEdge = nearEdge + AxisOf(viewportSize);
        const auto endBefore = [a](const EltSetting& row, float edge) { return row.EPos[a] < edge; };
        const auto edgeBefore = [a](float edge, const EltSetting& row) { return edge < row.EPos[a]; };
        const auto first = std::lower_bound(list_settings.begin(), list_settings.end(), nearEdge, endBefore);
        const auto last = std::upper_bound(list_settings.begin(), list_settings.end(), farEdge, edgeBefore);
        // With rows of 100, a viewport of 300 and an offset of 150, the edges 150 and 450 give
        // rows 1 to 4.
        min = std::min(static_cast<int32_t>(first - list_settings.begin()), n - 1);
        max = std::min(static_cast<int32_t>(last - list_settings.begin()), n - 1);
    }
    // The range is stored before the call, and the function gets the far row first.
    if (max != m_maxIndex || min != m_minIndex) {
        m_maxIndex = max;
        m_minIndex = min;
        if (maxIndexChangeFunc) {
            host::Guarded("RecurWrapScroll range", [&] { maxIndexChangeFunc.Call(max, min); });
        }
    }
    const auto inRange = [&](const host::Ref<RecurWrapScrollItem>& copy) {
        return copy->listparam >= min && copy->listparam <= max;
    };
    // Rows that already have a copy are left alone, so a small scroll updates just the rows that
    // come in. If no copy of the key is free, the row stays without one.
    for (int32_t row = min; row <= max; ++row) {
        const bool served = std::any_of(list_recurElts.begin(), list_recurElts.end(),
                                        [row](const auto& copy) { return copy && copy->listparam == row; });
        if (served) {
            continue;
        }
        const std::string& key = list_settings[static_cast<size_t>(row)].EKey;
        auto free = std::find_if(list_recurElts.begin(), list_recurElts.end(), [&](const auto& copy) {
            return copy && copy->listparam_str == key && !inRange(copy);
        });
        if (free != list_recurElts.end()) {
            PlaceRow(**free, row);
            (*free)->UpdateInList(row);
        }
    }
    // Needed when row positions changed but the copies kept their rows.
    if (onlyPos) {
        for (const auto& copy : list_recurElts) {
            if (copy && inRange(copy)) {
                PlaceRow(*copy, copy->listparam);
            }
        }
    }
}

// Turns a distance from the top or left into a share of the travel; vertically 1 is the top. With
// 2000 to travel, 500 gives y 0.75.
host::Vector2 RecurWrapScroll::PositionAt(host::Vector2 p) const {
    const float area = AxisOf(normalizedArea);
    // With nothing to scroll every row is at the start.
    const float share = area > 0.0f ? std::clamp(AxisOf(p) / area, 0.0f, 1.0f) : 0.0f;
    return vertical ? host::Vector2(0.0f, 1.0f - share) : host::Vector2(share, 0.0f);
}

void RecurWrapScroll::ScrollToIndex(float fIndex, float duration, bool /*forceUpdate*/) {
    if (fIndex < 0.0f || fIndex >= static_cast<float>(ScrollCount())) {
        return;
    }
    // The whole part is the row and the fraction a place within it: 2.5 aims at the middle of the
    // third row.
    const auto k = static_cast<size_t>(std::floor(fIndex));
    const float f = fIndex - static_cast<float>(k);
    const host::Vector2 s = SizeOf(list_settings[k].EKey);
    // Reversed starts are negative and count from the far end, so adding the travel turns them
    // into a distance from the top or left: -300 with 2000 to travel gives 1700.
    const host::Vector2 p = reverse ? list_settings[k].SPos + normalizedArea - f * s : list_settings[k].SPos + f * s;
    const host::Vector2 target = PositionAt(p);
    m_scrollTarget = target;
    ScrollToPosition(target, duration, true);
}

void RecurWrapScroll::onScrollStopped() {
    if (fAlignAfterStop <= 0.0f || !needScroll || !content) {
        return;
    }
    const host::Vector2 anchored = content->anchoredPosition();
    const float line = vertical ? anchored.y + fAlignAfterStop : fAlignAfterStop - anchored.x;
    const int a = axis();
    // The end is left out, so a line on a border belongs to one row at most. A line in the spacing
    // meets no row and nothing happens.
    auto row = std::find_if(list_settings.begin(), list_settings.end(),
                            [&](const EltSetting& r) { return r.SPos[a] <= line && line < r.EPos[a]; });
    if (row == list_settings.end()) {
        return;
    }
    const auto index = static_cast<int32_t>(row - list_settings.begin());
    if (targetIndexReachFunc) {
        host::Guarded("RecurWrapScroll alignment", [&] { targetIndexReachFunc.Call(index); });
    }
    if (decelerationSpeedThreshold >= kNoSnapThreshold) {
        return;
    }
    // Aims the row's middle at the line: for a row from 200 to 300 and fAlignAfterStop 150 the
    // offset becomes 100.
    host::Vector2 middle = (row->SPos + row->EPos) * 0.5f;
    middle[a] -= fAlignAfterStop;
    const host::Vector2 target = PositionAt(middle);
    m_scrollTarget = target;
    ScrollToPosition(target, kAlignDuration, true);
    aligning = true;
}

void RecurWrapScroll::syncContentPosition(float newX, float newY) {
    LiteScroll::syncContentPosition(newX, newY);
    if ((indexTarget < 0.0f && !pageChangeFunc) || !content) {
        return;
    }
    const host::Vector2 anchored = content->anchoredPosition();
    if (indexTarget >= 0.0f) {
        const auto k = static_cast<size_t>(std::floor(indexTarget));
        float t = 0.0f;
        if (k < list_settings.size()) {
            t = AxisOf(list_settings[k].SPos) +
                AxisOf(SizeOf(list_settings[k].EKey)) * (indexTarget - static_cast<float>(k));
        } else if (!list_settings.empty()) {
            t = AxisOf(list_settings.back().EPos);  // past the last row: the list's end
        }
        const float middle = vertical ? anchored.y + viewportSize.y * 0.5f : viewportSize.x * 0.5f - anchored.x;
        // indexTargetSymbol gives the direction: positive fires once the viewport's middle is past
        // the point, negative once it is before it.
        if (indexTargetSymbol * (middle - t) > 0.0f) {
            EndReachIndexChangeMonitor();
        }
    }
    if (pageChangeFunc) {
        // The added half switches pages at the midpoint: offset 600 in a viewport of 1000 with no
        // margin gives 1.1, page 1. The function gets the unrounded value, but only when the whole
        // page changes.
        const float q = vertical ? (anchored.y - fTopOffset) / viewportSize.y + 0.5f
                                 : (-anchored.x - fLeftOffset) / viewportSize.x + 0.5f;
        const auto page = static_cast<int32_t>(q);
        if (page != m_pageIndex) {
            m_pageIndex = page;
            host::Guarded("RecurWrapScroll page", [&] { pageChangeFunc.Call(q); });
        }
    }
}

void RecurWrapScroll::StartReachIndexChangeMonitor(host::script::Function func, float tIndex, float symbol) {
    if (!func) {
        return;
    }
    indexReachFunc = std::move(func);
    indexTargetSymbol = symbol;
    // The shift by one lets a tIndex of -1 watch the start of the first row; a negative result
    // means no monitor.
    indexTarget = tIndex + 1.0f;
}

// A monitor fires once and must then be started again.
void RecurWrapScroll::EndReachIndexChangeMonitor() {
    // Cleared before the call, so that a function which scrolls or starts a new monitor is safe.
    host::script::Function reached = std::move(indexReachFunc);
    indexReachFunc = {};
    indexTarget = -1.0f;
    host::Guarded("RecurWrapScroll reach monitor", [&] { reached.Call(); });
    reached.Release();
}

void RecurWrapScroll::afterInit() {
    if (reverse) {
        UpdateItemPos(false, true, false);
    }
}

// Forgets the copies and sizes but neither destroys the objects nor drops the rows. Templates must
// be registered again before new rows are added.
void RecurWrapScroll::Clear() {
    dict_recurElts.clear();
    dict_eltSize.clear();
    list_recurElts.clear();
}

// The index counts copies over all pools in the order they were made, not rows.
RecurWrapScrollItem* RecurWrapScroll::RecurItem(int32_t idx) const {
    if (idx < 0 || idx >= RecurCount()) {
        return nullptr;
    }
    return list_recurElts[static_cast<size_t>(idx)].get();
}

// An empty function is ignored here and in the two setters below, so they can replace a function
// but not remove it.
void RecurWrapScroll::SetMaxIndexChangeFunc(host::script::Function func) {
    if (func) {
        maxIndexChangeFunc = std::move(func);
    }
}

void RecurWrapScroll::SetPageChangeFunc(host::script::Function func) {
    if (func) {
        pageChangeFunc = std::move(func);
    }
}

void RecurWrapScroll::SetTargetIndexReachFunc(host::script::Function func) {
    if (func) {
        targetIndexReachFunc = std::move(func);
    }
}

void RecurWrapScroll::OnDestroy() {
    maxIndexChangeFunc.Release();
    pageChangeFunc.Release();
    targetIndexReachFunc.Release();
    indexReachFunc.Release();
}

void RecurWrapScroll::Describe(host::script::Class<RecurWrapScroll>& c) {
    using R = RecurWrapScroll;
    c.Extends<LiteScroll>();
    c.ComponentConstructor();
    c.Saved("fAlignAfterStop", &R::fAlignAfterStop);
    c.Method("RecurItem", &R::RecurItem);
    c.Method("Clear", &R::Clear);
    c.Method("AddRecurElt", &R::AddRecurElt);
    c.Method("AddListElt", &R::AddListElt);
    c.Method("AddListEltCustom", &R::AddListEltCustom);
    c.Method("ResetNormalArea", &R::ResetNormalArea);
    c.Method("ScrollToIndex", &R::ScrollToIndex);
    c.Method("UpdateItemPos", &R::UpdateItemPos);
    c.Method("SetMaxIndexChangeFunc", &R::SetMaxIndexChangeFunc);
    c.Method("SetPageChangeFunc", &R::SetPageChangeFunc);
    c.Method("SetTargetIndexReachFunc", &R::SetTargetIndexReachFunc);
    c.Method("StartReachIndexChangeMonitor", &R::StartReachIndexChangeMonitor);
    c.Property("ScrollCount", &R::ScrollCount);
    c.Property("RecurCount", &R::RecurCount);
    c.Property("AlignAfterStop", &R::fAlignAfterStop);
}

}  // namespace ui

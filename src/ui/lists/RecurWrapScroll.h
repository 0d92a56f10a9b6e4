#pragma once

#include "host/script/Function.h"
#include "ui/lists/LiteScroll.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace host {
class GameObject;
}

namespace ui {

class RecurWrapScrollItem;

// A long list over a few reused copies. Scripts register templates under keys, each with a pool of copies, and
// describe the rows; while the view scrolls, copies whose rows left the viewport move to the rows that entered it
// and are filled by their script function. Positions are pixels from the content's leading edge; the gap
// `fSpacing` comes before every row, the first included.
class RecurWrapScroll : public LiteScroll {
public:
    struct EltSetting {
        std::string EKey;
        host::Vector2 SPos{0.0f};  // where the row's item starts; negated for a reverse list
        host::Vector2 EPos{0.0f};  // the content length up to and including this row
    };

    float fAlignAfterStop = -1.0f;

    void AddRecurElt(host::GameObject& objElt, const std::string& objKey, bool fitView, int32_t cacheCount);
    void AddListElt(const std::string& objKey, bool start, bool finish);
    void AddListEltCustom(const std::string& objKey, host::Vector2 eltSize, bool start, bool finish);
    void ResetNormalArea(bool force);
    void ScrollToIndex(float fIndex, float duration, bool forceUpdate);
    void UpdateItemPos(bool init, bool forceUpdate, bool onlyPos) override;
    void Clear();
    RecurWrapScrollItem* RecurItem(int32_t idx) const;
    void SetMaxIndexChangeFunc(host::script::Function func);
    void SetPageChangeFunc(host::script::Function func);
    void SetTargetIndexReachFunc(host::script::Function func);
    void StartReachIndexChangeMonitor(host::script::Function func, float tIndex, float symbol);

    int32_t ScrollCount() const { return static_cast<int32_t>(list_settings.size()); }
    int32_t RecurCount() const { return static_cast<int32_t>(list_recurElts.size()); }
    const std::vector<EltSetting>& Rows() const { return list_settings; }
    int32_t MinIndex() const { return m_minIndex; }
    int32_t MaxIndex() const { return m_maxIndex; }

    void OnDestroy() override;

    static void Describe(host::script::Class<RecurWrapScroll>& c);

protected:
    void afterInit() override;
    using LiteScroll::syncContentPosition;
    void syncContentPosition(float newX, float newY) override;
    void onScrollStopped() override;

private:
    struct Pool {
        std::string key;
        std::vector<host::Ref<RecurWrapScrollItem>> copies;
    };

    RecurWrapScrollItem* newItem(host::GameObject& objElt, const std::string& objKey, bool fitView, int32_t idx);
    bool fitInView(host::GameObject& objElt, const std::string& objKey);
    host::Vector2 calcEltSize(const std::string& objKey, host::Vector2 customSize, bool start, bool finish,
                              bool custom) const;
    void ResizeContent(bool force, bool extend);
    void EndReachIndexChangeMonitor();

    void AddRow(const std::string& objKey, const host::Vector2* eltSize, bool start, bool finish);
    Pool* FindPool(const std::string& key);
    // The registered size of a template; an unknown key is an error that reaches the caller.
    host::Vector2 SizeOf(const std::string& key) const;
    host::Vector2 LeadingMargins() const;
    host::Vector2 TrailingMargins() const;
    // The scroll offset of the viewport's near edge, pixels from the leading edge.
    float ScrollOffset() const;
    // The normalised position that puts the pixel offset `p` at the viewport's leading edge.
    host::Vector2 PositionAt(host::Vector2 p) const;
    void PlaceRow(RecurWrapScrollItem& copy, int32_t row) const;

    std::vector<Pool> dict_recurElts;  // in registration order
    std::vector<host::Ref<RecurWrapScrollItem>> list_recurElts;
    std::vector<EltSetting> list_settings;
    std::map<std::string, host::Vector2> dict_eltSize;
    host::Vector2 contentSize{1.0f};
    int32_t m_minIndex = -1, m_maxIndex = -1;
    int32_t m_pageIndex = 0;
    host::script::Function maxIndexChangeFunc, pageChangeFunc, targetIndexReachFunc;
    float indexTarget = -1.0f;
    float indexTargetSymbol = 1.0f;
    host::script::Function indexReachFunc;
};

}  // namespace ui

#pragma once

#include "host/graph/Component.h"
#include "host/script/Function.h"

#include <cstdint>
#include <string>

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// Carried by every template of a recycling list, hence by each of its copies: the row a copy shows, the key of
// its pool, and the script function that fills it for a row.
class RecurWrapScrollItem : public host::Component {
public:
    int32_t listparam = -1;  // -1: no row
    std::string listparam_str;
    bool fitView = false;  // the pool was sized to the viewport
    host::script::Function updateFunc;

    void SetUpdateFunc(host::script::Function func);
    // Shows the copy and, when the row changed, fills it.
    void UpdateInList(int32_t targetIndex);
    // Fills the copy again for its row.
    void ExeUpdate();

    void OnDestroy() override;

    static void Describe(host::script::Class<RecurWrapScrollItem>& c);

private:
    void Fill();
};

}  // namespace ui

#include "ui/effects/Register.h"

#include "host/script/Class.h"
#include "ui/effects/EnableBatch.h"

#include <utility>

namespace ui {

void RegisterEffectClasses() {
    static bool registered = false;
    if (std::exchange(registered, true)) {
        return;
    }
    host::script::Describe<EnableBatch>("EnableBatch", &EnableBatch::Describe);
}

}  // namespace ui

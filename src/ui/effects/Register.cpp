#include "ui/effects/Register.h"

#include "host/script/Class.h"
#include "ui/effects/EnableBatch.h"
#include "ui/effects/ParticleAnimCalc.h"
#include "ui/effects/SlicedFill.h"
#include "ui/effects/UITextureLine.h"
#include "ui/effects/UITextureOutline.h"
#include "ui/effects/UITimerAdditive.h"

#include <utility>

namespace ui {

void RegisterEffectClasses() {
    static bool registered = false;
    if (std::exchange(registered, true)) {
        return;
    }
    host::script::Describe<EnableBatch>("EnableBatch", &EnableBatch::Describe);
    host::script::Describe<UITextureLine>("UITextureLine", &UITextureLine::Describe);
    host::script::Describe<UITextureOutline>("UITextureOutline", &UITextureOutline::Describe);
    host::script::Describe<ParticleAnimCalc>("ParticleAnimCalc", &ParticleAnimCalc::Describe);
    host::script::Describe<SlicedFill>("SlicedFill", &SlicedFill::Describe);
    host::script::Describe<UITimerAdditive>("UITimerAdditive", &UITimerAdditive::Describe);
}

}  // namespace ui

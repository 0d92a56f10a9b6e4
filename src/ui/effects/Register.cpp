/*
 * Makes the effect components known to the script layer by passing, for each, its name and its
 * static Describe function. Those functions, such as ProgressBar::Describe, state the base class
 * and bind the members that scripts can reach, so this function holds just the list of classes. A
 * run-once flag makes repeated calls harmless, and callers need not track whether registration has
 * happened.
 */
#include "ui/effects/Register.h"

#include "host/script/Class.h"
#include "ui/effects/AtlasEffects.h"
#include "ui/effects/CornerLine.h"
#include "ui/effects/EmojiText.h"
#include "ui/effects/EnableBatch.h"
#include "ui/effects/FlexibleJigsaw.h"
#include "ui/effects/HyperText.h"
#include "ui/effects/LinedTextTests.h"
#include "ui/effects/MaskStencil.h"
#include "ui/effects/MixText.h"
#include "ui/effects/ParticleAnimCalc.h"
#include "ui/effects/ProgressBar.h"
#include "ui/effects/RegexHypertext.h"
#include "ui/effects/ScratchCard.h"
#include "ui/effects/ShaderMasks.h"
#include "ui/effects/SlicedFill.h"
#include "ui/effects/TimedEffects.h"
#include "ui/effects/UIEffectBatch.h"
#include "ui/effects/UIEffectMask.h"
#include "ui/effects/UITextureLine.h"
#include "ui/effects/UITextureOutline.h"
#include "ui/effects/UITimerAdditive.h"

#include <utility>

namespace ui {

void RegisterEffectClasses() {
    // The flag is set before the first class is described, so a nested call returns at once and
    // does not start the list again. It also means that the list is not retried if it is left
    // early by an exception. It is a plain bool, so calls are expected from one thread.
    static bool registered = false;
    if (std::exchange(registered, true)) {
        return;
    }
    // The string is the name a class is registered under and is independent of the C++ identifier:
    // renaming the type does not change it, and both have to be edited to keep them equal, as they
    // are throughout this list. A new component needs its header included above and one entry
    // here.
    host::script::Describe<EnableBatch>("EnableBatch", &EnableBatch::Describe);
    host::script::DescribeHidden<UITextureLine>("UITextureLine", &UITextureLine::Describe);
    host::script::DescribeHidden<UITextureOutline>("UITextureOutline", &UITextureOutline::Describe);
    host::script::DescribeHidden<LinedTextTests>("LinedTextTests", &LinedTextTests::Describe);
    host::script::Describe<ParticleAnimCalc>("ParticleAnimCalc", &ParticleAnimCalc::Describe);
    host::script::Describe<SlicedFill>("SlicedFill", &SlicedFill::Describe);
    host::script::DescribeHidden<StopEffectBatch>("StopEffectBatch", &StopEffectBatch::Describe);
    host::script::DescribeHidden<UIEffectWeak>("UIEffectWeak", &UIEffectWeak::Describe);
    host::script::Describe<UIEffectBatch>("UIEffectBatch", &UIEffectBatch::Describe);
    host::script::Describe<UIEffectMask>("UIEffectMask", &UIEffectMask::Describe);
    host::script::Describe<MaskStencil>("MaskStencil", &MaskStencil::Describe);
    host::script::Describe<MaskImage>("MaskImage", &MaskImage::Describe);
    host::script::DescribeHidden<GraphicOutline>("GraphicOutline", &GraphicOutline::Describe);
    host::script::Describe<FocusMask>("FocusMask", &FocusMask::Describe);
    host::script::DescribeHidden<NetMask>("NetMask", &NetMask::Describe);
    host::script::Describe<SkeletonMask>("SkeletonMask", &SkeletonMask::Describe);
    // Describe or DescribeHidden is chosen per class, not per header: of the three components in
    // ProgressBar.h, two use the former and LoadDownloadUI the latter.
    host::script::Describe<ProgressBar>("ProgressBar", &ProgressBar::Describe);
    host::script::Describe<ProgressSetting>("ProgressSetting", &ProgressSetting::Describe);
    host::script::DescribeHidden<LoadDownloadUI>("LoadDownloadUI", &LoadDownloadUI::Describe);
    // Its Describe function names host::ClickableText as the base, a host class that this list
    // does not register itself.
    host::script::Describe<RegexHypertext>("RegexHypertext", &RegexHypertext::Describe);
    host::script::Describe<ColorRay>("ColorRay", &ColorRay::Describe);
    host::script::DescribeHidden<ColorRayUpdater>("ColorRayUpdater", &ColorRayUpdater::Describe);
    host::script::Describe<WaterWaveEffect>("WaterWaveEffect", &WaterWaveEffect::Describe);
    host::script::Describe<UIAlphaGroup>("UIAlphaGroup", &UIAlphaGroup::Describe);
    host::script::Describe<CornerLine>("CornerLine", &CornerLine::Describe);
    host::script::Describe<CatmullPath>("CatmullPath", &CatmullPath::Describe);
    host::script::Describe<ScratchReceiver>("ScratchReceiver", &ScratchReceiver::Describe);
    host::script::Describe<ScreenScratcher>("ScreenScratcher", &ScreenScratcher::Describe);
    host::script::Describe<MixText>("MixText", &MixText::Describe);
    host::script::Describe<LinksMixText>("LinksMixText", &LinksMixText::Describe);
    host::script::Describe<HyperText>("HyperText", &HyperText::Describe);
    host::script::Describe<HyperInput>("HyperInput", &HyperInput::Describe);
    host::script::DescribeHidden<EmojiText>("EmojiText", &EmojiText::Describe);
    host::script::DescribeHidden<JigsawSelector>("JigsawSelector", &JigsawSelector::Describe);
    host::script::Describe<FlexibleJigsaw>("FlexibleJigsaw", &FlexibleJigsaw::Describe);
    host::script::DescribeHidden<AtlasResolver>("AtlasResolver", &AtlasResolver::Describe);
    host::script::DescribeHidden<AtlasResolverTile>("AtlasResolverTile", &AtlasResolverTile::Describe);
    host::script::DescribeHidden<UITextureSkew>("UITextureSkew", &UITextureSkew::Describe);
    host::script::Describe<UITimerAdditive>("UITimerAdditive", &UITimerAdditive::Describe);
}

}  // namespace ui

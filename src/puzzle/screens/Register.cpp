
/*
 * Gives the script layer a description of each screen class under a fixed text name.
 * RegisterScreensClasses first has the services, clips and play groups register themselves, then
 * passes each screen's static Describe function on with its name. A guard makes the whole pass run
 * once, so callers need not know whether another has already asked.
 */
#include "host/clips/Register.h"
#include "host/script/Class.h"
#include "puzzle/play/Register.h"
#include "puzzle/screens/AttentionPop.h"
#include "puzzle/screens/BadgeDetailPop.h"
#include "puzzle/screens/BadgeItem.h"
#include "puzzle/screens/BadgePanel.h"
#include "puzzle/screens/BoxBonusPop.h"
#include "puzzle/screens/ChallengeGameOverPop.h"
#include "puzzle/screens/GameOverPop.h"
#include "puzzle/screens/GamePanel.h"
#include "puzzle/screens/GameStarter.h"
#include "puzzle/screens/GetCoinPop.h"
#include "puzzle/screens/GuidPop.h"
#include "puzzle/screens/JigsawCompletedPop.h"
#include "puzzle/screens/JigsawDetailPanel.h"
#include "puzzle/screens/JigsawInfoPop.h"
#include "puzzle/screens/JigsawPanel.h"
#include "puzzle/screens/JigsawTipsPop.h"
#include "puzzle/screens/LevelItem.h"
#include "puzzle/screens/LinkOpener.h"
#include "puzzle/screens/LoadingPanel.h"
#include "puzzle/screens/MainPanel.h"
#include "puzzle/screens/MonthMapItem.h"
#include "puzzle/screens/MyGuideMask.h"
#include "puzzle/screens/NewChallengeLevelPanel.h"
#include "puzzle/screens/PausePop.h"
#include "puzzle/screens/PrivacyPop.h"
#include "puzzle/screens/PropBtnCtrl.h"
#include "puzzle/screens/PropPop.h"
#include "puzzle/screens/QuitPop.h"
#include "puzzle/screens/RatePop.h"
#include "puzzle/screens/Register.h"
#include "puzzle/screens/RevivePop.h"
#include "puzzle/screens/SettingPop.h"
#include "puzzle/screens/SoundSwitchPanel.h"
#include "puzzle/screens/TextWidthCtrl.h"
#include "puzzle/screens/TipsPop.h"
#include "puzzle/services/Register.h"

#include <utility>

namespace minigame_6 {

// A new screen needs its include above and its own line below; its Describe function alone does
// not make it known to the script layer.
void RegisterScreensClasses() {
    static bool registered = false;
    // The exchange returns the old value and sets the flag in one step: the first call gets false
    // and goes on, later ones get true and leave. As the flag is set before the work starts, a
    // call made from within one of the registrations below returns at once instead of looping.
    if (std::exchange(registered, true)) {
        return;
    }
    // The other groups go first because the screens build on them; UI_Common, for example, is a
    // services type that many of the classes below name as their base.
    RegisterServicesClasses();
    host::clips::RegisterClipClasses();
    RegisterPlayClasses();
    // The name is plain text and is not derived from the type, so renaming a C++ class leaves its
    // script name as it was, and changing the text breaks whatever looks the class up by it.
    host::script::Describe<GameStarter>("minigame_6.GameStarter", &GameStarter::Describe);
    host::script::Describe<LoadingPanel>("minigame_6.LoadingPanel", &LoadingPanel::Describe);
    host::script::Describe<MainPanel>("minigame_6.MainPanel", &MainPanel::Describe);
    host::script::Describe<GamePanel>("minigame_6.GamePanel", &GamePanel::Describe);
    host::script::Describe<ChallengeGameOverPop>("minigame_6.ChallengeGameOverPop", &ChallengeGameOverPop::Describe);
    host::script::Describe<PropBtnCtrl>("minigame_6.PropBtnCtrl", &PropBtnCtrl::Describe);
    // SettingPop names this class as its base, so it is described ahead of SettingPop further
    // down.
    host::script::Describe<SoundSwitchPanel>("minigame_6.SoundSwitchPanel", &SoundSwitchPanel::Describe);
    host::script::Describe<RevivePop>("minigame_6.RevivePop", &RevivePop::Describe);
    // PropPop offers BuyProp both as a method and as a message, so its Describe has one entry more
    // than the others for the same function.
    host::script::Describe<PropPop>("minigame_6.PropPop", &PropPop::Describe);
    host::script::Describe<PausePop>("minigame_6.PausePop", &PausePop::Describe);
    host::script::Describe<GetCoinPop>("minigame_6.GetCoinPop", &GetCoinPop::Describe);
    host::script::Describe<SettingPop>("minigame_6.SettingPop", &SettingPop::Describe);
    host::script::Describe<QuitPop>("minigame_6.QuitPop", &QuitPop::Describe);
    host::script::Describe<TipsPop>("minigame_6.TipsPop", &TipsPop::Describe);
    host::script::Describe<AttentionPop>("minigame_6.AttentionPop", &AttentionPop::Describe);
    host::script::Describe<GuidPop>("minigame_6.GuidPop", &GuidPop::Describe);
    host::script::Describe<GameOverPop>("minigame_6.GameOverPop", &GameOverPop::Describe);
    host::script::Describe<PrivacyPop>("minigame_6.PrivacyPop", &PrivacyPop::Describe);
    host::script::Describe<RatePop>("minigame_6.RatePop", &RatePop::Describe);
    host::script::Describe<TextWidthCtrl>("minigame_6.TextWidthCtrl", &TextWidthCtrl::Describe);
    host::script::Describe<LinkOpener>("minigame_6.LinkOpener", &LinkOpener::Describe);
    host::script::Describe<MyGuideMask>("minigame_6.MyGuideMask", &MyGuideMask::Describe);
    // Longer names only wrap the line; the pair of text name and Describe function is the same as
    // above.
    host::script::Describe<NewChallengeLevelPanel>("minigame_6.NewChallengeLevelPanel",
                                                   &NewChallengeLevelPanel::Describe);
    host::script::Describe<MonthMapItem>("minigame_6.MonthMapItem", &MonthMapItem::Describe);
    host::script::Describe<LevelItem>("minigame_6.LevelItem", &LevelItem::Describe);
    host::script::Describe<BadgePanel>("minigame_6.BadgePanel", &BadgePanel::Describe);
    host::script::Describe<BadgeItem>("minigame_6.BadgeItem", &BadgeItem::Describe);
    host::script::Describe<BadgeDetailPop>("minigame_6.BadgeDetailPop", &BadgeDetailPop::Describe);
    host::script::Describe<JigsawPanel>("minigame_6.JigsawPanel", &JigsawPanel::Describe);
    host::script::Describe<JigsawDetailPanel>("minigame_6.JigsawDetailPanel", &JigsawDetailPanel::Describe);
    host::script::Describe<BoxBonusPop>("minigame_6.BoxBonusPop", &BoxBonusPop::Describe);
    host::script::Describe<JigsawTipsPop>("minigame_6.JigsawTipsPop", &JigsawTipsPop::Describe);
    host::script::Describe<JigsawInfoPop>("minigame_6.JigsawInfoPop", &JigsawInfoPop::Describe);
    host::script::Describe<JigsawCompletedPop>("minigame_6.JigsawCompletedPop", &JigsawCompletedPop::Describe);
}

}  // namespace minigame_6

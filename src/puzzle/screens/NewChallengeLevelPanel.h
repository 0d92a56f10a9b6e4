#pragma once

#include "host/graph/Object.h"
#include "puzzle/screens/ChallengeCalendar.h"
#include "puzzle/services/UI_Common.h"

#include <map>
#include <set>
#include <string>

namespace host {
class Image;
class InputField;
class ScrollRect;
class Template;
class Text;
}  // namespace host

namespace minigame_6 {

class MonthMapItem;

// The monthly challenge map: one month at a time with its hundred-level path, the countdown of the current
// month, the month's badge, and the ways to play, claim, page between months, open the badge wall and help.
class NewChallengeLevelPanel : public UI_Common {
public:
    static constexpr const char* kClassName = "NewChallengeLevelPanel";

    NewChallengeLevelPanel() { UseHooks(host::kUpdate); }
    UIPanelName GetName() override { return UIPanelName::NewChallengeLevelPanel; }
    void Show(const PanelArgs& args) override;
    void DefaultClose() override;
    void Update() override;

    void UpdateMonth(int32_t add);
    void UpdateUI();
    void RefreshTime();
    void RefreshPanel();
    void LoadMap();
    void PlayBtnAnim();
    void LevelupAnim();
    void StartChallenge();
    void ClickClaim();
    void ClickBadgeItem();
    void ClickBadge();
    void ClickTips();
    void ClickBack();
    void TestBtnClick();
    void TestStartChallenge();

    // One press of the back key on the challenge screens: it acts on the topmost of the how-to pop-up, the
    // badge detail, the badge wall and this map.
    static void BackOnChallengeScreens();
    // Opens the map from a finished series of challenge games and plays the level-up wave over what was won.
    static void ShowWithLevelUp(const PanelArgs& args);
    // A challenge screen's own poll of Escape, for the frames in which no panel holds the back key.
    static void PollBack(const UI_Common& panel);
    // The map of a month made already, or none.
    MonthMapItem* MapOf(YearMonth month) const;

    static void Describe(host::script::Class<NewChallengeLevelPanel>& c);

    int32_t Level = 1;
    host::Ref<host::GameObject> img_light;
    host::Ref<host::GameObject> node_map;
    host::Ref<host::Image> img_gold;
    host::Ref<host::Text> txt_countdown;
    host::Ref<host::Text> txt_month;
    host::Ref<host::GameObject> txt_des;
    host::Ref<host::GameObject> txt_finish;
    host::Ref<host::Text> txt_level;
    host::Ref<host::GameObject> btn_claim;
    host::Ref<host::GameObject> btn_level;
    host::Ref<host::GameObject> icon_ads;
    int32_t currentLevel = 1;
    bool playBtnAnim = true;
    int32_t startLevel = 0;
    host::Ref<host::GameObject> btn_preMonth;
    host::Ref<host::GameObject> btn_nextMonth;
    host::Ref<host::GameObject> node_countdown;
    std::map<std::string, host::Ref<MonthMapItem>> monthMapDic;
    host::Ref<host::GameObject> obj_Test;
    host::Ref<host::InputField> inputField_Test;

protected:
    void InitComponent() override;

private:
    YearMonth Selected() const;
    void OnMapLoaded(YearMonth month, const std::shared_ptr<host::Template>& map);
    void ShowMap(MonthMapItem& map);
    // Scrolls the path so that the current level's node (the top of a finished month) is in view.
    void FocusOn(MonthMapItem& map);
    // Opens the in-game bar on a level; the first challenge game ever, with `howToFirst`, shows the how-to
    // pop-up before the level starts.
    void StartLevel(int32_t level, bool howToFirst);
    static void ClearChallengeRun();

    host::Ref<host::ScrollRect> scroll_;
    // Months whose template is on its way, so that each is asked for once.
    std::set<std::string> loading_;
};

}  // namespace minigame_6

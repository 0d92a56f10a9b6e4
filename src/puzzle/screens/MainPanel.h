/*
 * Declares the home screen, which is both a panel and a target for flying coins. As a coin target
 * it gives the node the coins fly to and runs up the shown balance. The node references are filled
 * by InitComponent and may be empty if a node is not found.
 */
#pragma once

#include "host/graph/Object.h"
#include "puzzle/screens/CoinFlyTarget.h"
#include "puzzle/services/UI_Common.h"

namespace host {
class Text;
}

namespace minigame_6 {

// The puzzle's home screen: the ways into the game, the coin balance and its red dots, settings and help.
class MainPanel : public UI_Common, public CoinFlyTarget {
public:
    // Seconds without a touch after which the idle count stops.
    static constexpr float TIME_AD_MAX = 90.0f;

    MainPanel();
    UIPanelName GetName() override { return UIPanelName::MainPanel; }
    void Show(const PanelArgs& args) override;
    void DefaultClose() override;
    void Close() override;
    void Update() override;
    void Awake() override;
    void OnDestroy() override;

    void RefreshCoins();
    host::Transform* GetCoinEffectEnd();
    host::Transform* GetCoinTarget() override { return GetCoinEffectEnd(); }
    void AddCoin(int32_t num, float duration) override;
    // Looked up on each call, since the button has no field of its own.
    host::Transform* GetClassicBtn() { return findChild("btn_classic"); }
    void ClickClassical();
    void ClickChallenge();
    void OnDownloadChallengeLvCompleted(const MyEventHandler::Data& data);
    void ClickSet();
    void ClickTip();
    void ClickCoins();
    void TutorialClassic();
    void ClickJigsaw(bool guide);
    void TutorialJigsaw();
    void TestShowPrivacy();
    void TestShowRate();
    void TestShowBoxBonus();
    // The tutorial finger's wiggle, looping until the finger goes.
    static host::tween::Tween Wiggle(host::Transform& finger);

    static void Describe(host::script::Class<MainPanel>& c);

    host::Ref<host::Text> txt_coins;
    host::Ref<host::GameObject> node_title;
    host::Ref<host::GameObject> effect_title;
    host::Ref<host::GameObject> img_challenge_dot;
    host::Ref<host::GameObject> img_jigsaw_dot;
    // The tip on the challenge button, shown while level data is missing.
    host::Ref<host::GameObject> node_error;
    float timeForAd = 0.0f;
    // True while timeForAd is counting; Show and every touch turn it on.
    bool calTime4Ad = false;
    // The tutorial's overlay, with its own jigsaw button and finger.
    host::Ref<host::GameObject> tuto_jigsaw;
    host::Ref<host::GameObject> btn_jigsaw;
    host::Ref<host::GameObject> node_finger;
    host::Ref<host::GameObject> node_jigsawlock;
    // Input for CaculateCoinNum alone; no game result is written here.
    int32_t score = 0;

protected:
    void InitComponent() override;

private:
    void PlayEntrance(host::Transform& classic, host::Transform& challenge);
};

}  // namespace minigame_6

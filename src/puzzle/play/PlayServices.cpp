/*
 * Fills PlayLinks with lambdas that forward to the tracker, audio, resource and panel singletons.
 * The singletons are looked up when a link is called, not when it is installed.
 */
#include "puzzle/play/PlayServices.h"

#include "host/graph/GameObject.h"
#include "host/graph/Template.h"
#include "host/graph/World.h"
#include "puzzle/play/PlayLinks.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/Tracker.h"
#include "puzzle/services/UIManager.h"

namespace minigame_6 {

namespace {
constexpr const char* kSoundFolder = "Sounds";
}

void InstallPlayServiceLinks() {
    // Starting from the links already installed keeps those not set below, such as
    // showGameOverPop, whichever side installs first.
    PlayLinks links = PlayLinks::Get();
    links.logClientEvent = [](const std::string& name, const PlayLinks::EventData& data) {
        Tracker::Instance().LogClientEvent(name, EventData(data.begin(), data.end()));
    };
    links.playSound = [](const std::string& name, bool needChannel) {
        AudioManager::Instance().PlaySound(name, kSoundFolder, false, needChannel);
    };
    links.vibrate = [](bool strong) { AudioManager::Instance().Vibrate(strong); };
    links.vibrationOn = [] { return AudioManager::Instance().IsVibrate(); };
    links.loadSprite = [](const std::string& atlas, const std::string& name, PlayLinks::SpriteReply reply) {
        // The reply moves into the loader's callback, so it stays alive however late the sprite
        // comes.
        ResourceManager::Instance().LoadSprite(
            atlas, name, [reply = std::move(reply)](const std::shared_ptr<host::Sprite>& s) { reply(s); });
    };
    // Callers copy the template's scene object; the copy made here to hand it over goes at once.
    links.load = [](const std::string& name, PlayLinks::TemplateReply reply) {
        ResourceManager::Instance().Load(name, [reply = std::move(reply)](const std::shared_ptr<host::Asset>& asset) {
            // An asset that is missing or is not a template ends as a null original, and reply is
            // then not called at all. Callers must not count on an answer.
            auto prefab = std::dynamic_pointer_cast<host::Template>(asset);
            host::GameObject* original = prefab ? prefab->Instantiate(nullptr) : nullptr;
            if (!original) {
                return;
            }
            // The object is switched off before reply sees it, and a copy taken from it may need
            // switching on. The reference is good only until reply returns; a callback that kept
            // it would hold a destroyed object.
            original->SetActive(false);
            reply(*original);
            host::World::Instance().DestroyImmediate(original);
        });
    };
    links.showRevivePop = [](std::function<void()> declined) {
        // The decline callback travels as the panel's single argument.
        UIManager::Instance().ShowUI(UIEnum::UIPanelName::RevivePop, std::vector<PanelArg>{std::move(declined)});
    };
    // Until a level can be played, its month waits on the home screen.
    links.leaveChallenge = [] {
        UIManager::Instance().CloseUI(UIEnum::UIPanelName::GamePanel);
        UIManager::Instance().ShowUI(UIEnum::UIPanelName::MainPanel);
    };
    PlayLinks::Install(std::move(links));
}

}  // namespace minigame_6

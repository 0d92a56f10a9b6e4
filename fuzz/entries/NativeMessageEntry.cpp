/*
 * Turns each input into one named message to a fresh object that carries the push, attribution and
 * sign-in receivers, then steps the world so that its after-effects run too. The class
 * registrations, the data folder, the script state and the UIRoot object are built once and shared
 * by all messages. The object is destroyed at the end of each call, while anything the receivers
 * keep outside it carries over to the next.
 */
#include "entries/Entries.h"

#include "framework/LogWriter.h"
#include "framework/Register.h"
#include "host/graph/GameObject.h"
#include "host/graph/Register.h"
#include "host/graph/World.h"
#include "host/platform/Application.h"
#include "host/platform/Device.h"
#include "host/script/LuaState.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/Register.h"
#include "net/PushNotificator.h"
#include "net/Register.h"
#include "services/AppsFlyerUtil.h"
#include "services/Register.h"
#include "services/SignInWithApple.h"

#include <array>
#include <filesystem>
#include <random>

namespace vossel::fuzz {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesAfter = 2;

// Every message the application's native side sends by name.
constexpr std::array<const char*, 20> kMessages{"OnRegisteredForPushNotifications",
                                                "OnFailedToRegisteredForPushNotifications",
                                                "OnPushNotificationsReceived",
                                                "OnLocalNotificationsReceived",
                                                "OnFireBaseMsg",
                                                "OnOpenURL",
                                                "OnResize",
                                                "OnFileAccess",
                                                "OnMobileAgent",
                                                "onConversionDataSuccess",
                                                "onConversionDataFail",
                                                "onAppOpenAttribution",
                                                "onAppOpenAttributionFailure",
                                                "onInviteLinkGenerated",
                                                "onOpenStoreLinkGenerated",
                                                "onDeepLinking",
                                                "didReceiveConversionDataWithError",
                                                "printCallback",
                                                "OnLoginCallback",
                                                "OnAuthCallback"};

// Addresses from a message are not opened during a run.
class ClosedDevice : public host::Device::Backend {
public:
    void Vibrate(int64_t) override {}
    void OpenUrl(const std::string&) override {}
};

// Lives as a static for the whole run. The destructor's body runs before the members are
// destroyed, so the script state still exists while the data folder is removed.
struct Receivers {
    // The random suffix keeps runs going on side by side out of each other's folder, which matters
    // because the destructor deletes the whole tree.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("vossel-fuzz-native-" + std::to_string(std::random_device{}()));
    host::script::LuaState lua;

    Receivers() {
        host::RegisterWidgetClasses();
        host::RegisterGraphClasses();
        Vossel::RegisterFrameworkClasses();
        Vossel::RegisterNetClasses();
        Vossel::RegisterServiceClasses();
        host::World::Instance().Reset();
        std::filesystem::create_directories(data);
        host::Application::SetPersistentDataPath(data.string());
        LogWriter::Reset();
        // Installed before the first message is sent, so an address in that message already meets
        // the backend that opens nothing.
        host::Device::Install(std::make_unique<ClosedDevice>());
        host::GameObject* root = host::GameObject::Create("UIRoot", nullptr, true).get();
        root->setTag("UIRoot");
        root->AddComponent<host::CanvasScaler>();
        // Taking "..." lets the callback accept any number of arguments, and select('#') counts
        // nils too: take(nil, 1) adds 2.
        lua.DoString("received = 0 function take(...) received = received + select('#', ...) end", "=fuzz");
    }
    ~Receivers() {
        LogWriter::Reset();
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, which in a
        // destructor would end the program.
        std::filesystem::remove_all(data, ignored);
    }
};

}  // namespace

// The first byte picks a message, the rest is its text. The receivers live on one object, made anew for each
// message as a scene would be, with script callbacks waiting for sign-in.
void NativeMessage(Input input) {
    static Receivers receivers;
    if (input.empty()) {
        return;
    }
    // The remainder keeps the index in range: byte 25 gives 25 % 20 = 5, OnOpenURL. Reordering or
    // resizing the list changes which message a stored input selects.
    const char* method = kMessages[input[0] % kMessages.size()];
    // The input is not empty here, so subspan(1) is valid; a single byte sends the message with an
    // empty text.
    const std::string argument(AsText(input.subspan(1)));

    host::GameObject* object = host::GameObject::Create("NativeBridge").get();
    object->AddComponent<PushNotificator>();
    auto* attribution = object->AddComponent<AppsFlyerTrackerCallbacks>();
    attribution->rcvConvertionCallBack.push_back(&AppsFlyerUtil::RcvConversionData);
    auto* signIn = object->AddComponent<SignInWithApple>();
    signIn->ReqLogin(receivers.lua.GetFunction("take"), receivers.lua.GetFunction("take"));
    object->SendMessage(method, argument);
    // Work that a receiver puts off to a later frame gets two frames to run while the object still
    // exists.
    for (int i = 0; i < kFramesAfter; ++i) {
        host::World::Instance().Frame(kFrame);
    }
    host::World::Instance().Destroy(object);
    host::World::Instance().Frame(kFrame);
    LogWriter::Update();
}

}  // namespace vossel::fuzz

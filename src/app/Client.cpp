/*
 * Wires the whole client together and then drives it: Configure registers classes, reads the
 * settings and installs the services that depend on them, Start asks for the first scene, Frame
 * passes time on to the world, and Quit ends it. The options and the content folder live in two
 * function-level statics that Configure fills first, because the scene and template loaders
 * installed here read the folder each time they run. Configure must have returned true before
 * Start is called.
 */
#include "app/Client.h"

#include "app/Launch.h"
#include "app/PuzzleLinks.h"
#include "app/PuzzleOperator.h"
#include "framework/AppConst.h"
#include "framework/AppFacade.h"
#include "framework/GameBridge.h"
#include "framework/GameManager.h"
#include "framework/NotiConst.h"
#include "framework/Register.h"
#include "framework/Settings.h"
#include "framework/Util.h"
#include "host/assets/BuiltinAssets.h"
#include "host/assets/Register.h"
#include "host/audio/Register.h"
#include "host/clips/Register.h"
#include "host/core/DateTime.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Preferences.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/graph/Register.h"
#include "host/graph/Template.h"
#include "host/graph/World.h"
#include "host/http/CurlTransport.h"
#include "host/http/HttpRouter.h"
#include "host/input/EventSystem.h"
#include "host/physics/Register.h"
#include "host/platform/Application.h"
#include "host/render/Screen.h"
#include "host/render/Shader.h"
#include "host/tween/Register.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/Register.h"
#include "net/ContentDownload.h"
#include "net/NetManager.h"
#include "net/NetTransport.h"
#include "net/Register.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/screens/Register.h"
#include "puzzle/services/ChallengeLevelMaker.h"
#include "scene/Register.h"
#include "services/Register.h"
#include "ui/effects/Register.h"
#include "ui/lists/Register.h"
#include "ui/lists/ScriptEvents.h"

#include <unistd.h>
#include <filesystem>
#include <iostream>

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFirstScene = "Main";
constexpr const char* kPreferencesFile = "preferences.sqlite";
constexpr const char* kDefaultVersion = "1.0.0";

ClientOptions& Options() {
    static ClientOptions options;
    return options;
}

// Empty until Configure sets it, so nothing may build a content path before then.
std::string& Content() {
    static std::string folder;
    return folder;
}

// Follows the link to the running executable, so the result doesn't depend on the directory the
// program was started from; the current directory serves only when the link can't be read.
std::string ProgramFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path().string() : self.parent_path().string();
}

// Answers null both for a file that can't be read and for bad JSON, but logs only the second.
// Parsing runs with exceptions off, so bad text comes back as a discarded value instead of a
// throw.
std::shared_ptr<const host::Template> LoadTemplate(const fs::path& path, const std::string& name) {
    auto text = host::files::ReadText(path);
    if (!text) {
        return nullptr;
    }
    auto data = nlohmann::json::parse(*text, nullptr, false);
    if (data.is_discarded()) {
        host::LogError("{} is not valid JSON", path.string());
        return nullptr;
    }
    return std::make_shared<host::Template>(name, std::move(data));
}

// Runs before the log and settings are relied on, so it reports to standard error. The overrides
// are applied to the parsed values in the order given, and one malformed override makes the whole
// start fail.
std::optional<nlohmann::json> ReadSettings(const ClientOptions& options) {
    const fs::path path = fs::path(Content()) / "settings.json";
    auto text = host::files::ReadText(path);
    if (!text) {
        std::cerr << "cannot read " << path << "\n";
        return std::nullopt;
    }
    auto values = nlohmann::json::parse(*text, nullptr, false);
    // Also catches text that failed to parse, since a discarded value is not an object.
    if (!values.is_object()) {
        std::cerr << path << " is not a JSON object\n";
        return std::nullopt;
    }
    for (const auto& assignment : options.sets) {
        if (!Vossel::Settings::Override(values, assignment)) {
            std::cerr << "--set takes NAME=VALUE, not '" << assignment << "'\n";
            return std::nullopt;
        }
    }
    return values;
}

// The cipher key material, the certificate pins and the valid hosts come from the settings.
void ConfigureUtil() {
    using Vossel::Settings;
    Vossel::UtilSettings s;
    const auto formats = Settings::List("CipherKeyFormats");
    // Copies only as many entries as both sides have: a settings list of two replaces entries 0
    // and 1 and leaves the later ones at their defaults, and surplus entries are ignored. The
    // steps below follow the same rule.
    for (size_t i = 0; i < s.keyFormats.size() && i < formats.size(); ++i) {
        s.keyFormats[i] = formats[i];
    }
    // value() returns a temporary here, which the const reference keeps alive to the end of the
    // function.
    const auto& steps = Settings::All().value("CipherKeySteps", nlohmann::json::array());
    for (size_t i = 0; i < s.keySteps.size() && i < steps.size(); ++i) {
        s.keySteps[i] = steps[i].get<int32_t>();
    }
    // A missing key falls back to the number already in the struct, so its default holds.
    s.keyStartIndex = Settings::All().value("CipherKeyStart", s.keyStartIndex);
    s.ivStartIndex = Settings::All().value("CipherIvStart", s.ivStartIndex);
    s.rootCAFPs = Settings::List("CertificatePins");
    s.validHosts = Settings::List("CertificateHosts");
    Vossel::Util::Configure(std::move(s));
}

// Every request of the client goes through one router: "offline:" origins stay in the process, and the offline
// level server makes its levels as they are asked for.
void InstallNetwork() {
    host::http::CurlTransport::Options transport;
    transport.trustedRoots = Vossel::Settings::Text("TrustedRoots", "");
    auto router = std::make_shared<host::http::HttpRouter>(std::make_unique<host::http::CurlTransport>(transport),
                                                           &minigame_6::ChallengeLevelMaker::Text);
    Vossel::NetTransport::Install(router);
    // The same router object goes to both calls, so what is started through NetTransport and what
    // is delivered each frame belong to one queue of work.
    host::http::DeliverEachFrame(router);
    AppFacade::SetManagerFactory(Vossel::ManagerName::Network, [](host::GameObject& object) -> host::Component* {
        return object.AddComponent<Vossel::NetManager>();
    });
    Vossel::ContentDownload::Install();
    Vossel::GameManager::SetNetworkUnload([] {
        // The manager may not exist when the unload runs, in which case there is nothing to do.
        if (Vossel::NetManager* net = Vossel::NetManager::Instance()) {
            net->Unload();
        }
    });
}

}  // namespace

const ClientOptions& Client::options() {
    return Options();
}

std::string Client::ContentFolder() {
    return Content();
}

void Client::RegisterClasses() {
    host::RegisterGraphClasses();
    host::RegisterAssetTypes();
    host::RegisterWidgetClasses();
    host::RegisterPhysicsClasses();
    host::tween::RegisterTweenClasses();
    host::audio::RegisterAudioClasses();
    host::clips::RegisterClipClasses();
    host::RegisterPhysicsClasses();
    ui::RegisterListClasses();
    ui::RegisterEffectClasses();
    Vossel::RegisterFrameworkClasses();
    Vossel::RegisterServiceClasses();
    minigame_6::RegisterScreensClasses();
    Vossel::RegisterNetClasses();
    scene::RegisterSceneClasses();
    Launch::Register();
}

// The order matters: the content folder comes before everything that builds paths from it, the
// settings before whatever reads them, and the data path before the preferences. A false return
// leaves the classes and the early installs in place, so the caller is expected to give up rather
// than go on.
bool Client::Configure(const ClientOptions& options) {
    Options() = options;
    // With the program in /opt/game/bin, the default becomes /opt/game/content: the normalising
    // step folds the ".." in the text without looking at the disk.
    Content() = options.contentFolder.empty()
                    ? (fs::path(ProgramFolder()) / ".." / "content").lexically_normal().string()
                    : options.contentFolder;
    RegisterClasses();
    host::CanvasUpdates::Install();
    host::EventSystem::Install();
    host::BuiltinAssets::Instance().SetRoot(Content());
    host::Shader::AddFolder(Content() + "/shaders");
    host::Screen::SetSize(options.width, options.height);

    auto settings = ReadSettings(options);
    if (!settings) {
        return false;
    }
    // ConfigureUtil, InstallNetwork and PuzzleLinks::Install all read the installed settings, so
    // they have to follow this line.
    Vossel::Settings::Install(std::move(*settings));
    ConfigureUtil();
    InstallNetwork();
    PuzzleLinks::Install();

    // The path is made absolute so that a relative folder keeps its meaning if the working
    // directory changes. Creating a directory throws when it fails, as no error code is passed.
    if (!options.dataFolder.empty()) {
        fs::create_directories(options.dataFolder);
        host::Application::SetPersistentDataPath(fs::absolute(options.dataFolder).string());
    }
    fs::create_directories(host::Application::persistentDataPath());
    host::Application::SetStreamingAssetsPath(Content());
    host::Application::SetVersion(Vossel::Settings::Text("Version", kDefaultVersion));
    host::Preferences::Install(
        std::make_unique<host::Preferences>(fs::path(host::Application::persistentDataPath()) / kPreferencesFile));

    // Tests whether a seed was given, not its value, so 0 is a valid seed. Both the engine's
    // random source and new game controllers are seeded, for a repeatable run.
    if (options.seed) {
        host::Random::SeedEngine(*options.seed);
        minigame_6::Minigame6GameManager::SeedNewControllers(*options.seed);
    }
    // The start is copied into the clock, which then adds the unscaled game time: a start of 1000
    // reads 1002.5 once that time is 2.5 seconds, whatever the time scale.
    if (options.startUnixSeconds) {
        const double start = *options.startUnixSeconds;
        host::DateTime::SetClock([start] { return start + host::Time::unscaledTime(); });
    }

    auto& world = host::World::Instance();
    // Scene "Main" is read from scenes/Main.json under the content folder. Nothing is cached here:
    // each call reads and parses the file again.
    world.SetSceneSource(
        [](const std::string& name) { return LoadTemplate(fs::path(Content()) / "scenes" / (name + ".json"), name); });
    Vossel::AppConst::SetTemplateSource([](const std::string& name) {
        return LoadTemplate(fs::path(Content()) / "templates" / (name + ".json"), name);
    });
    // The flush comes first, so the check after it sees whether this frame's save worked.
    world.AddPhaseHandler(host::Phase::EndOfFrame, [] {
        host::Preferences::Instance().Flush();
        PuzzleLinks::TellWhenNotSaving();
    });
    GameBridge::Instance().RegisterOperator(PuzzleOperator::kGameId, std::make_shared<PuzzleOperator>());

    // The packer names bundles with the same setting.
    Vossel::AppConst::ExtName = Vossel::Settings::Text("ExtName", Vossel::AppConst::ExtName);
    Vossel::AppConst::WebUrl = Vossel::Settings::Text("ContentHost", "offline://content") + "/res/";
    Vossel::AppConst::SocketAddress = Vossel::Settings::Text("SocketAddress", "127.0.0.1");
    Vossel::AppConst::SocketPort = Vossel::Settings::All().value("SocketPort", Vossel::AppConst::SocketPort);
    return true;
}

// Finishes the settings that live in the AppConst instance before the scene is requested, so that
// the boot finds them in place. For the mask values the present ones are the fallback.
void Client::Start() {
    auto& config = Vossel::AppConst::Instance();
    config.configWebUrl = Vossel::Settings::Text("ConfigHost", "offline://config") + "/svrconfig.json";
    // The packer masks bundle names with the same two settings.
    config._bundleMaskPrefix = Vossel::Settings::Text("BundleMaskPrefix", config._bundleMaskPrefix);
    config._bundleMask = Vossel::Settings::Text("BundleMask", config._bundleMask);
    // The UI kit's named events go through the game manager, as every event for the scripts does.
    ui::SetScriptEventSender([](const std::string& name, int32_t argument) {
        // An event sent while there is no game manager is dropped without a message.
        if (auto* game = AppFacade::Instance().GetManager<Vossel::GameManager>(Vossel::ManagerName::Game)) {
            game->OnMessage(name, argument);
        }
    });
    host::World::Instance().LoadSceneAsync(kFirstScene, false);
}

void Client::Frame(double deltaSeconds) {
    host::World::Instance().Frame(deltaSeconds);
}

// Flushes once more after the world has quit, because quit hooks may still change preferences and
// no end-of-frame save follows them.
void Client::Quit() {
    host::World::Instance().Quit();
    host::Preferences::Instance().Flush();
}

}  // namespace app

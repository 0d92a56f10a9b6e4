/*
 * Gives scripts a small static interface to the client: which sample was asked for, whether a
 * scene exists, and ways to run a sample and build its objects. Register describes these functions
 * to the script layer, and the calls that need something absent end in host::Fail with a message.
 */
#include "app/Launch.h"

#include "app/Client.h"
#include "framework/AppFacade.h"
#include "framework/LuaManager.h"
#include "framework/NotiConst.h"
#include "host/assets/BuiltinAssets.h"
#include "host/core/Error.h"
#include "host/core/Files.h"
#include "host/graph/GameObject.h"
#include "host/graph/Template.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/script/LuaState.h"
#include "host/widgets/GraphicRaycaster.h"

#include <nlohmann/json.hpp>
#include <utility>

#include <filesystem>

namespace app {

namespace {
// Has to match the path that Client's scene source builds, or HasScene would disagree with what
// can be loaded.
std::filesystem::path SceneFile(const std::string& name) {
    return std::filesystem::path(Client::ContentFolder()) / "scenes" / (name + ".json");
}
}  // namespace

std::string Launch::Sample() {
    return Client::options().sample;
}

bool Launch::HasScene(const std::string& name) {
    return std::filesystem::is_regular_file(SceneFile(name));
}

// The code after each host::Fail uses the value just tested, so it relies on that call not
// returning.
void Launch::RunSample(const std::string& name) {
    const auto path = std::filesystem::path(VOSSEL_SAMPLES_DIR) / name / "main.lua";
    auto code = host::files::ReadText(path);
    if (!code) {
        host::Fail("there is no sample '{}' ({})", name, path.string());
    }
    auto* lua = AppFacade::Instance().GetManager<Vossel::LuaManager>(Vossel::ManagerName::Lua);
    if (!lua || !lua->GetLuaState()) {
        host::Fail("the Lua state is not running");
    }
    // The leading "@" tells Lua that the chunk name is a file name, so errors are shown with this
    // path and a line number.
    lua->GetLuaState()->DoString(*code, "@samples/" + name + "/main.lua");
}

host::GameObject* Launch::Instantiate(const std::string& name, host::Transform* parent) {
    const auto found = host::BuiltinAssets::Instance().Load<host::Template>(name);
    if (!found) {
        host::Fail("there is no template '{}'", name);
    }
    return found->Instantiate(parent);
}

host::GameObject* Launch::InputRoot() {
    host::GameObject* root = host::World::Instance().FindWithTag("UIRoot");
    if (!root) {
        host::Fail("there is no canvas tagged 'UIRoot'");
    }
    // Added only when missing, so repeated calls don't stack raycasters on the canvas.
    if (!root->GetComponent<host::GraphicRaycaster>()) {
        root->AddComponent<host::GraphicRaycaster>();
    }
    return root;
}

}  // namespace app

namespace host::script {
// Must stand before the first use of the trait for Launch, which is why Register is defined below
// it in a second namespace block.
template <>
struct IsValueClass<app::Launch> : std::true_type {};
}  // namespace host::script

namespace app {

void Launch::Register() {
    // Once, as every folder's registering function: the tests and the schema tool call it again.
    static bool done = false;
    // exchange sets the flag and returns its old value: false on the first call, which goes on,
    // and true on later ones, which leave.
    if (std::exchange(done, true)) {
        return;
    }
    host::script::Describe<Launch>("Launch", [](host::script::Class<Launch>& c) {
        c.StaticProperty("Sample", &Launch::Sample);
        c.Static("HasScene", &Launch::HasScene);
        c.Static("RunSample", &Launch::RunSample);
        c.Static("InputRoot", &Launch::InputRoot);
        // The default lets a script leave out the parent, which then arrives as null.
        c.Static("Instantiate", &Launch::Instantiate, host::script::Defaults(static_cast<host::Transform*>(nullptr)));
    });
}

}  // namespace app

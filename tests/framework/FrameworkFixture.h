/*
 * Gives the framework tests a clean world, a scratch folder and helpers to boot the game and look
 * into its scripts. SetUp points the application at the folder and resets the framework's static
 * state. A test then usually ships scripts, boots, steps frames and reads script values through
 * Eval. Shipping has to come before booting, and appConst_ has to be filled before the
 * configuration template is asked for. TearDown resets part of the state again and deletes the
 * folder.
 */
#pragma once

#include "ShippedContent.h"
#include "framework/AppConst.h"
#include "framework/AppFacade.h"
#include "framework/EventProcessor.h"
#include "framework/GameBridge.h"
#include "framework/LogWriter.h"
#include "framework/LuaManager.h"
#include "framework/Main.h"
#include "framework/Register.h"
#include "framework/Util.h"
#include "host/core/Preferences.h"
#include "host/graph/Template.h"
#include "host/platform/Application.h"
#include "host/script/LuaState.h"
#include "support/HostFixture.h"
#include "support/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace vossel::testing {

// A world with the script host's classes, a fresh data folder, in-memory preferences and the built-in
// configuration template; every static of the framework starts over.
class FrameworkTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Vossel::RegisterFrameworkClasses();
        // Set early because the data and shipped paths, and Ship later on, are built from it.
        root_ = FreshTestFolder("framework");
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::create_directories(root_ / "shipped");
        host::Application::SetPersistentDataPath((root_ / "data").string());
        host::Application::SetStreamingAssetsPath((root_ / "shipped").string());
        host::Application::SetVersion("1.2.5");
        host::Preferences::Install(std::make_unique<host::Preferences>());
        Vossel::AppConst::Reset();
        // The lambda reads appConst_ when it is called, not now, so a test can still change
        // configuration fields after SetUp. Any path other than "AppConst" gets null.
        Vossel::AppConst::SetTemplateSource([this](const std::string& path) -> std::shared_ptr<const host::Template> {
            if (path != "AppConst") {
                return nullptr;
            }
            return std::make_shared<host::Template>(
                "AppConst", nlohmann::json{{"name", "AppConst"},
                                           {"components", {{{"type", "Vossel.AppConst"}, {"fields", appConst_}}}}});
        });
        LogWriter::Reset();
        EventProcessor::Clear();
        Facade::ResetRegistry();
        AppFacade::Instance().Rearm();
        AppFacade::ResetManagerSlots();
        GameBridge::Instance().Reset();
        // Runs last, once the paths, version and configuration source are in place.
        Vossel::Util::InitDataPath();
    }

    void TearDown() override {
        HostTest::TearDown();
        host::Log::SetHook(nullptr);
        Facade::ResetRegistry();
        LogWriter::Reset();
        std::error_code ignored;
        // The error_code overload keeps a failed deletion from throwing out of TearDown; the
        // result is dropped on purpose.
        std::filesystem::remove_all(root_, ignored);
    }

    // Creates missing parent folders and replaces earlier content. Binary mode keeps line ends as
    // given on every platform.
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, so a test that must tell missing from
    // empty has to check for existence itself.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Ships the scripts as bundles with their lists, as the build does.
    void Ship(const std::map<std::string, std::string>& scripts) {
        // A failed ASSERT leaves only this function; the calling test runs on unless it checks for
        // fatal failures.
        ASSERT_TRUE(vossel::testing::PackScripts(scripts, (root_ / "shipped").string()));
    }

    // The first scene: the entry component on the object "GameManager".
    void Boot() {
        host::Ref<host::GameObject> object = host::GameObject::Create("GameManager");
        object->AddComponent<Vossel::Main>();
    }

    // Ends the process's run and starts a new one on the same data folder.
    void Restart() {
        // The world goes first, then the framework's statics, then a new boot. The folder,
        // appConst_, the installed preferences and the manager slots are left as they are, so what
        // a run saved is there for the next one.
        host::World::Instance().Reset();
        Facade::ResetRegistry();
        AppFacade::Instance().Rearm();
        Vossel::AppConst::Reset();
        LogWriter::Reset();
        Boot();
    }

    static Vossel::LuaManager* Lua() { return AppFacade::Instance().GetManager<Vossel::LuaManager>("LuaManager"); }

    // A script expression's value as text ("nil" when the state is gone).
    static std::string Eval(const std::string& expression) {
        Vossel::LuaManager* lua = Lua();
        host::script::LuaState* state = lua ? lua->GetLuaState() : nullptr;
        if (!state) {
            return "nil";
        }
        // Defines a global function in the live state and calls it, replacing the one from the
        // previous call. tostring makes any value readable as text: Eval("1 == 1") gives "true". A
        // nil value and a missing state both come back as "nil".
        state->DoString("function __eval() return tostring(" + expression + ") end");
        return state->GetFunction("__eval").Invoke<std::string>();
    }

    // Steps frames until the expression is "true" (at most `limit` frames).
    bool FramesUntil(const std::string& expression, int limit = 60) {
        // Checks before each step, so an expression that already holds costs no frame. With limit
        // 60 there are up to 60 frames and, through the check after the loop, 61 evaluations; on
        // failure the collected lines are printed to explain the timeout.
        for (int i = 0; i < limit; ++i) {
            if (Eval(expression) == "true") {
                return true;
            }
            Frames(1);
        }
        if (Eval(expression) == "true") {
            return true;
        }
        for (const auto& line : errors()) {
            std::cerr << "error: " << line << "\n";
        }
        for (const auto& line : lines()) {
            std::cerr << "log: " << line << "\n";
        }
        return false;
    }

    std::filesystem::path root_;
    // Starts as an empty object, not as JSON null, so the template's fields are an object even if
    // a test sets nothing.
    nlohmann::json appConst_ = nlohmann::json::object();
};

}  // namespace vossel::testing

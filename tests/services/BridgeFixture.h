#pragma once

#include "framework/LogWriter.h"
#include "host/platform/Application.h"
#include "host/script/LuaState.h"
#include "services/Register.h"
#include "support/HostFixture.h"
#include "support/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace vossel::testing {

// A world with the bridges' classes, a fresh data folder for the log, and a script state to drive them from.
class BridgeTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Vossel::RegisterServiceClasses();
        data_ = FreshTestFolder("bridge");
        host::Application::SetPersistentDataPath(data_.string());
        LogWriter::Reset();
        lua_ = std::make_unique<host::script::LuaState>();
    }
    void TearDown() override {
        lua_.reset();
        LogWriter::Reset();
        HostTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }
    void Run(const std::string& code) { lua_->DoString(code, "=test"); }
    std::string Eval(const std::string& expression) {
        Run("function __eval() return tostring(" + expression + ") end");
        return lua_->GetFunction("__eval").Invoke<std::string>();
    }
    // The current log file, written out first.
    static std::string LogText() {
        LogWriter::Update();
        std::ifstream in(LogWriter::LogPath(0));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path data_;
    std::unique_ptr<host::script::LuaState> lua_;
};

}  // namespace vossel::testing

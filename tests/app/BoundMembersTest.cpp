// Every member of every class that scripts see, called the wrong way: with nil or a number for self, with too
// few or too many arguments, with arguments of every wrong type, and on a destroyed object. A wrong call must be
// a script error that names the member; none may crash, whatever the member does with what it accepts.

#include "app/Client.h"
#include "framework/AppConst.h"
#include "host/core/Log.h"
#include "host/graph/ClassInfo.h"
#include "host/graph/Template.h"
#include "host/graph/World.h"
#include "host/platform/Application.h"
#include "host/platform/Device.h"
#include "host/script/LuaState.h"
#include "support/TestFolder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace app {
namespace {

// More arguments than this are never tried one by one; the varargs overloads take any number.
constexpr int kMostArguments = 6;
constexpr int kFramesAfter = 5;

// The probing, in the scripts' own terms. `classes` is made from the class registry.
constexpr const char* kProbe = R"(
local probes = { true, 12.5, -1, "vossel-probe", {}, { 1, 2 }, function() end, GameObject.New("probe-argument") }
local failures = {}

local function fail(what)
    failures[#failures + 1] = what
end

local function filled(n, value)
    local list = {}
    for i = 1, n do list[i] = value end
    return list
end

-- A call that must fail, with an error that names the member.
local function refused(label, member, fn, ...)
    local ok, err = pcall(fn, ...)
    if ok then
        fail(label .. " " .. member .. ": accepted")
    elseif not tostring(err):find(member, 1, true) then
        fail(label .. " " .. member .. ": the error does not name it: " .. tostring(err))
    end
end

-- Everything else is only tried: it may succeed, it must not crash.
local function tried(fn, ...)
    pcall(fn, ...)
end

local function call(fn, self, n, value)
    if self ~= nil then
        return fn, self, unpack(filled(n, value), 1, n)
    end
    return fn, unpack(filled(n, value), 1, n)
end

local function probeFunction(label, member, fn, self, least, most)
    if self ~= nil then
        refused(label, member, fn, nil)
        refused(label, member, fn, 12.5)
    end
    if most < VARARGS then
        refused(label .. " with too many arguments", member, call(fn, self, most + 1, 1))
    end
    if least > 0 then
        refused(label .. " with too few arguments", member, call(fn, self, least - 1, 1))
    end
    for n = 0, math.min(most, MOST) do
        tried(call(fn, self, n, nil))
        for _, value in ipairs(probes) do
            tried(call(fn, self, n, value))
        end
    end
end

local function resolve(path)
    local t = _G
    for part in path:gmatch("[^.]+") do
        t = t and t[part]
    end
    return t
end

-- An instance to probe, and the scene object that holds it (destroying that destroys the instance).
local function instanceOf(c)
    if c.path == "GameObject" then
        local holder = GameObject.New("probe")
        return holder, holder
    elseif c.path == "Transform" then
        local holder = GameObject.New("probe")
        return holder.transform, holder
    elseif c.component then
        local holder = GameObject.New("probe")
        local ok, made = pcall(holder.AddComponent, holder, c.path)
        return ok and made or nil, holder
    elseif c.value then
        local ok, made = pcall(resolve(c.path).New)
        return ok and made or nil, nil
    end
end

function probeAll(only)
    for _, c in ipairs(classes) do
      if only == "?" then fail(c.path) end
      if only == "" or only == c.path then
        local class = resolve(c.path)
        for _, m in ipairs(c.statics) do
            probeFunction("static", m[1], class[m[1]], nil, m[2], m[3])
        end
        for _, p in ipairs(c.staticProperties) do
            tried(function() return class[p] end)
        end
        local instance, holder = instanceOf(c)
        if instance ~= nil then
            for _, m in ipairs(c.methods) do
                probeFunction("method", m[1], instance[m[1]], instance, m[2], m[3])
            end
            for _, p in ipairs(c.properties) do
                tried(function() return instance[p] end)
                for _, value in ipairs(probes) do
                    tried(function() instance[p] = value end)
                end
            end
            if holder ~= nil then
                local methods = {}
                for _, m in ipairs(c.methods) do methods[m[1]] = instance[m[1]] end
                pcall(Object.DestroyImmediate, holder)
                for _, m in ipairs(c.methods) do
                    refused("destroyed", m[1], call(methods[m[1]], instance, m[2], nil))
                end
                for _, p in ipairs(c.properties) do
                    refused("destroyed", p, function() return instance[p] end)
                    refused("destroyed", p, function() instance[p] = 1 end)
                end
            end
        end
      end
    end
    return table.concat(failures, "\n")
end
)";

// Addresses are never opened by a test.
class ClosedDevice : public host::Device::Backend {
public:
    void Vibrate(int64_t) override {}
    void OpenUrl(const std::string&) override {}
};

std::string Arity(const host::MethodInfo& method) {
    int least = std::numeric_limits<int>::max();
    int most = 0;
    for (const host::Overload& overload : method.overloads) {
        least = std::min(least, overload.minArgs);
        most = std::max(most, overload.maxArgs);
    }
    return fmt::format("{{\"{}\", {}, {}}}", method.name, least, most);
}

// The registry as a script table: for each class its path, kind, and members with their argument counts.
std::string ClassTable() {
    std::string out = "classes = {\n";
    for (const host::ClassInfo* type : host::ClassRegistry::Instance().all()) {
        if (!type->scriptVisible()) {
            continue;
        }
        std::vector<std::string> statics, methods, properties, staticProperties;
        for (const host::ClassInfo* c = type; c; c = c->base()) {
            for (const host::MethodInfo& m : c->methods()) {
                if (m.name.starts_with("__")) {
                    continue;
                }
                if (!m.isStatic) {
                    methods.push_back(Arity(m));
                } else if (c == type) {
                    statics.push_back(Arity(m));
                }
            }
            for (const host::PropertyInfo& p : c->properties()) {
                (p.isStatic ? staticProperties : properties).push_back(fmt::format("\"{}\"", p.name));
            }
        }
        if (const host::MethodInfo* constructor = type->constructor()) {
            statics.push_back(Arity(host::MethodInfo{"New", true, constructor->overloads}));
        }
        out += fmt::format(
            "{{ path = \"{}\", object = {}, component = {}, value = {}, statics = {{ {} }}, methods = {{ {} }}, "
            "properties = {{ {} }}, staticProperties = {{ {} }} }},\n",
            type->name(), type->isObject(), type->isComponent() && type->canCreate(), type->isValue(),
            fmt::join(statics, ", "), fmt::join(methods, ", "), fmt::join(properties, ", "),
            fmt::join(staticProperties, ", "));
    }
    return out + "}\n";
}

class BoundMembersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Members that write files write them here, never into the source or build tree.
        root_ = vossel::testing::FreshTestFolder("bound");
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(root_);
        host::Application::SetPersistentDataPath(root_.string());
        host::Device::Install(std::make_unique<ClosedDevice>());
        // Accepted calls log what they make of their strange arguments; only a crash fails here.
        previousHook_ = host::Log::SetHook([](host::LogType, std::string_view, std::string_view) {});
        Client::RegisterClasses();
        host::World::Instance().Reset();
        // The configuration the managers read when they wake, as the shipped template gives it.
        Vossel::AppConst::Reset();
        Vossel::AppConst::SetTemplateSource([](const std::string& path) -> std::shared_ptr<const host::Template> {
            if (path != "AppConst") {
                return nullptr;
            }
            return std::make_shared<host::Template>(
                "AppConst", nlohmann::json{{"name", "AppConst"}, {"components", {{{"type", "Vossel.AppConst"}}}}});
        });
    }
    void TearDown() override {
        host::World::Instance().Reset();
        host::Log::SetHook(std::move(previousHook_));
        host::Device::Install(nullptr);
        std::filesystem::current_path(previousFolder_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::filesystem::path root_;
    std::filesystem::path previousFolder_;
    host::Log::Hook previousHook_;
};

TEST_F(BoundMembersTest, WrongCallsAreScriptErrorsNeverCrashes) {
    host::script::LuaState lua;
    lua.DoString(fmt::format("VARARGS = {} MOST = {}\n", 1 << 20, kMostArguments) + ClassTable(), "=classes");
    lua.DoString(kProbe, "=probe");
    // VOSSEL_PROBE_CLASS=Vossel.Util probes that class alone, to find which one fails; "?" lists them.
    const char* only = std::getenv("VOSSEL_PROBE_CLASS");
    const std::string failures = lua.GetFunction("probeAll").Invoke<std::string>(std::string(only ? only : ""));
    for (int i = 0; i < kFramesAfter; ++i) {
        host::World::Instance().Frame(1.0 / 60.0);
    }
    EXPECT_EQ(failures, "");
}

}  // namespace
}  // namespace app

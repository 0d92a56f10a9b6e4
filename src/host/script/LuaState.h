#pragma once

#include "host/script/Function.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Component;
}

namespace host::script {

class LuaState;

// What handles share with their state: gone (L null) once the state is closed.
struct StateCore {
    State* L = nullptr;
    LuaState* owner = nullptr;
    int callDepth = 0;
    bool closeRequested = false;
    static std::shared_ptr<StateCore> Of(State* L);
};

// The per-frame beats that scripts register functions on. Removal during a beat is safe.
class Beat {
public:
    void Add(Function fn, Handle self);
    void Remove(const Function& fn, const Handle& self);
    void Run();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Function fn;
        Handle self;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

// The one script state of the process (LuaJIT), with the JSON and protobuf modules, the bound classes, one
// reader for every script file that is run or required, the beats and script routines.
class LuaState {
public:
    // Answers the bytes of a script file, or nothing when no place holds it.
    using Reader = std::function<std::optional<std::string>(const std::string& fileName)>;

    LuaState();
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    static LuaState* Current();
    State* raw() const { return core_->L; }
    bool closed() const { return core_->L == nullptr; }

    void SetReader(Reader reader) { reader_ = std::move(reader); }
    // Text that lists the places searched, for the "cannot open" error.
    void SetSearchDescription(std::function<std::string(const std::string&)> describe) {
        describeSearch_ = std::move(describe);
    }
    std::optional<std::string> ReadFile(const std::string& fileName) const;

    // Runs a script file through the reader; failures are thrown as ScriptError.
    void DoFile(const std::string& fileName);
    void DoString(const std::string& code, const std::string& chunkName = "=string");
    // A global function by dotted name ("Zunder.OnEvent"), or an empty handle.
    Function GetFunction(const std::string& dottedName) const;
    Table GetTable(const std::string& dottedName) const;
    // A new empty table (an empty handle once the state is closed).
    Table NewTable() const;
    void Collect();

    Beat& updateBeat() { return update_; }
    Beat& lateUpdateBeat() { return lateUpdate_; }
    Beat& fixedUpdateBeat() { return fixedUpdate_; }

    // The component that script routines run on.
    void SetRoutineHost(Component* host);
    Component* routineHost() const;

    // Closes the state now, or once the outermost script call has returned when a script asks for it.
    void Close();
    void CloseNow();
    const std::shared_ptr<StateCore>& core() const { return core_; }

private:
    void OpenModules();
    void InstallReader();
    void InstallRoutines();
    void PushDotted(const std::string& dottedName) const;

    std::shared_ptr<StateCore> core_;
    Reader reader_;
    std::function<std::string(const std::string&)> describeSearch_;
    Beat update_, lateUpdate_, fixedUpdate_;
    std::shared_ptr<Ref<Component>> routineHost_;
};

}  // namespace host::script

/*
 * Keeps one persistent sign-in component, created on first request, and turns text answers into
 * script calls. ReqLogin stores a pair of callbacks, and OnLoginCallback later splits the answer
 * and calls one of them, so an answer that comes before ReqLogin reaches no function.
 * Authorisation answers bypass the callbacks and go out through OnMessage.
 */
#include "services/SignInWithApple.h"

#include "framework/CommonUtils.h"
#include "framework/LogWriter.h"
#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"

#include <vector>

namespace {

constexpr size_t kFailureField = 5;
// A count, where the constant above is an index: fields 1 to 4 are read, so at least five must
// exist.
constexpr size_t kAccountFields = 5;

host::Ref<SignInWithApple>& Instance() {
    static host::Ref<SignInWithApple> instance;
    return instance;
}

}  // namespace

SignInWithApple* SignInWithApple::GetInstance() {
    LogWriter::LuaPrint("SignInWithApple GetInstance");
    if (!Instance()) {
        LogWriter::LuaPrint("SignInWithApple Init");
        host::Ref<host::GameObject> object = host::GameObject::Create("SignInWithApple");
        host::World::Instance().DontDestroyOnLoad(*object);
        Instance() = object->AddComponent<SignInWithApple>();
    }
    return Instance().get();
}

void SignInWithApple::ResetInstance() {
    Instance() = {};
}

void SignInWithApple::ReqLogin(host::script::Function succeed, host::script::Function fail) {
    // Both callbacks are replaced together and stay set after an answer, so a further answer calls
    // the same pair again.
    succeedCallback = std::move(succeed);
    failCallback = std::move(fail);
    Login();
}

void SignInWithApple::Login() {
    LogWriter::LuaPrint("LoginInternal");
}

void SignInWithApple::OnLoginCallback(const std::string& text) {
    // The answer carries the credentials: it stays out of the log, which is mailed to support.
    LogWriter::LuaPrint("OnLoginCallback ");
    const std::vector<std::string> fields = CommonUtils::SplitKeepingEmpty(text, '|');
    // "u|a|b|c|d" has no sixth field and "u|a|b|c|d|" has an empty one, so both succeed. The size
    // test comes first to keep the index in range.
    const bool succeeded = fields.size() <= kFailureField || fields[kFailureField].empty();
    if (succeeded) {
        if (!succeedCallback) {
            return;
        }
        // A short answer still counts as success, but the function is then called without
        // arguments.
        if (fields.size() < kAccountFields) {
            host::Guarded("SignInWithApple succeed", [&] { succeedCallback.Call(); });
            return;
        }
        // The fields go in reverse: "u|a|b|c|d" calls the function with d, c, b, a, and u is not
        // passed.
        host::Guarded("SignInWithApple succeed",
                      [&] { succeedCallback.Call(fields[4], fields[3], fields[2], fields[1]); });
    } else if (failCallback) {
        host::Guarded("SignInWithApple fail", [&] { failCallback.Call(fields[kFailureField]); });
    }
}

void SignInWithApple::OnAuthCallback(const std::string& text) {
    LogWriter::LuaPrint("OnAuthCallback " + text);
    // Only the exact text "1" is sent on as true.
    OnMessage("check_auth_result", text == "1");
}

/*
 * Carries a sign-in from the request to the script callback across two threads. LoginGoogle
 * configures the service and starts it, OnSignInDone stores the answer under the lock, and Report,
 * queued from there, hands the stored values to the scripts. The lock guards the login flag,
 * status, token and user id, while the configuration and its flag are used outside it. Without a
 * registered result function the outcome is stored but not reported.
 */
#include "services/GoogleSignInUtil.h"

#include "framework/EventProcessor.h"
#include "host/core/Log.h"
#include "host/script/Class.h"

namespace {

using Outcome = host::AccountSignIn::Answer::Outcome;

// Returned by reference so that Instance can fill the pointer and ResetInstance can empty it.
std::unique_ptr<GoogleSignInUtil>& Shared() {
    static std::unique_ptr<GoogleSignInUtil> instance;
    return instance;
}

}  // namespace

const host::ClassInfo& GoogleSignInUtil::GetClass() const {
    return host::script::ClassOf<GoogleSignInUtil>();
}

GoogleSignInUtil& GoogleSignInUtil::Instance() {
    if (!Shared()) {
        Shared() = std::make_unique<GoogleSignInUtil>();
    }
    return *Shared();
}

void GoogleSignInUtil::ResetInstance() {
    Shared().reset();
}

void GoogleSignInUtil::LoginGoogle() {
    host::AccountSignIn::Backend& service = host::AccountSignIn::Current();
    // webClientId is read on the first login and again on the first one after OnSignOut has ended
    // a login; a change in between has no effect.
    if (!_initialized) {
        _config = host::AccountSignIn::Configuration{webClientId, true, false};
        _initialized = true;
    }
    service.SetConfiguration(*_config);
    service.configuration().useGameSignIn = false;
    service.configuration().requestIdToken = true;
    host::LogInfo("Calling SignIn");
    service.SignIn(host::Bind(this, &GoogleSignInUtil::OnSignInDone));
}

void GoogleSignInUtil::OnSignInDone(const host::AccountSignIn::Answer& answer) {
    {
        std::lock_guard lock(_lock);
        switch (answer.outcome) {
            case Outcome::Failed:
                _authStatus = "error";
                break;
            case Outcome::Cancelled:
                _authStatus = "Canceled";
                break;
            case Outcome::Succeeded:
                _authStatus = "Success";
                _loggedIn = true;
                _idToken = answer.account.idToken;
                _userId = answer.account.userId;
                break;
        }
    }
    switch (answer.outcome) {
        case Outcome::Failed:
            if (answer.failure) {
                host::LogInfo("Got Error: {} {}", answer.failure->statusName, answer.failure->message);
            } else {
                host::LogInfo("Got Unexpected Exception?!?{}", answer.failureText);
            }
            break;
        case Outcome::Cancelled:
            host::LogInfo("Canceled");
            break;
        case Outcome::Succeeded:
            host::LogInfo("Welcome: {}!", answer.account.displayName);
            host::LogInfo("Welcome: {}!", answer.account.userId);
            break;
    }
    host::LogInfo("test_google");
    EventProcessor::QueueEvent(host::Bind(this, &GoogleSignInUtil::Report));
}

// Copies the fields first and calls the script with the lock released, because the script may call
// GetAceessToken or GetUserId, which take the same non-recursive mutex. The values are those
// stored when this runs, not when it was queued.
void GoogleSignInUtil::Report() {
    std::string status, token, user;
    {
        std::lock_guard lock(_lock);
        status = _authStatus;
        token = _idToken;
        user = _userId;
    }
    if (_luaCallback) {
        host::Guarded("GoogleSignInUtil result", [&] { _luaCallback.Call(std::string("login"), status, token, user); });
    }
}

std::string GoogleSignInUtil::GetAceessToken() {
    std::lock_guard lock(_lock);
    return _idToken;
}

std::string GoogleSignInUtil::GetUserId() {
    std::lock_guard lock(_lock);
    return _userId;
}

// Swapping the flag under the lock lets one call through per login, and a repeated call does
// nothing. The token and user id stay readable afterwards.
void GoogleSignInUtil::OnSignOut() {
    bool signedIn = false;
    {
        std::lock_guard lock(_lock);
        signedIn = std::exchange(_loggedIn, false);
    }
    if (signedIn) {
        _initialized = false;
        host::AccountSignIn::Current().SignOut();
    }
}

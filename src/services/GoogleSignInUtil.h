#pragma once

#include "host/graph/Object.h"
#include "host/platform/Identity.h"
#include "host/script/Function.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

// Signs the player in with the account service, asking for an ID token, and hands the outcome to the scripts'
// result function on the main thread: ("login", outcome, ID token, user id). A failed or cancelled sign-in keeps
// the token and user id of the last successful one. No token reaches the log.
class GoogleSignInUtil : public host::Object {
public:
    const host::ClassInfo& GetClass() const override;
    static GoogleSignInUtil& Instance();
    // Forgets the shared instance (tests).
    static void ResetInstance();

    std::string webClientId = "418625907731-k2v9d0qj7c4xnm3r8s1tyh5wpfb6aeuz.apps.googleusercontent.com";

    void RegisterRcvListener(host::script::Function luaFunction) { _luaCallback = std::move(luaFunction); }
    void LoginGoogle();
    std::string GetAceessToken();
    std::string GetUserId();
    void OnSignOut();
    void Update() {}

private:
    void OnSignInDone(const host::AccountSignIn::Answer& answer);
    void Report();

    std::optional<host::AccountSignIn::Configuration> _config;
    host::script::Function _luaCallback;
    bool _initialized = false;
    // Written by the sign-in's worker thread, read on the main thread.
    std::mutex _lock;
    bool _loggedIn = false;
    std::string _authStatus;
    std::string _idToken;
    std::string _userId;
};

#pragma once

#include "framework/Base.h"
#include "host/script/Function.h"

#include <string>

// The entry point of the other platform's account sign-in: the scripts ask it to sign in and to check the
// authorisation, and the native side answers with two text messages. Nothing is started on this device, so its
// answers come only from a native side that sends them, or from scripts.
class SignInWithApple : public Manager {
public:
    static SignInWithApple* GetInstance();
    // Forgets the instance (tests).
    static void ResetInstance();

    void ReqLogin(host::script::Function succeedCallback, host::script::Function failCallback);
    void Login();
    void CheckAuth(const std::string&) {}
    // "u|a|b|c|d|e": succeeded unless the sixth field is set; then the failure names it.
    void OnLoginCallback(const std::string& text);
    void OnAuthCallback(const std::string& text);

private:
    host::script::Function succeedCallback;
    host::script::Function failCallback;
};

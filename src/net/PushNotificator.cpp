/*
 * Receives named messages with one text each and passes them on to the scripts as launcher events.
 * Handlers filter or rewrite the text, then call Forward, which starts a routine that delivers the
 * event. The resize handler also changes the UI scaler first, and a few messages end in the log or
 * in a log setting without any event.
 */
#include "net/PushNotificator.h"

#include "framework/GameManager.h"
#include "framework/LauncherEvent.h"
#include "framework/LogWriter.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/graph/World.h"
#include "host/render/Screen.h"
#include "host/script/Class.h"
#include "host/widgets/CanvasScaler.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr const char* kReadyTable = "Game";
constexpr const char* kLocalPrefix = "LocalContext:";
constexpr const char* kAwardPrefix = "awardID:";
constexpr const char* kUiRootTag = "UIRoot";
// A message this soon after the start or a resume is the one the user tapped.
constexpr float kJustOpenedSeconds = 2.0f;

bool StartsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 can match at the start alone, so the rest of a long text
    // is not scanned.
    return text.rfind(prefix, 0) == 0;
}

// A side of the screen: a finite number above zero ("nan", "inf", 0 and below are no size).
std::optional<float> ParseSide(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    // Unlike stream parsing this ignores the locale and skips no leading blanks. Parsing "1080px"
    // stops at the "p", so the test for the end below refuses it.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end || !std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void PushNotificator::Forward(const std::string& name, const std::string& type, const std::string& content) {
    // The four fields are the table, the event name, the type and the content. Handlers differ in
    // whether their text travels as type or as content, and scripts depend on that place.
    StartRoutine(Vossel::DeliverLauncherEvent({kReadyTable, name, type, content}));
}

void PushNotificator::OnRegisteredForPushNotifications(const std::string&) {
    // The token stays out of the log: the log is mailed to support.
    LogWriter::LuaPrint("Received token: ");
}

void PushNotificator::OnFailedToRegisteredForPushNotifications(const std::string& error) {
    LogWriter::LuaPrint("Error ocurred while registering to push notifications: \n" + error);
}

void PushNotificator::OnPushNotificationsReceived(const std::string& payload) {
    host::LogInfo("Received push notificaiton: {}", payload);
    Forward("OnNotification", payload, "");
}

void PushNotificator::OnLocalNotificationsReceived(const std::string& payload) {
    host::LogInfo("Received push notificaiton: {}", payload);
    // A payload without the prefix is logged and goes no further.
    if (StartsWith(payload, kLocalPrefix)) {
        Forward("OnLocalNotification", payload, "");
    }
}

void PushNotificator::OnFireBaseMsg(const std::string& payload) {
    host::LogInfo("Received OnFireBaseMsg: {}", payload);
    if (!StartsWith(payload, kAwardPrefix)) {
        return;
    }
    // If the stamp is 100.0, a message at 101.5 is 1.5 seconds old and counts as tapped, while one
    // at 102.0 is not below the limit and goes out as OnFireBaseMsg.
    if (host::Time::realtimeSinceStartup() - Vossel::GameManager::S_PauseStamp < kJustOpenedSeconds) {
        host::LogInfo("into  OnLocalNotification{}", payload);
        // The prefix gives the text the same form as a real local notification: "awardID:7"
        // becomes "LocalContext:awardID:7".
        Forward("OnLocalNotification", kLocalPrefix + payload, "");
    } else {
        host::LogInfo("into  OnFireBaseMsg{}", payload);
        Forward("OnFireBaseMsg", payload, "");
    }
}

void PushNotificator::OnOpenURL(const std::string& link) {
    host::LogInfo("Received OnOpenURL: {}", link);
    Forward("OnOpenURL", link, "");
}

void PushNotificator::OnResize(const std::string& size) {
    const size_t bar = size.find('|');
    // "1920|1080" splits at position 4 into "1920" and "1080". Without a bar both sides stay
    // empty, and a second bar ends up in the height text, where parsing refuses it.
    const auto width = bar == std::string::npos ? std::nullopt : ParseSide(size.substr(0, bar));
    const auto height = bar == std::string::npos ? std::nullopt : ParseSide(size.substr(bar + 1));
    if (!width || !height) {
        host::LogError("OnResize: the size \"{}\" is not width|height", size);
        return;
    }
    host::GameObject* root = host::World::Instance().FindWithTag(kUiRootTag);
    auto* scaler = root ? root->GetComponent<host::CanvasScaler>() : nullptr;
    // Without a scaler the scripts are not told either, so an OnResize event means that the new
    // resolution is already in place.
    if (!scaler) {
        host::LogError("OnResize: no canvas scaler on the object tagged {}", kUiRootTag);
        return;
    }
    // Set before the event is started, so scripts that lay out their UI on OnResize read the new
    // value.
    scaler->referenceResolution = {*width, *height};
    Forward("OnResize", "", size);
}

void PushNotificator::OnFileAccess(const std::string& result) {
    Forward("OnFileAccess", "", result);
}

void PushNotificator::OnMobileAgent() {
    // Nothing in this class switches this back off.
    LogWriter::SetSkipWrite(true);
}

// Publishes the handlers by name. A new handler needs its own entry here to be reachable as a
// message, and the text is the name the sender has to use.
void PushNotificator::Describe(host::script::Class<PushNotificator>& c) {
    c.Extends<host::Component>();
    c.Message("OnRegisteredForPushNotifications", &PushNotificator::OnRegisteredForPushNotifications);
    c.Message("OnFailedToRegisteredForPushNotifications", &PushNotificator::OnFailedToRegisteredForPushNotifications);
    c.Message("OnPushNotificationsReceived", &PushNotificator::OnPushNotificationsReceived);
    c.Message("OnLocalNotificationsReceived", &PushNotificator::OnLocalNotificationsReceived);
    c.Message("OnFireBaseMsg", &PushNotificator::OnFireBaseMsg);
    c.Message("OnOpenURL", &PushNotificator::OnOpenURL);
    c.Message("OnResize", &PushNotificator::OnResize);
    c.Message("OnFileAccess", &PushNotificator::OnFileAccess);
    c.Message("OnMobileAgent", &PushNotificator::OnMobileAgent);
}

void UIDeviceOrientation::Start() {
    host::LogWarning("Add UIDeviceOrientation");
}

void UIDeviceOrientation::OnRectTransformDimensionsChange() {
    host::LogWarning("Device Oriented to{} Input {}", host::Screen::orientationName(),
                     host::Screen::deviceOrientationName());
}

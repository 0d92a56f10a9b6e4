#pragma once

#include "host/graph/Component.h"
#include "host/widgets/RectTransform.h"

#include <string>

// Turns the native messages of the application's Android side (push tokens, push and local notifications,
// promotional messages, opened links, screen resizes, file-access results) into events for `Zunder.OnEvent`,
// each held frame by frame until the game's scripts are loaded.
class PushNotificator : public host::Component {
public:
    void OnRegisteredForPushNotifications(const std::string& token);
    void OnFailedToRegisteredForPushNotifications(const std::string& error);
    void OnPushNotificationsReceived(const std::string& payload);
    void OnLocalNotificationsReceived(const std::string& payload);
    void OnFireBaseMsg(const std::string& payload);
    void OnOpenURL(const std::string& link);
    // "width|height": the UI root's reference resolution. A malformed text, or a side that is not a finite number
    // above zero, changes nothing and sends nothing.
    void OnResize(const std::string& size);
    void OnFileAccess(const std::string& result);
    void OnMobileAgent();

    static void Describe(host::script::Class<PushNotificator>& c);

private:
    void Forward(const std::string& name, const std::string& type, const std::string& content);
};

// Logs the screen's and the device's orientation whenever its rectangle changes size.
class UIDeviceOrientation : public host::Component, public host::RectTransformListener {
public:
    void Start() override;
    void OnRectTransformDimensionsChange() override;
};

/*
 * Adds up frame times and, past the refresh interval, shows the rate of the latest frame alone,
 * not an average.
 */
#include "framework/FPSWatcher.h"

#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/widgets/Text.h"

#include <fmt/format.h>

void FPSWatcher::Start() {
    txt_fps = gameObject().GetComponent<host::Text>();
}

void FPSWatcher::Update() {
    const float delta = host::Time::deltaTime();
    if (_counter > kRefreshSeconds) {
        _counter = 0.0f;
        if (txt_fps && delta > 0.0f) {
            // A frame of 0.016 s shows 62.50; a rate of 9.5 shows 09.50.
            txt_fps->setText(fmt::format("{:05.2f}", 1.0f / delta));
        }
    }
    _counter += delta;
}

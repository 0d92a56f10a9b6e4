// The effects sample: in a window, or with --shot FILE drawn once without one into a picture.

#include "EffectsSample.h"

#include "framework/LogWriter.h"
#include "host/clips/Register.h"
#include "host/core/Log.h"
#include "host/graph/Register.h"
#include "host/graph/World.h"
#include "host/input/EventSystem.h"
#include "host/input/PlatformInput.h"
#include "host/render/AppLoop.h"
#include "host/render/GraphicsDevice.h"
#include "host/render/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/GraphicRaycaster.h"
#include "host/widgets/Presenter.h"
#include "host/widgets/Register.h"
#include "ui/effects/Register.h"
#include "ui/lists/Register.h"

#include <cstring>
#include <string>

int main(int argc, char** argv) {
    host::RegisterWidgetClasses();
    host::clips::RegisterClipClasses();
    ui::RegisterListClasses();
    ui::RegisterEffectClasses();
    LogWriter::SetSkipWrite(true);  // no log folder here
    host::CanvasUpdates::Install();
    std::string shot;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--shot") == 0) {
            shot = argv[i + 1];
        }
    }
    try {
        if (!shot.empty()) {
            host::Screen::SetSize(host::Screen::kReferenceWidth, host::Screen::kReferenceHeight);
            auto device = host::GraphicsDevice::CreateHeadless(host::Screen::width(), host::Screen::height());
            samples::BuildEffectsSample();
            host::World::Instance().Frame(1.0 / 60.0);
            host::Presenter::DrawFrame(*device);
            const bool written = device->Capture(shot);
            host::World::Instance().Quit();
            return written ? 0 : 1;
        }
        host::AppLoop loop({"Vossel effects", 0, 0});
        host::Presenter::Install(&loop.device());
        host::EventSystem::Install();
        host::PlatformInput input;
        loop.SetInputSink(&input);
        samples::BuildEffectsSample();
        for (host::Canvas* canvas : host::Canvas::all()) {
            if (canvas->isRootCanvas() && !canvas->gameObject().GetComponent<host::GraphicRaycaster>()) {
                canvas->gameObject().AddComponent<host::GraphicRaycaster>();  // the sample's widgets take touches
            }
        }
        const int code = loop.Run();
        host::Presenter::Install(nullptr);
        return code;
    } catch (const std::exception& e) {
        host::LogError("{}", e.what());
        return 1;
    }
}

// The widgets sample: in a window, or with --shot FILE drawn once without one into a picture.

#include "WidgetsSample.h"
#include "common/SampleKit.h"

#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/Register.h"

int main(int argc, char** argv) {
    host::RegisterWidgetClasses();
    host::CanvasUpdates::Install();
    return samples::RunSample(argc, argv, "Vossel widgets", &samples::BuildWidgetsSample);
}

// The effects sample: in a window, or with --shot FILE drawn once without one into a picture.

#include "EffectsSample.h"
#include "common/SampleKit.h"

#include "framework/LogWriter.h"
#include "host/assets/Register.h"
#include "host/clips/Register.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/Register.h"
#include "ui/effects/Register.h"
#include "ui/lists/Register.h"

int main(int argc, char** argv) {
    host::RegisterWidgetClasses();
    host::RegisterAssetTypes();
    host::clips::RegisterClipClasses();
    ui::RegisterListClasses();
    ui::RegisterEffectClasses();
    LogWriter::SetSkipWrite(true);  // a sample keeps no log folder
    host::CanvasUpdates::Install();
    return samples::RunSample(argc, argv, "Vossel effects", &samples::BuildEffectsSample);
}

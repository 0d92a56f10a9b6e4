/*
 * Passes each frame's update on to `LogWriter`, which writes held lines.
 */
#include "framework/LogUpdater.h"

#include "framework/LogWriter.h"

void LogUpdater::Update() {
    LogWriter::Update();
}

#pragma once

#include "host/graph/Routine.h"

// A wait that scripts hand to routines: a frame, seconds of game time, the end of the frame or a fixed step.
struct YieldInstruction {
    host::Wait wait;

    static YieldInstruction Frame() { return {host::Wait{host::Wait::Kind::Frame}}; }
    static YieldInstruction Seconds(double seconds) { return {host::Wait{host::Wait::Kind::Seconds, seconds}}; }
    static YieldInstruction EndOfFrame() { return {host::Wait{host::Wait::Kind::EndOfFrame}}; }
    static YieldInstruction FixedUpdate() { return {host::Wait{host::Wait::Kind::FixedStep}}; }
};

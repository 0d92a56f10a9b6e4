#pragma once

union SDL_Event;

namespace host {

// Feeds the input sink from the window's events: the left mouse button and real fingers as touches, keys (the
// device back key as Escape), typed text and the wheel. Window points (y down) become screen pixels (y up);
// `pixelsPerPoint` is the drawable size over the window size. Answers whether the event was input.
bool FeedSdlEvent(const SDL_Event& event, float windowHeightInPoints, float pixelsPerPoint);

}  // namespace host

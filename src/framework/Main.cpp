#include "framework/Main.h"

#include "framework/AppFacade.h"
#include "framework/TraceMessage.h"
#include "framework/Util.h"

namespace Vossel {

void Main::Start() {
    // The HTTP settings (500 connections a host, TLS up to 1.2, no expect-continue, no Nagle) belong to the
    // network layer's client, which applies them to every request it makes.
    TraceMessage::Post(TraceMessage::CollectorUrl(),
                       TraceMessage::Launch(TraceMessage::CurrentDevice(), Util::NetAvailable()), this);
    AppFacade::Instance().StartUp();
}

}  // namespace Vossel

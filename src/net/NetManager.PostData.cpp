#include "net/NetManager.h"
#include "host/graph/Component.h"
#include "host/graph/Routine.h"
#include "net/NetTransport.h"

namespace Vossel {

bool NetManager::s_postWaiting = false;
std::optional<std::string> NetManager::s_postError;
std::optional<std::string> NetManager::s_postDataBytes;

namespace {

constexpr const char* kWait = "wait";
constexpr const char* kSuccess = "success";
constexpr const char* kFormType = "application/x-www-form-urlencoded";
// Bounds connecting and writing as well as the answer, so a silent server cannot hold the slot forever.
constexpr double kPostTimeOutSeconds = 15;
constexpr unsigned char kFirstNonAscii = 0x80;
constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuation = 0x80;

// Each character outside ASCII (one UTF-8 sequence) becomes "?".
std::string Ascii(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < kFirstNonAscii) {
            out += c;
        } else if ((byte & kContinuationMask) != kContinuation) {
            out += '?';
        }
    }
    return out;
}

struct Post {
    uint64_t id = 0;
    host::http::HttpCallPtr call;
    host::script::Function onPost;
};

uint64_t& LastPost() {
    static uint64_t last = 0;
    return last;
}

// Ends a post whatever became of its host: the post started last clears the in-flight state, so a host
// destroyed mid-post cannot leave every later caller answered "wait".
void EndPost(uint64_t id, const host::http::HttpCall& call) {
    if (id == LastPost()) {
        NetManager::s_postError = call.response().error;
        NetManager::s_postWaiting = false;
    }
}

host::Routine AwaitPost(std::shared_ptr<Post> post) {
    while (post->call->inFlight()) {
        co_await host::NextFrame();
    }
    if (post->onPost) {
        const std::string& error = post->call->response().error;
        post->onPost.Call(error.empty() ? std::string(kSuccess) : error);
        post->onPost.Release();
    }
}

}  // namespace

void NetManager::PostData(const std::string& url, const std::string& strData, host::script::Function onPost,
                          host::Component* behaviour) {
    if (onPost && s_postWaiting) {
        onPost.Call(std::string(kWait));
        onPost.Release();
        return;
    }
    s_postError.reset();
    if (!behaviour) {
        return;
    }
    host::http::HttpRequest request = NetTransport::Request(url);
    request.method = "POST";
    request.contentType = kFormType;
    request.body = Ascii(strData);
    request.timeoutSeconds = kPostTimeOutSeconds;
    request.certificateCheck = NetTransport::PinnedCheck(url);
    s_postDataBytes = request.body;
    s_postWaiting = true;
    auto post = std::make_shared<Post>();
    post->id = ++LastPost();
    post->onPost = std::move(onPost);
    post->call = NetTransport::Get().Start(std::move(request),
                                           [id = post->id](const host::http::HttpCall& call) { EndPost(id, call); });
    behaviour->StartRoutine(AwaitPost(std::move(post)));
}

}  // namespace Vossel

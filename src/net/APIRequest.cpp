/*
 * Runs one request as a routine on its owner. Attempt calls Send, which hands the call to the
 * transport, then waits frame by frame until Complete clears isRequesting. A failed attempt uses
 * up one of the setting's retries and starts again on the same object. Success or the last failure
 * is reported to NetManager under the request's key.
 */
#include "net/APIRequest.h"

#include "framework/LogWriter.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/graph/Component.h"
#include "host/script/Class.h"
#include "net/NetManager.h"
#include "net/NetTransport.h"

namespace Vossel {

namespace {

constexpr const char* kContentTypeHeader = "content-type";
constexpr int32_t kDefaultTimeOut = 5;
constexpr int32_t kFirstErrorStatus = 400;

}  // namespace

// `url` and `uid` read the member `setting`, not the moved-from parameter. This depends on
// `setting` being declared before them in the class, and on the record not being null.
APIRequest::APIRequest(host::Component* owner, std::shared_ptr<APIRequestSetting> record)
    : exeBehaviour(owner), setting(std::move(record)), url(setting->_reqURL), uid(setting->_uid) {}

const host::ClassInfo& APIRequest::GetClass() const {
    return host::script::ClassOf<APIRequest>();
}

void APIRequest::Run(const std::shared_ptr<APIRequest>& request) {
    if (host::Component* owner = request->exeBehaviour.get()) {
        owner->StartRoutine(Attempt(request));
    }
}

// Takes the pointer by value so the routine itself keeps the request alive while it is suspended.
host::Routine APIRequest::Attempt(std::shared_ptr<APIRequest> self) {
    self->_error.reset();
    // Must be set before Send, which clears it at once when the form cannot be written; set
    // afterwards, the loop below would never end.
    self->isRequesting = true;
    LogWriter::LuaPrint("request url " + self->url + " uid:" + std::to_string(self->uid));
    self->Send();
    while (self->isRequesting) {
        co_await host::NextFrame();
    }
    LogWriter::LuaPrint("req finish " + std::to_string(self->uid));
    if (self->_error && !self->_error->empty()) {
        LogWriter::LuaPrint("down error " + std::to_string(self->uid) + " error:" + *self->_error);
        // The count covers attempts, the first included: 3 allows three tries (3 to 2, 2 to 1,
        // then 1 to 0 ends it), and 0 or 1 allows a single one.
        if (--self->setting->_retryTimes > 0) {
            Run(self);
            co_return;
        }
    }
    if (NetManager* manager = NetManager::Instance()) {
        manager->FinishRequest(self->setting->_reqKey, self.get(), false);
    }
}

void APIRequest::Send() {
    host::http::HttpRequest request = NetTransport::Request(url);
    request.timeoutSeconds = setting->_outTime > 0 ? setting->_outTime : kDefaultTimeOut;
    request.certificateCheck = NetTransport::PinnedCheck(url);
    if (setting->IsPost()) {
        request.method = "POST";
        request.body = setting->_postData;
        // A form that cannot be written ends the attempt like a network error, so it goes through
        // the same retry count.
        if (setting->_formSections && !setting->_formSections->empty() &&
            !host::http::SetFormBody(request, *setting->_formSections, host::Random::Engine())) {
            _error = "a form section cannot be written";
            isRequesting = false;
            return;
        }
        for (const auto& [name, value] : setting->_reqHeaders.value_or(TextDictionary{})) {
            if (name == kContentTypeHeader) {
                request.contentType = value;
            } else {
                request.headers.push_back({name, value});
            }
        }
    }
    // The request holds the call in call_, so the callback holds the request only weakly and they
    // do not keep each other alive. A completion after the request is gone does nothing.
    std::weak_ptr<APIRequest> weak = weak_from_this();
    call_ = NetTransport::Get().Start(std::move(request), [weak](const host::http::HttpCall& call) {
        if (auto self = weak.lock()) {
            self->Complete(call.response());
        }
    });
}

void APIRequest::Complete(const host::http::HttpResponse& response) {
    // An answer that arrived can still be a failure: status 404 is not below 400, so it sets the
    // error, and responseData and statusCode stay as they were.
    if (response.ok() && response.status < kFirstErrorStatus) {
        host::LogWarning("Response api {} length {}", url, response.body.size());
        responseData = response.body;
        statusCode = response.status;
    } else {
        _error = response.ok() ? host::http::StatusErrorText(response.status) : response.error;
    }
    isRequesting = false;
}

}  // namespace Vossel

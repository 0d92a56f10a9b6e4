#pragma once

#include "host/graph/Object.h"
#include "host/graph/Routine.h"
#include "host/http/HttpCall.h"
#include "net/APIRequestSetting.h"

#include <memory>
#include <optional>
#include <string>

namespace host {
class Component;
}

namespace Vossel {

// One queued API request while it runs: every attempt reuses it. The transport's completion stores the results
// first and clears `isRequesting` last; the routine reads them only after it saw the flag clear.
class APIRequest : public host::Object, public std::enable_shared_from_this<APIRequest> {
public:
    APIRequest(host::Component* owner, std::shared_ptr<APIRequestSetting> setting);
    const host::ClassInfo& GetClass() const override;

    // Starts an attempt as a routine on the owner.
    static void Run(const std::shared_ptr<APIRequest>& request);

    std::string text() const { return responseData.value_or(""); }
    int64_t responseCode() const { return statusCode; }
    bool IsDone() const { return responseData.has_value(); }
    std::string bytes() const { return responseData.value_or(""); }
    std::string Error() const { return _error.value_or(""); }
    int32_t UID() const { return uid; }
    bool IsRequesting() const { return isRequesting; }
    void SetIsRequesting(bool value) { isRequesting = value; }
    void Dispose() {}

    const std::shared_ptr<APIRequestSetting>& record() const { return setting; }

    host::Ref<host::Component> exeBehaviour;
    std::shared_ptr<APIRequestSetting> setting;
    std::string url;
    int32_t uid = 0;
    std::optional<std::string> _error;
    bool isRequesting = false;
    std::optional<std::string> responseData;
    int32_t statusCode = -1;

private:
    static host::Routine Attempt(std::shared_ptr<APIRequest> self);
    void Send();
    void Complete(const host::http::HttpResponse& response);

    host::http::HttpCallPtr call_;
};

}  // namespace Vossel

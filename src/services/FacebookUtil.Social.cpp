// The social side of FacebookUtil: the social service's sign-in, graph requests, sharing, app requests and app
// events, and the analytics events.
#include "services/FacebookUtil.h"
#include "framework/CommonUtils.h"
#include "framework/GameManager.h"
#include "framework/LogWriter.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/platform/Analytics.h"
#include "host/script/Class.h"

#include <ctime>
#include <regex>
#include <stdexcept>

namespace {

using host::Social;
using Result = std::optional<Social::Result>;
using Json = nlohmann::json;

// One page holds at most 50 friends, so 120 friends take at least three requests;
// GetInstalledFriend appends the cursor for the later ones.
constexpr const char* kFriendsPath = "/me/friends?fields=installed,id,name&limit=50";
// Shared by Login, which asks for the permission, and hasUserFriendPermission, which looks for it
// in the token, so the two cannot drift apart.
constexpr const char* kFriendPermission = "user_friends";

// A value as the scripts get it: texts as they are, anything else in its JSON form.
std::string Text(const Json& value) {
    // dump() would put quotes around a string, so strings are taken out directly. The number 5
    // becomes "5" and true becomes "true".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Integers as whole numbers, other numbers as doubles, anything else as text.
Social::Parameters ParametersOf(const Json& map) {
    Social::Parameters parameters;
    // Anything but an object, null included, gives an empty list, so an event can be logged
    // without parameters.
    if (!map.is_object()) {
        return parameters;
    }
    for (const auto& [key, value] : map.items()) {
        // The integer test must come first, because is_number() is true for integers too and would
        // turn 3 into 3.0. With this order 3 stays an integer, 2.5 becomes a double and [1,2]
        // becomes the text "[1,2]".
        if (value.is_number_integer()) {
            parameters.emplace_back(key, value.get<int64_t>());
        } else if (value.is_number()) {
            parameters.emplace_back(key, value.get<double>());
        } else {
            parameters.emplace_back(key, Text(value));
        }
    }
    return parameters;
}

host::Analytics::Parameters AnalyticsParameters(const Social::Parameters& parameters) {
    host::Analytics::Parameters converted;
    for (const auto& [key, value] : parameters) {
        // The visit copies whichever type the value holds, so integers, doubles and texts keep
        // their kind on the way to analytics.
        std::visit([&, &key = key](const auto& v) { converted.emplace_back(key, v); }, value);
    }
    return converted;
}

// A standard exception from the analytics library ends here as a log line, so a failed event does
// not interrupt the caller.
void LogAnalytics(const std::string& name, const host::Analytics::Parameters& parameters) {
    try {
        host::Analytics::LogEvent(name, parameters);
    } catch (const std::exception& e) {
        LogWriter::LuaPrint(std::string("catched ") + e.what());
    }
}

// The "getname" and "GetTokenForBusiness" table of a present result.
Json GraphTable(const Social::Result& result) {
    Json table = Json::object();
    if (result.error.empty()) {
        table["status"] = "Success";
        // Reply fields are added after "status", so a field of the same name in the reply would
        // replace "Success".
        for (const auto& [key, value] : result.resultDictionary.items()) {
            table[key] = Text(value);
        }
        return table;
    }
    table["status"] = "Error";
    table["reason"] = result.error;
    if (result.errorDictionary) {
        for (const auto& [key, value] : *result.errorDictionary) {
            table[key] = value;
        }
    }
    return table;
}

// Puts a comma before each part except the first: {"a", "b"} gives "a,b" and an empty list gives
// an empty text.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        text += (i ? "," : "") + parts[i];
    }
    return text;
}

// The text is in UTC, not local time; the epoch itself reads "01/01/1970 00:00:00". Those 19
// characters and the terminator fit the 32-byte buffer.
std::string DateTimeText(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &utc);
    return text;
}

}  // namespace

const host::ClassInfo& FacebookUtil::GetClass() const {
    return host::script::ClassOf<FacebookUtil>();
}

FacebookUtil& FacebookUtil::Instance() {
    static FacebookUtil instance;
    return instance;
}

// Every named event reaches the scripts through this one callback, event name first and table
// second. With no callback set, the event is dropped.
void FacebookUtil::Send(const std::string& event, const Json& table) {
    if (_luaCallback) {
        host::Guarded("FacebookUtil " + event, [&] { _luaCallback.Call(event, table); });
    }
}

void FacebookUtil::InitSDK() {
    Social::Backend& social = Social::Current();
    // An SDK that is already up is not initialized again, but the scripts still get their "inited"
    // event, so they can wait for it in both cases.
    if (social.IsInitialized()) {
        OnInitComplete();
    } else {
        social.Init(host::Bind(this, &FacebookUtil::OnInitComplete), [](bool) {});
    }
}

void FacebookUtil::OnInitComplete() {
    // The completion callback carries no result, so success is read from the SDK's state.
    // Advertiser tracking is switched on only once the SDK is initialized.
    const bool initialized = Social::Current().IsInitialized();
    if (initialized) {
        Social::Current().EnableAdvertiserTracking();
    }
    Send("inited", {{"status", initialized ? "Success" : "Failed"}});
}

void FacebookUtil::Login() {
    // Before initialization this call only starts the SDK and opens no sign-in. The scripts get
    // "inited" rather than "login" and have to call Login again.
    if (!Social::Current().IsInitialized()) {
        InitSDK();
        return;
    }
    Social::Current().LogInWithReadPermissions(
        {"public_profile", kFriendPermission}, host::Bind(this, [](FacebookUtil& self, const Result& result) {
            std::string status;
            std::string text;
            // The order decides the status: a missing result comes first because the later tests
            // dereference it, and an error outranks a cancel. "Empty" is left for a result with no
            // error, no cancel and no text.
            if (!result) {
                status = "Null";
            } else if (!result->error.empty()) {
                status = "Error";
                text = result->error;
            } else if (result->cancelled) {
                status = "Cancelled";
                text = result->rawResult;
            } else if (result->rawResult.empty()) {
                status = "Empty";
            } else {
                status = "Success";
                text = result->rawResult;
            }
            // Only an error's text goes to the log; the raw result of a success or a cancel is
            // sent to the scripts but not logged.
            LogWriter::LuaPrint("FB HandleResult" + status + "||" + (status == "Error" ? text : std::string()));
            self.Send("login", {{"status", status}, {"result", text}});
        }));
}

bool FacebookUtil::IsLogined() {
    return Social::Current().IsLoggedIn();
}

void FacebookUtil::Logout() {
    if (Social::Current().IsLoggedIn()) {
        Social::Current().LogOut();
    }
}

std::string FacebookUtil::GetAceessToken() {
    const auto token = Social::Current().CurrentAccessToken();
    if (!token) {
        LogWriter::LuaPrint("GetAceessToken Null");
        return {};
    }
    return token->text;
}

std::string FacebookUtil::GetUserId() {
    const auto token = Social::Current().CurrentAccessToken();
    if (!token) {
        LogWriter::LuaPrint("GetUserId Null");
        return {};
    }
    return token->userId;
}

// Judges the token held by the SDK without asking the service. It must have a text and a user id,
// and the current time must be before the expiry; at the exact expiry moment it already counts as
// expired.
bool FacebookUtil::CheckFBToken() {
    const auto token = Social::Current().CurrentAccessToken();
    if (!token) {
        LogWriter::LuaPrint("GetAceessToken Null");
        return false;
    }
    if (token->text.empty() || token->userId.empty()) {
        return false;
    }
    LogWriter::LuaPrint("FB Token ExpirationTime:" + DateTimeText(token->expiry));
    return std::chrono::system_clock::now() < token->expiry;
}

void FacebookUtil::GetProfile(const std::string& strFields) {
    Social::Current().GraphGet("/me?fields=" + strFields,
                               host::Bind(this, [](FacebookUtil& self, const Result& result) {
                                   // With no result at all the table is empty and has no "status",
                                   // unlike GetTokenForBusiness, which reports "Error" in that
                                   // case.
                                   const Json table = result ? GraphTable(*result) : Json::object();
                                   LogWriter::LuaPrint("FB OnProfileCallback||");
                                   self.Send("getname", table);
                               }));
}

void FacebookUtil::GetTokenForBusiness() {
    Social::Current().GraphGet(
        "/me?fields=token_for_business", host::Bind(this, [](FacebookUtil& self, const Result& result) {
            self.Send("GetTokenForBusiness", result ? GraphTable(*result) : Json{{"status", "Error"}});
        }));
}

// Reads the permissions recorded in the current token and sends no request. No token means no
// permission.
bool FacebookUtil::hasUserFriendPermission() {
    const auto token = Social::Current().CurrentAccessToken();
    if (!token) {
        return false;
    }
    return std::find(token->permissions.begin(), token->permissions.end(), kFriendPermission) !=
           token->permissions.end();
}

// An empty cursor starts a new walk and forgets the friends of the previous one; a cursor
// continues the walk and keeps them. OnFriendsPage calls this again for each further page, so the
// scripts get one "getInstalledFriends" event at the end, not one per page.
void FacebookUtil::GetInstalledFriend(const std::string& after) {
    std::string path = kFriendsPath;
    if (after.empty()) {
        _cachedFriends.clear();
    } else {
        path += "&after=" + after;
    }
    Social::Current().GraphGet(path, host::Bind(this, &FacebookUtil::OnFriendsPage));
}

void FacebookUtil::OnFriendsPage(const Result& result) {
    if (!result || !result->error.empty() || result->rawResult.empty()) {
        EndFriendsWalk("Error");
        return;
    }
    const Json& reply = result->resultDictionary;
    std::string next;
    try {
        // An error given as a text inside the reply becomes the status itself.
        if (const auto error = reply.find("error"); error != reply.end() && error->is_string()) {
            EndFriendsWalk(error->get<std::string>());
            return;
        }
        const auto data = reply.find("data");
        if (data == reply.end() || !data->is_array()) {
            EndFriendsWalk("emptyData");
            return;
        }
        // A page without entries ends the walk as a success, with whatever the earlier pages
        // collected.
        if (data->empty()) {
            EndFriendsWalk("Success");
            return;
        }
        for (const Json& friendEntry : *data) {
            // Keyed by id, so a friend who appears on two pages is kept once, with the later name.
            // A missing "id" or "name" makes at() throw, and the catch below ends the walk.
            _cachedFriends[Text(friendEntry.at("id"))] = Text(friendEntry.at("name"));
        }
        const auto paging = reply.find("paging");
        // The presence of "next" only tells that another page exists; its address is not used. The
        // request is rebuilt from the "after" cursor instead.
        if (paging == reply.end() || !paging->is_object() || !paging->contains("next")) {
            EndFriendsWalk("Success");
            return;
        }
        next = Text(paging->at("cursors").at("after"));
    } catch (const std::exception& e) {
        host::LogWarning("a friends page cannot be read: {}", e.what());
        EndFriendsWalk("Eception");
        return;
    }
    // Asked for outside the try block, so a failure to send the next request is not reported as an
    // unreadable page.
    GetInstalledFriend(next);
}

void FacebookUtil::EndFriendsWalk(const std::string& status) {
    Json table{{"status", status}};
    // Friends are sent only on success. If the third page fails, the scripts get the status alone,
    // although the first two pages are still in the cache. A successful walk without friends sends
    // an empty object.
    if (status == "Success") {
        Json friends = Json::object();
        for (const auto& [id, name] : _cachedFriends) {
            friends[id] = name;
        }
        table["data"] = friends;
    }
    Send("getInstalledFriends", table);
}

void FacebookUtil::Share(const std::string& url, host::script::Function callback) {
    ShareLink(url, std::move(callback), false);
}

void FacebookUtil::Share_callback_contain_cancel(const std::string& url, host::script::Function callback) {
    ShareLink(url, std::move(callback), true);
}

void FacebookUtil::ShareLink(const std::string& url, host::script::Function callback, bool callOnCancel) {
    static const std::regex absolute(R"(^[A-Za-z][A-Za-z0-9+.\-]*://[^\s/?#]+[^\s]*$)");
    if (!std::regex_match(url, absolute)) {
        throw std::invalid_argument("not an absolute address: " + url);
    }
    Social::Current().ShareLink(url, [callback, callOnCancel](const Result& result) mutable {
        // An error is no success: it is answered as a cancel is.
        const bool shared = result && !result->cancelled && result->error.empty();
        // The callback gets no arguments, so with callOnCancel set a script cannot tell a share
        // from a cancel or an error. Without it, a call means the link was shared.
        if (callback && (shared || callOnCancel)) {
            host::Guarded("FacebookUtil share", [&] { callback.Call(); });
        }
        callback.Release();
    });
}

void FacebookUtil::inviteDlg(const std::string& title, const std::string& message, host::script::Function callback) {
    SendAppRequest(message, std::nullopt, title, std::move(callback), true);
}

void FacebookUtil::appRequest(const std::string& to, const std::string& title, const std::string& message,
                              host::script::Function callback) {
    // The recipients come as one comma-separated text. inviteDlg passes no list at all, which is
    // different from an empty one.
    SendAppRequest(message, CommonUtils::SplitKeepingEmpty(to, ','), title, std::move(callback), false);
}

void FacebookUtil::SendAppRequest(const std::string& message, const std::optional<std::vector<std::string>>& to,
                                  const std::string& title, host::script::Function callback, bool needsRequestId) {
    Social::Current().AppRequest(message, to, title, [callback, needsRequestId](const Result& result) mutable {
        if (!callback) {
            return;
        }
        host::LogInfo("app request result: {}", result ? result->rawResult : std::string("none"));
        // Only an invite needs a request id to succeed. The missing result is tested first, which
        // also makes the dereference below valid: not failed implies a result.
        const bool failed =
            !result || !result->error.empty() || result->cancelled || (needsRequestId && result->requestId.empty());
        Json table{{"ok", !failed}};
        if (!failed && !result->requestId.empty()) {
            // Request "7" to recipients a and b gives "7#a,b". An appRequest without an id still
            // answers ok, but with no "data".
            table["data"] = result->requestId + "#" + Joined(result->recipients);
        }
        host::Guarded("FacebookUtil app request", [&] { callback.Call(table); });
        callback.Release();
    });
}

void FacebookUtil::LogEvent(const std::string& logEvent, const Json& parameters, std::optional<float> valueToSum) {
    // Events logged before the SDK is initialized are dropped, not queued.
    if (Social::Current().IsInitialized()) {
        Social::Current().LogAppEvent(logEvent, valueToSum, ParametersOf(parameters));
    }
}

void FacebookUtil::LogPurchase(const std::string& logEvent, float valueToSum, const Json& parameters) {
    const bool initialized = Social::Current().IsInitialized();
    // Written before the test, so a purchase that is not sent still leaves a line with the state
    // "none".
    host::LogWarning("LogPurchase {}, {}, state : {}", logEvent, valueToSum, initialized ? "inited" : "none");
    if (initialized) {
        Social::Current().LogPurchase(valueToSum, logEvent, ParametersOf(parameters));
    }
}

void FacebookUtil::LogGAEvent(const std::string& logEvent, const Json& parameters) {
    if (!Vossel::GameManager::FirebaseUtilityEnabled) {
        return;
    }
    // The parameters go through the same conversion as the social events, so both services get the
    // same number and text forms.
    LogAnalytics(logEvent, AnalyticsParameters(ParametersOf(parameters)));
}

void FacebookUtil::LogGAPurchaseEvent(const std::string& product, const std::string& currency, float price) {
    if (!Vossel::GameManager::FirebaseUtilityEnabled) {
        return;
    }
    // Widening keeps the float's rounding: a price of 4.99 arrives as about 4.9899998, while 0.5
    // stays exact.
    LogAnalytics("purchase", {{"item_id", product}, {"currency", currency}, {"value", static_cast<double>(price)}});
}

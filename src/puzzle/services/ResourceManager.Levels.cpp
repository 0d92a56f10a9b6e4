// The level half of the loader: shipped level and map texts, the month downloads and the version check.

#include "puzzle/services/ResourceManager.h"

#include "host/assets/BuiltinAssets.h"
#include "host/assets/TextAsset.h"
#include "host/core/Log.h"
#include "host/graph/Routine.h"
#include "puzzle/services/ChallengeLevelText.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/MyEventHandler.h"
#include "puzzle/services/ServiceLinks.h"
#include "puzzle/services/TextFields.h"

#include <fmt/format.h>

#include <algorithm>

namespace minigame_6 {
namespace {

constexpr const char* kCompletedEvent = "DownloadChallengeLvCompleted";
constexpr const char* kVersionPath = "/block/version.txt";
constexpr const char* kLevelPath = "/block/ChallengeLevel_{0}_{1}/Level_{2}.txt";
constexpr const char* kClassicMap = "ClassicMap/Map_{0}";
// Shipped texts live below this folder of the packed content.
constexpr const char* kTextFolder = "levels/";
constexpr int32_t kFirstMonth = 1;
constexpr int32_t kLastMonth = 12;

// Gives up a request that is still in flight when the routine waiting for it ends, finished or abandoned.
class RequestHold {
public:
    explicit RequestHold(host::http::HttpCallPtr call) : call_(std::move(call)) {}
    RequestHold(const RequestHold&) = delete;
    RequestHold& operator=(const RequestHold&) = delete;
    ~RequestHold() {
        if (call_ && call_->inFlight()) {
            call_->Abort();
        }
    }
    bool inFlight() const { return call_ && call_->inFlight(); }
    // A transport that refused the request reads as an error.
    std::string Error() const { return call_ ? call_->response().error : "the request could not start"; }
    const std::string& body() const { return call_->response().body; }

private:
    host::http::HttpCallPtr call_;
};

// Without a transport (a build or test without the HTTP layer) nothing is fetched, quietly.
bool CanDownload() {
    if (!ServiceLinks::Get().startGet) {
        host::LogInfo("levels are not downloaded: there is no transport");
        return false;
    }
    return true;
}

bool Blank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

std::optional<ResourceManager::Month> ReadMonth(std::string_view line) {
    const TextFields::Fields fields = TextFields::Split(line, '_');
    if (fields.size() != 2) {
        return std::nullopt;
    }
    const auto year = TextFields::TryInt(fields[0]);
    const auto month = TextFields::TryInt(fields[1]);
    if (!year || !month || *year <= 0 || *month < kFirstMonth || *month > kLastMonth) {
        return std::nullopt;
    }
    return ResourceManager::Month{*year, *month};
}

// The server's version file: the version, then the months it lists, blank lines left out. Nothing, with an
// error line, when any other line does not read.
struct VersionFile {
    int32_t version = 0;
    std::vector<ResourceManager::Month> months;
};

std::optional<VersionFile> ReadVersionFile(std::string_view body) {
    std::vector<std::string_view> lines;
    for (std::string_view line : TextFields::Split(body, '\n')) {
        if (!Blank(line)) {
            lines.push_back(line);
        }
    }
    if (lines.empty()) {
        host::LogError("Error: the level version file is empty");
        return std::nullopt;
    }
    VersionFile file;
    const auto version = TextFields::TryInt(lines.front());
    if (!version) {
        host::LogError("Error: the level version \"{}\" is not a number", lines.front());
        return std::nullopt;
    }
    file.version = *version;
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto month = ReadMonth(lines[i]);
        if (!month) {
            host::LogError("Error: the level version file lists \"{}\", not a year_month", lines[i]);
            return std::nullopt;
        }
        file.months.push_back(*month);
    }
    return file;
}

}  // namespace

// --- shipped texts ---

std::string ResourceManager::ReadBuiltInLine(const std::string& name) {
    const auto asset = std::dynamic_pointer_cast<host::TextAsset>(
        host::BuiltinAssets::Instance().Load(typeid(host::TextAsset), kTextFolder + name));
    if (!asset) {
        host::LogError("the shipped text {} is missing", name);
        return "";
    }
    std::string text(asset->text());
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

std::string ResourceManager::ReadChallengeLevel(int32_t level) {
    return ReadBuiltInLine(fmt::format(fmt::runtime(ChallengeLevelText::kBuiltInLevel), level));
}

std::string ResourceManager::ReadClassicMap(int32_t index) {
    return ReadBuiltInLine(fmt::format(fmt::runtime(kClassicMap), index));
}

// --- version check ---

void ResourceManager::UpdateLevelData() {
    if (CanDownload()) {
        StartRoutine(LoadChallengLevelDataVersion());
    }
}

host::Routine ResourceManager::LoadChallengLevelDataVersion() {
    const RequestHold request(ServiceLinks::Get().StartGet(levelHost + kVersionPath));
    while (request.inFlight()) {
        co_await host::NextFrame();
    }
    if (const std::string error = request.Error(); !error.empty()) {
        host::LogError("Error: {}", error);
        co_return;
    }
    const auto file = ReadVersionFile(request.body());
    if (!file || DataManager::Instance().GetLocalLevelDataVersion() >= file->version) {
        co_return;
    }
    for (const auto& [year, month] : file->months) {
        DownloadLevelData(year, month);
    }
    // The new version counts only once every listed month is whole; a month left with missing levels keeps
    // the old version, so the next check fetches it again.
    const auto settled = [this, months = file->months] {
        return std::none_of(months.begin(), months.end(), [this](const Month& m) { return RequestsInFlight(m); });
    };
    co_await host::WaitUntil(settled);
    const bool whole = std::none_of(file->months.begin(), file->months.end(),
                                    [this](const Month& m) { return isDownloadingList.contains(m); });
    if (whole) {
        DataManager::Instance().SetLocalLevelDataVersion(file->version);
    } else {
        host::LogWarning("level version {} is kept back: a listed month has missing levels", file->version);
    }
}

// --- month downloads ---

bool ResourceManager::RequestsInFlight(const Month& month) const {
    const auto found = levelRequestsInFlight_->find(month);
    return found != levelRequestsInFlight_->end() && found->second > 0;
}

void ResourceManager::DownloadLevelData(int32_t year, int32_t month) {
    const Month key{year, month};
    if (RequestsInFlight(key) || !CanDownload()) {
        return;
    }
    auto [entry, fresh] = isDownloadingList.try_emplace(key);
    if (fresh) {
        for (int32_t level = 1; level <= DataManager::LEVEL_MAX; ++level) {
            entry->second.push_back(level);
        }
    }
    // A copy: arrivals change the pending list, though none can arrive inside this call.
    const std::vector<int32_t> pending = entry->second;
    for (const int32_t level : pending) {
        StartRoutine(LoadChallengLevelData(year, month, level));
    }
}

host::Routine ResourceManager::LoadChallengLevelData(int32_t year, int32_t month, int32_t level) {
    // Counted down when the routine ends, also when it is abandoned with its owner (hence the shared count).
    struct InFlight {
        std::shared_ptr<std::map<Month, int32_t>> counts;
        Month key;
        InFlight(std::shared_ptr<std::map<Month, int32_t>> c, Month k) : counts(std::move(c)), key(k) {
            ++(*counts)[key];
        }
        InFlight(const InFlight&) = delete;
        InFlight& operator=(const InFlight&) = delete;
        ~InFlight() { --(*counts)[key]; }
    } const counted(levelRequestsInFlight_, {year, month});
    const RequestHold request(
        ServiceLinks::Get().StartGet(levelHost + fmt::format(fmt::runtime(kLevelPath), year, month, level)));
    while (request.inFlight()) {
        co_await host::NextFrame();
    }
    if (const std::string error = request.Error(); !error.empty()) {
        host::LogError("Error: {}", error);
        co_return;
    }
    ReceiveLevel(year, month, level, request.body());
}

void ResourceManager::ReceiveLevel(int32_t year, int32_t month, int32_t level, const std::string& body) {
    // Only a text that reads as a level may replace the stored one or count as arrived.
    if (ChallengeLevelText::Parse(body).ColorIndex != LevelData::kParsed) {
        host::LogError("Error: level {} of {}_{} is not a level text", level, year, month);
        return;
    }
    const auto entry = isDownloadingList.find({year, month});
    if (entry == isDownloadingList.end()) {
        return;
    }
    std::erase(entry->second, level);
    DataManager& data = DataManager::Instance();
    const std::string stored = data.GetDownloadLevelData(year, month, level);
    if (stored.empty() || stored != body) {
        data.SaveDownloadLevelData(year, month, level, body);
    }
    if (entry->second.empty()) {
        isDownloadingList.erase(entry);
        MyEventHandler::Brocast(kCompletedEvent, MyEventHandler::kEveryHandler,
                                MyEventHandler::Data{{MyEventHandler::Value{year}, MyEventHandler::Value{month}}});
    }
}

}  // namespace minigame_6

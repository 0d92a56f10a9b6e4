/*
 * Checks file lists from the server against the files on the device and downloads what has to
 * change. VerifyList fetches one list, splits it into lines and lets CompareLine put the entries
 * to fetch into a queue; VerifyAll runs the boot's lists over one shared queue and then tells the
 * scripts the outcome. VerifyLists queues several lists without comparing them. DownloadAll
 * fetches a queue in order, and Install checks a body before it replaces the local file. The work
 * is spread over frames in host routines, and a key's result leaves through FinishVerify.
 */
#include "framework/GameManager.h"
#include "framework/AppConst.h"
#include "framework/LogWriter.h"
#include "framework/Util.h"
#include "host/assets/AssetBundle.h"
#include "host/core/DateTime.h"
#include "host/core/Error.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/script/ListView.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <charconv>
#include <chrono>
#include <filesystem>

namespace Vossel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlatformFolder = "Android";
constexpr const char* kSceneSubversionFile = "files_res";
constexpr const char* kSubversionPrefix = "subver";
constexpr size_t kSubversionStart = 7;  // after "subver" and one separator
constexpr const char* kFirstScene = "scene_1/";
constexpr const char* kResourceListPrefix = "files_res_";
constexpr const char* kLoadingKeyPrefix = "loading_";
constexpr double kReadyDelaySeconds = 0.2;
constexpr int32_t kProgressPolls = 16;
constexpr int32_t kDefaultSubversion = 1;
constexpr auto kCheckSlice = std::chrono::milliseconds(8);  // of a frame's time, for checking list lines
// The separately versioned classes the boot verifies, with their list names.
constexpr std::pair<const char*, const char*> kClassLists[] = {
    {"Scene", "scene_md5"}, {"Events", "events_md5"}, {"MiniGame", "minigame_md5"}};

// One set of links for the whole process, made on first use. Its hooks may be unset, so the code
// below tests each one before calling it.
ContentLinks& Links() {
    static ContentLinks links;
    return links;
}

// The routines keep a `settled` flag beside this call, so that a key already reported, or handed
// on to another job, is not reported again at their end.
void FinishVerify(const std::string& key, bool success) {
    if (Links().finishVerify) {
        Links().finishVerify(key, success);
    }
}

// The downloader is required, unlike the other hooks: without it the request ends in host::Fail
// instead of being skipped. Lists pass a size of 0, while DownloadAll passes the size recorded in
// the entry.
std::shared_ptr<ContentLinks::Download> StartDownload(const std::string& url, host::Component* owner, int32_t size) {
    if (!Links().download) {
        host::Fail("no downloader to fetch {}", url);
    }
    return Links().download(url, owner, size);
}

// Text made up of blanks alone gives an empty string. Lines cuts at '\n' and leaves the '\r' of a
// "\r\n" ending in place, so text taken from a file or list may need this before it is used as a
// path or number.
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The result has at least one element: "a\nb\n" gives "a", "b" and an empty string, and an empty
// body gives one empty string.
std::vector<std::string> Lines(const std::string& body) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at = body.find('\n'); at != std::string::npos; at = body.find('\n', start)) {
        lines.push_back(body.substr(start, at - start));
        start = at + 1;
    }
    lines.push_back(body.substr(start));
    return lines;
}

// The whole text has to be the number. "12" gives 12, while "12a", " 12", an empty text and a
// value too large for 32 bits give the fallback.
int32_t ParseIntOr(std::string_view text, int32_t fallback) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

// The test goes by the wording of the error: "404 Not Found" matches through its number, since the
// search for "not found" is case-sensitive.
bool IsMissingList(const std::string& error) {
    return error.find("404") != std::string::npos || error.find("not found") != std::string::npos;
}

// Names from the server join local folders: one that could leave its folder is not taken.
std::optional<Uab> SafeLine(const std::string& line) {
    auto entry = Uab::ParseLine(line);
    if (entry && !Uab::IsSafeName(entry->fileName)) {
        LogWriter::LuaPrint("skipped a list line with an unsafe name: " + entry->fileName);
        return std::nullopt;
    }
    return entry;
}

// The queue itself as the scripts' list, uncopied: the boot's lists share one, so each event of the boot hands
// the same list, grown by the lists walked since.
host::script::ListView QueueList(const std::shared_ptr<std::vector<Uab>>& queue) {
    return host::script::ListView(queue, host::script::detail::HeldListAccess<Uab>());
}

// An error is dropped here because the callers write the file right afterwards, and a folder that
// could not be made shows up as a failed write.
void CreateFolderOf(const std::string& file) {
    std::error_code error;
    fs::create_directories(fs::path(file).parent_path(), error);
}

}  // namespace

// Replaces the links as a whole, so a hook left unset in the argument is unset from then on. The
// downloader has to be in place before the first list is requested.
void GameManager::SetContentLinks(ContentLinks links) {
    Links() = std::move(links);
}

std::string GameManager::JobStamp() {
    const host::DateTime now = host::DateTime::Now();
    // Hours 0 and 12 both become 12, and 15 becomes 3.
    const int32_t hour12 = now.Hour() % 12 == 0 ? 12 : now.Hour() % 12;
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.Year(), now.Minute(), now.Day(), hour12, now.Minute(),
                       now.Second());
}

// A scene that no list has named counts as 1, the same value GetLocalSceneSubversion gives for an
// unread folder, so two unknown sides compare as equal in CompareLine.
int32_t GameManager::GetRemoteSceneSubversion(const std::string& sceneKey) const {
    const auto found = remote_scene_subvers.find(sceneKey);
    return found == remote_scene_subvers.end() ? kDefaultSubversion : found->second;
}

int32_t GameManager::GetLocalSceneSubversion(const std::string& sceneKey) const {
    const auto found = local_scene_subvers.find(sceneKey);
    return found == local_scene_subvers.end() ? kDefaultSubversion : found->second;
}

// --- the boot verification ---

void GameManager::VerifyResource() {
    std::error_code error;
    fs::create_directories(Util::HotDataPath(), error);
    StartRoutine(VerifyAll());
}

// Each list is awaited before the next one starts. The jobs therefore append to the shared queue
// in a fixed order, and both the queue and _verify_failed are final when the closing message is
// chosen.
host::Routine GameManager::VerifyAll() {
    const std::string base = AppConst::WebUrl + "/" + kPlatformFolder + "/";
    // A failure left over from an earlier run would otherwise hold back this run's
    // UpdateNotRequired.
    _verify_failed = false;
    const std::string stamp = JobStamp();
    auto queue = std::make_shared<std::vector<Uab>>();
    const AppConst& config = AppConst::Instance();
    const auto boot = [&](std::string url, std::string sub, std::string list, std::string folder) {
        ListJob job;
        job.baseUrl = std::move(url);
        job.subPath = std::move(sub);
        // The query becomes part of listFile, so messages and log lines that name a boot list
        // carry it too. Tests on the start of the name still work.
        job.listFile = std::move(list) + "?v=" + stamp;
        job.localFolder = std::move(folder);
        job.bootList = true;
        return job;
    };
    if (!config.useLocalConfig) {
        co_await host::WaitFor(StartRoutine(VerifyList(
            boot(base + "Config_" + config.configVersion + "/", "", "config_md5", Util::HotDataPath()), queue)));
    }
    ListJob versionList = boot(base + Util::AssetsVersion() + "/", "", "files1.txt", Util::HotDataPath());
    versionList.supplyShipped = true;
    co_await host::WaitFor(StartRoutine(VerifyList(versionList, queue)));
    for (const auto& [bundleClass, listName] : kClassLists) {
        // With version "12", the class Scene reads its list from base + "Scene_12/scene_md5", and
        // its files belong in Util::DataPath() + "Scene_12/". CheckClearCache builds the names of
        // outdated folders by the same pattern.
        ListJob classList = boot(base, std::string(bundleClass) + "_" + config.SeparateBundleVersion(bundleClass) + "/",
                                 listName, Util::DataPath());
        classList.validWhenLocal = true;
        co_await host::WaitFor(StartRoutine(VerifyList(classList, queue)));
    }
    OnMessage("VerifyResourceOn", std::string());
    co_await host::Seconds(kReadyDelaySeconds);
    // Queued entries win over a failed list: if one list failed and another queued three files,
    // UpdateReady is still sent. With an empty queue and _verify_failed set, neither message goes
    // out, because ReportListFailure has already sent UpdateFail.
    if (!queue->empty()) {
        OnMessage("UpdateReady", QueueList(queue), 0);
    } else if (!_verify_failed) {
        OnMessage("UpdateNotRequired", std::string());
    }
}

// --- one list ---

void GameManager::VerifyResource(const std::string& singleURL, const std::string& subPath, const std::string& dataPath,
                                 const std::string& md5File, const std::string& verifyKey, bool downloadInstantly,
                                 bool write_md5, bool only_md5) {
    ListJob job;
    job.baseUrl = singleURL;
    job.subPath = subPath;
    job.listFile = md5File;
    job.localFolder = dataPath;
    job.key = verifyKey;
    job.downloadInstantly = downloadInstantly;
    job.saveList = write_md5;
    job.listOnly = only_md5;
    // The job gets a queue of its own, so its entries do not mix with those of a boot or of
    // another key running at the same time.
    StartRoutine(VerifyList(std::move(job), std::make_shared<std::vector<Uab>>()));
}

// A list the server does not have means there is nothing to update, so the scripts get
// UpdateNotRequired and _verify_failed stays as it was. Other errors are passed on as UpdateFail.
// In both cases the key's verification ends as unsuccessful, unless the job was a pre-fetch.
void GameManager::ReportListFailure(const std::string& error, const std::string& key, const std::string& listFile,
                                    bool bootList, bool listOnly) {
    if (IsMissingList(error)) {
        OnMessage("UpdateNotRequired", key.empty() ? listFile : key);
    } else {
        OnMessage("UpdateFail", nullptr, error, key);
        if (bootList) {
            _verify_failed = true;
        }
    }
    // A pre-fetch that failed must not end the key's real verification, which may be running.
    if (!listOnly) {
        FinishVerify(key, false);
    }
}

// Job and queue are taken by value because the routine goes on after its caller has returned.
// Sharing the queue by pointer keeps it alive and lets VerifyAll read what was appended.
host::Routine GameManager::VerifyList(ListJob job, Queue queue) {
    bool settled = false;  // FinishVerify has been called, or is another job's to call
    try {
        auto list = StartDownload(job.baseUrl + job.subPath + job.listFile, this, 0);
        while (list->isDownloading()) {
            co_await host::NextFrame();
        }
        // An absent error and an empty error text both count as success.
        if (auto error = list->error(); error && !error->empty()) {
            ReportListFailure(*error, job.key, job.listFile, job.bootList, job.listOnly);
            settled = true;
            co_return;
        }
        std::error_code fsError;
        fs::create_directories(job.localFolder, fsError);
        const double began = host::Time::realtimeSinceStartup();
        const std::string body = list->body();
        if (job.saveList) {
            const std::string saved = job.localFolder + job.subPath + job.listFile;
            CreateFolderOf(saved);
            if (!host::files::WriteAtomic(saved, body)) {
                host::Fail("cannot write the list {}", saved);
            }
            // The message hands the scripts the path of the saved list, so it has to follow the
            // write.
            OnMessage("md5_ready", job.key, saved);
            // This early end is reached only when the list is saved as well. The key is passed to
            // storeMd5File, and FinishVerify is left to the key's real verification.
            if (job.listOnly) {
                if (Links().storeMd5File) {
                    Links().storeMd5File(job.key);
                }
                co_return;
            }
        }
        const std::vector<std::string> lines = Lines(body);
        // The sub-versions stand toward the end of the list, yet CompareLine needs them from the
        // first entry on, so they are collected before the walk.
        if (job.validWhenLocal) {
            ReadSceneSubversions(lines);
        }
        // The time is looked at between lines, so hashing one large local file can still run past
        // the slice.
        auto sliceStart = std::chrono::steady_clock::now();
        for (const auto& line : lines) {
            if (auto entry = SafeLine(line)) {
                CompareLine(job, *entry, *queue);
            }
            // A long list is checked over several frames, so that the update screen keeps moving.
            if (std::chrono::steady_clock::now() - sliceStart > kCheckSlice) {
                co_await host::NextFrame();
                // The slice is timed anew after the wait. Counting the wait itself would make
                // nearly every following line give up its frame.
                sliceStart = std::chrono::steady_clock::now();
            }
        }
        LogWriter::LuaPrint(
            fmt::format("verify md5 cost {} subres {}", host::Time::realtimeSinceStartup() - began, queue->size()));
        settled = true;  // from here on the download settles it, or the scripts start one
        if (job.downloadInstantly) {
            // DownloadAll receives a copy of the queue, so later changes to the queue do not reach
            // the running download.
            StartRoutine(DownloadAll(*queue, 0, job.key));
        } else if (!queue->empty()) {
            // Nothing is downloaded yet: the scripts hold the list and can start the download
            // through UpdateResource with the same key.
            OnMessage("OnResVerify", job.key, QueueList(queue));
        } else {
            FinishVerify(job.key, true);  // nothing to download: the job's slot is free
        }
    } catch (const std::exception& e) {
        host::LogException("verifying " + job.listFile, e);
    }
    // Reached with `settled` false after an exception. The key is released as failed so that it
    // does not stay occupied, while a pre-fetch leaves it alone.
    if (!settled && !job.listOnly) {
        FinishVerify(job.key, false);
    }
}

// Fills remote_scene_subvers from the block of lines at the end of a list. Walking backward lets
// the search stop at the first ordinary "scene" entry instead of running through the whole list.
void GameManager::ReadSceneSubversions(const std::vector<std::string>& lines) {
    static const RE2 subversionLine(R"(scene_(\d+):(\d+))");
    // From the last line toward the second; the first is never a sub-version line.
    for (size_t i = lines.size(); i-- > 1;) {
        const std::string& line = lines[i];
        if (RE2::PartialMatch(line, subversionLine)) {
            // From "scene_12:3:x" the key is "scene_12" and the second field "3", so the map gets
            // 3. Without a second colon the field runs to the end of the line, and a field that is
            // no whole number is stored as 0.
            const size_t split = line.find(':');
            const size_t end = line.find(':', split + 1);
            const std::string second = line.substr(split + 1, end == std::string::npos ? end : end - split - 1);
            remote_scene_subvers[line.substr(0, split)] = ParseIntOr(second, 0);
        } else if (line.starts_with("scene")) {
            return;
        }
    }
}

// The key is the folder's path from its last "scene" on: "/data/Scene_5/scene_12" gives
// "scene_12". A path without that word gives an empty key. The sub-version is read from disk once
// and then taken from local_scene_subvers, so the many files of one scene do not reread it.
std::string GameManager::SceneKeyOf(const std::string& folder) {
    const size_t at = folder.rfind("scene");
    if (at == std::string::npos) {
        return {};
    }
    std::string key = folder.substr(at);
    if (!local_scene_subvers.contains(key)) {
        int32_t subversion = kDefaultSubversion;
        const auto lines = Util::GetFileLines(folder + "/" + kSceneSubversionFile);
        // Only the last line counts. "subver:4" gives 4, a damaged number gives 0, and a missing
        // file or a last line of another kind leaves the default of 1.
        if (!lines.empty() && lines.back().starts_with(kSubversionPrefix)) {
            const std::string& last = lines.back();
            subversion = ParseIntOr(last.size() > kSubversionStart ? Trimmed(last.substr(kSubversionStart)) : "", 0);
        }
        local_scene_subvers[key] = subversion;
    }
    return key;
}

// Returns without queueing when the local or shipped file will do, and otherwise appends one
// entry. The order matters: a file on disk is judged by its own MD5, and the shipped record is
// consulted only when there is none.
void GameManager::CompareLine(const ListJob& job, const Uab& line, std::vector<Uab>& queue) {
    // A name not yet known is entered with the list's own MD5, so the shipped check below accepts
    // it if the file is not on disk. A known name keeps its record, and if that holds a different
    // MD5 the file is queued.
    if (job.supplyShipped && !localFileUabs.contains(line.fileName)) {
        localFileUabs.emplace(line.fileName, Uab(line.fileName, line.md5, false, line.size));
    }
    const std::string localFile = Trimmed(job.localFolder + job.subPath + line.fileName);
    const std::string folder = fs::path(localFile).parent_path().string();
    std::error_code error;
    std::string sceneKey;
    // A folder is made only when a file is written into it: a list alone makes none.
    if (job.validWhenLocal && fs::is_directory(folder, error)) {
        sceneKey = SceneKeyOf(folder);
    }
    if (fs::exists(localFile, error)) {
        std::string localMd5;
        try {
            localMd5 = Util::md5file(localFile);
        } catch (const std::exception& e) {
            host::LogWarning("{}", e.what());  // an unreadable file is fetched again
        }
        if (localMd5 == line.md5) {
            return;
        }
        // A changed file is left alone while the server's sub-version of its scene is above the
        // local one: 3 against 2 returns here, 2 against 2 goes on and queues the file. Without a
        // scene key both sides are 1, so the file is queued.
        if (job.validWhenLocal && GetRemoteSceneSubversion(sceneKey) > GetLocalSceneSubversion(sceneKey)) {
            return;
        }
    } else {
        // In the separately versioned classes a file that is not on disk is not fetched by this
        // check, except for those below "scene_1/".
        if (job.validWhenLocal && !line.fileName.starts_with(kFirstScene)) {
            return;
        }
        // For such a list a matching shipped record is not enough, and a file missing from disk is
        // queued regardless.
        const bool loadingList =
            job.listFile.starts_with(kResourceListPrefix) && job.key.starts_with(kLoadingKeyPrefix);
        const auto shipped = localFileUabs.find(line.fileName);
        if (!loadingList && shipped != localFileUabs.end() && shipped->second.md5 == line.md5) {
            return;
        }
    }
    // The sub-path goes into the file name, so that the same relative path is appended to the
    // server address in DownloadAll and to the local folder in Install.
    Uab entry(job.baseUrl, job.localFolder, job.subPath + line.fileName, line.size, line.force);
    entry.expectedMd5 = line.md5;
    queue.push_back(std::move(entry));
}

// --- several lists ---

void GameManager::VerifyResources(const std::string& singleURL, const std::vector<std::string>& subPaths,
                                  const std::string& dataPath, const std::string& md5File, const std::string& verifyKey,
                                  bool /*downloadInstantly*/, bool write_md5) {
    // The flag for an instant download has no effect here, since VerifyLists goes straight on to
    // DownloadAll.
    StartRoutine(VerifyLists(singleURL, subPaths, dataPath, md5File, verifyKey, write_md5));
}

// Gathers the entries of all sub-paths before anything is downloaded, so one failed list stops the
// whole job with no file replaced. The parameters are values because the routine outlives the call
// that started it.
host::Routine GameManager::VerifyLists(std::string singleURL, std::vector<std::string> subPaths, std::string dataPath,
                                       std::string md5File, std::string key, bool saveList) {
    bool settled = false;
    try {
        std::vector<Uab> total;
        for (const auto& subPath : subPaths) {
            auto list = StartDownload(singleURL + subPath + md5File, this, 0);
            while (list->isDownloading()) {
                co_await host::NextFrame();
            }
            if (auto error = list->error(); error && !error->empty()) {
                ReportListFailure(*error, key, md5File, false, false);
                settled = true;
                co_return;
            }
            std::error_code fsError;
            fs::create_directories(dataPath, fsError);
            const std::string body = list->body();
            if (saveList) {
                const std::string saved = Util::DataPath() + subPath + md5File;
                CreateFolderOf(saved);
                if (!host::files::WriteAtomic(saved, body)) {
                    host::Fail("cannot write the list {}", saved);
                }
            }
            for (const auto& line : Lines(body)) {
                auto entry = SafeLine(line);
                if (!entry) {
                    continue;
                }
                // Entries are queued without a look at the local files, so a file that is already
                // current is downloaded again.
                Uab queued(singleURL, dataPath, subPath + entry->fileName, entry->size, entry->force);
                queued.expectedMd5 = entry->md5;
                total.push_back(std::move(queued));
            }
        }
        // DownloadAll reports the key from here on, also for an empty total, which it finishes as
        // a success.
        settled = true;
        StartRoutine(DownloadAll(std::move(total), 0, key));
    } catch (const std::exception& e) {
        host::LogException("verifying " + md5File, e);
    }
    if (!settled) {
        FinishVerify(key, false);
    }
}

// --- the download ---

void GameManager::UpdateResource(const std::vector<Uab>& list, int32_t index, const std::string& downloadKey) {
    StartRoutine(DownloadAll(list, index, downloadKey));
}

// Fetches one file at a time and stops at the first failure; files installed before that stay in
// place. An empty list, or an index at or past its end, downloads nothing and still ends with
// UpdateFinish.
host::Routine GameManager::DownloadAll(std::vector<Uab> list, int32_t index, std::string key) {
    bool settled = false;
    bool allWritten = false;
    try {
        const std::string stamp = JobStamp();
        int64_t total = 0;
        // The total covers the whole list, including entries before `index`.
        for (const auto& entry : list) {
            total += entry.size;
        }
        int64_t done = 0;
        int32_t polls = 0;
        co_await host::NextFrame();
        for (size_t position = static_cast<size_t>(std::max(index, 0)); position < list.size(); ++position) {
            const Uab& entry = list[position];
            auto download = StartDownload(entry.resPath + entry.fileName + "?v=" + stamp, this, entry.size);
            while (download->isDownloading()) {
                // `polls` runs from 0 to 15, so the byte count is sent on every 16th waiting
                // frame. It is not reset between files, so several short downloads together also
                // reach a report.
                if (polls++ == kProgressPolls - 1) {
                    OnMessage("UpdateDownBytes", static_cast<double>(done) + download->bytesDownloaded(), total, key);
                    polls = 0;
                }
                co_await host::NextFrame();
            }
            const std::string failure = Install(entry, *download);
            if (!failure.empty()) {
                OnMessage("UpdateFail", entry, failure, key);
                FinishVerify(key, false);
                settled = true;
                co_return;
            }
            done += entry.size;
            OnMessage("UpdateProgress", static_cast<int32_t>(position + 1), static_cast<int32_t>(list.size()), entry,
                      key);
            OnMessage("UpdateDownBytes", done, total, key);
        }
        // Set before the closing messages: if one of them throws, the files are installed all the
        // same and the key is still reported as a success below.
        allWritten = true;
        co_await host::EndOfFrame();
        OnMessage("UpdateFinish", std::string(DOWNLOADSUCCESS), key);
        FinishVerify(key, true);
        settled = true;
    } catch (const std::exception& e) {
        host::LogException("downloading for " + key, e);
    }
    if (!settled) {
        FinishVerify(key, allWritten);
    }
}

// Returns an empty string on success, otherwise the reason that DownloadAll sends with UpdateFail.
// The checks come before the write, so a refused body does not touch the installed file.
std::string GameManager::Install(const Uab& entry, const ContentLinks::Download& download) {
    if (auto error = download.error(); error && !error->empty()) {
        return *error;
    }
    const std::string body = download.body();
    // An entry without an expected MD5 skips this comparison.
    if (!entry.expectedMd5.empty() && Util::md5(body) != entry.expectedMd5) {
        return "the downloaded file does not match its MD5";
    }
    // A bundle that does not open would take the place of one that does, and could stop every later start.
    if (std::string refusal;
        Trimmed(entry.fileName).ends_with(AppConst::ExtName) &&
        !host::AssetBundle::Open(std::vector<uint8_t>(body.begin(), body.end()), entry.fileName, refusal)) {
        LogWriter::LuaPrint("refused a downloaded bundle: " + refusal);
        return "the downloaded bundle does not open";
    }
    // Written aside and renamed over the installed file, so a failure leaves that file as it was.
    const std::string localFile = Trimmed(entry.localPath + entry.fileName);
    CreateFolderOf(localFile);
    if (!host::files::WriteAtomic(localFile, body)) {
        return "cannot write " + entry.fileName;
    }
    return {};
}

}  // namespace Vossel

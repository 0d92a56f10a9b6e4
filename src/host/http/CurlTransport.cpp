#include "host/http/CurlTransport.h"

#include "host/core/Error.h"
#include "host/core/SocketWaits.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace host::http {

namespace {

constexpr long kMaxRedirects = 10;
constexpr int kIdlePollMilliseconds = 1000;
constexpr long kFirstErrorStatus = 400;
constexpr long kFileReadStatus = 200;

constexpr const char* kCertificateRefused = "the server certificate was refused";
constexpr const char* kInvalidHeader = "invalid request header";
constexpr const char* kMissingFile = "404: no such file";
constexpr const char* kRedirectRefused = "redirect refused";

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// An address without a scheme is a file path (relative ones from the working folder); every other address goes
// out as it is, so the library never guesses a scheme for it.
std::string NormalizedUrl(const std::string& url) {
    if (url.empty() || url.find("://") != std::string::npos) {
        return url;
    }
    std::string out = "file://";
    for (const char c : std::filesystem::absolute(url).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += fmt::format("%{:02X}", byte);
        }
    }
    return out;
}

// Our own texts: the library's messages carry addresses, ports and timings, and a few say "not found".
std::string ErrorText(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "unsupported address scheme";
        case CURLE_URL_MALFORMAT:
            return "malformed address";
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
            return "could not resolve the host";
        case CURLE_COULDNT_CONNECT:
            return "could not connect to the server";
        case CURLE_WEIRD_SERVER_REPLY:
            return "malformed server response";
        case CURLE_PARTIAL_FILE:
            return "the response ended early";
        case CURLE_FILE_COULDNT_READ_FILE:
            return kMissingFile;
        case CURLE_OPERATION_TIMEDOUT:
            return "the request timed out";
        case CURLE_TOO_MANY_REDIRECTS:
            return "too many redirects";
        case CURLE_GOT_NOTHING:
            return "the server sent no response";
        case CURLE_SEND_ERROR:
            return "sending failed";
        case CURLE_RECV_ERROR:
            return "receiving failed";
        case CURLE_SSL_CONNECT_ERROR:
            return "secure connection failed";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
            return "the server certificate could not be verified";
        case CURLE_OUT_OF_MEMORY:
            return "out of memory";
        case CURLE_BAD_CONTENT_ENCODING:
            return "bad content encoding";
        case CURLE_READ_ERROR:
            return "the request body could not be read";
        case CURLE_ABORTED_BY_CALLBACK:
        case CURLE_WRITE_ERROR:
            return "the transfer was stopped";
        default:
            return fmt::format("transfer failed (code {})", static_cast<int>(code));
    }
}

std::string HostOf(const char* url) {
    std::string host;
    CURLU* parsed = curl_url();
    char* part = nullptr;
    if (url && curl_url_set(parsed, CURLUPART_URL, url, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = part;
    }
    curl_free(part);
    curl_url_cleanup(parsed);
    return host;
}

std::string BigEndianBytes(const BIGNUM* number) {
    std::string bytes(static_cast<size_t>(BN_num_bytes(number)), '\0');
    BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

Certificate DescribeCertificate(X509* x509) {
    Certificate certificate;
    unsigned char* der = nullptr;
    const int length = i2d_X509(x509, &der);
    if (length > 0) {
        certificate.der.assign(reinterpret_cast<const char*>(der), static_cast<size_t>(length));
    }
    OPENSSL_free(der);
    EVP_PKEY* key = X509_get0_pubkey(x509);
    BIGNUM* modulus = nullptr;
    BIGNUM* exponent = nullptr;
    if (key && EVP_PKEY_base_id(key) == EVP_PKEY_RSA && EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_N, &modulus) &&
        EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_E, &exponent)) {
        certificate.rsaModulus = BigEndianBytes(modulus);
        certificate.rsaExponent = BigEndianBytes(exponent);
    }
    BN_free(modulus);
    BN_free(exponent);
    return certificate;
}

}  // namespace

// A request as the worker holds it. Created on the main thread, then touched by the worker only.
struct Transfer {
    HttpCallPtr call;
    HttpRequest request;
    std::string url;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    bool certificateRefused = false;
    std::string originHost;  // set when redirects may only stay on it
    bool redirectRefused = false;
    bool bodyTooLarge = false;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_slist_free_all(headerList);
        if (easy) {
            curl_easy_cleanup(easy);
        }
    }
};

namespace {

int TransferIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

// OpenSSL calls this for every chain element, the server's certificate last; by then the chain is verified.
int VerifyChain(int preverified, X509_STORE_CTX* store) {
    if (!preverified || X509_STORE_CTX_get_error_depth(store) != 0) {
        return preverified;
    }
    auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto* transfer = static_cast<Transfer*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), TransferIndex()));
    if (!transfer || !transfer->request.certificateCheck) {
        return 1;
    }
    std::vector<Certificate> chain;
    STACK_OF(X509)* verified = X509_STORE_CTX_get0_chain(store);
    for (int i = 0; i < sk_X509_num(verified); ++i) {
        chain.push_back(DescribeCertificate(sk_X509_value(verified, i)));
    }
    char* url = nullptr;
    curl_easy_getinfo(transfer->easy, CURLINFO_EFFECTIVE_URL, &url);
    bool accepted = false;
    Guarded("certificate check", [&] { accepted = transfer->request.certificateCheck(HostOf(url), chain); });
    transfer->certificateRefused = !accepted;
    return accepted ? 1 : 0;
}

CURLcode PrepareTlsContext(CURL*, void* context, void* transfer) {
    auto* ssl = static_cast<SSL_CTX*>(context);
    SSL_CTX_set_ex_data(ssl, TransferIndex(), transfer);
    SSL_CTX_set_verify(ssl, SSL_VERIFY_PEER, VerifyChain);
    return CURLE_OK;
}

// A body past the request's limit ends the transfer: less than what was offered stops it.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    const size_t limit = t.request.maxBodyBytes;
    if (limit > 0 && length > limit - std::min(limit, t.response.body.size())) {
        t.bodyTooLarge = true;
        return 0;
    }
    t.response.body.append(data, length);
    return length;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// Runs before each request goes out, redirect hops included: a hop to another host is ended unsent.
int CheckHop(void* user, char* /*remoteIp*/, char* /*localIp*/, int /*remotePort*/, int /*localPort*/) {
    auto& t = *static_cast<Transfer*>(user);
    char* effective = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective);
    const std::string host = HostOf(effective);
    if (host.size() != t.originHost.size() || !StartsWithIgnoringCase(host, t.originHost)) {
        t.redirectRefused = true;
        return CURL_PREREQFUNC_ABORT;
    }
    return CURL_PREREQFUNC_OK;
}

// Keeps the headers of the last response only (redirect hops and interim responses come before it).
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& headers = static_cast<Transfer*>(user)->response.headers;
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        headers.push_back({std::string(Trimmed(line.substr(0, colon))), std::string(Trimmed(line.substr(colon + 1)))});
    }
    return size * count;
}

template <typename T>
void Set(CURL* easy, CURLoption option, T value) {
    curl_easy_setopt(easy, option, value);
}

// Answers an error text when the request cannot be handed to the library.
std::string Configure(Transfer& t, const CurlTransport::Options& options) {
    const HttpRequest& request = t.request;
    for (const auto& header : request.headers) {
        if (header.name.empty() || HasLineBreak(header.name) || HasLineBreak(header.value)) {
            return kInvalidHeader;
        }
    }
    if (request.contentType && HasLineBreak(*request.contentType)) {
        return kInvalidHeader;
    }
    t.easy = curl_easy_init();
    if (!t.easy) {
        return "out of memory";
    }
    CURL* easy = t.easy;
    t.url = NormalizedUrl(request.url);
    const bool https = StartsWithIgnoringCase(t.url, "https://");
    const long timeout = std::max(1L, static_cast<long>(request.timeoutSeconds * 1000.0));
    Set(easy, CURLOPT_PRIVATE, &t);
    Set(easy, CURLOPT_URL, t.url.c_str());
    Set(easy, CURLOPT_NOSIGNAL, 1L);
    Set(easy, CURLOPT_PATH_AS_IS, 1L);
    Set(easy, CURLOPT_TIMEOUT_MS, timeout);
    Set(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    Set(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect never leaves TLS once it was used.
    Set(easy, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
    Set(easy, CURLOPT_FOLLOWLOCATION, 1L);
    Set(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    if (request.sameHostRedirects) {
        t.originHost = HostOf(t.url.c_str());
        if (!t.originHost.empty()) {
            Set(easy, CURLOPT_PREREQFUNCTION, CheckHop);
            Set(easy, CURLOPT_PREREQDATA, &t);
        }
    }
    if (request.maxBodyBytes > 0) {
        // A declared length past the limit is refused before its body is read.
        Set(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    }
    Set(easy, CURLOPT_WRITEFUNCTION, OnBody);
    Set(easy, CURLOPT_WRITEDATA, &t);
    Set(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    Set(easy, CURLOPT_HEADERDATA, &t);
    Set(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    Set(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.trustedRoots.empty()) {
        Set(easy, CURLOPT_CAINFO, options.trustedRoots.c_str());
    }
    if (request.capTls12) {
        Set(easy, CURLOPT_SSLVERSION,
            static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
    }
    if (request.certificateCheck) {
        // Every connection, each redirect hop included, is new and fully verified: no reuse, no resumed session.
        Set(easy, CURLOPT_SSL_CTX_FUNCTION, PrepareTlsContext);
        Set(easy, CURLOPT_SSL_CTX_DATA, &t);
        Set(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
        Set(easy, CURLOPT_FRESH_CONNECT, 1L);
        Set(easy, CURLOPT_FORBID_REUSE, 1L);
    }

    if (request.method == "GET") {
        Set(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        Set(easy, CURLOPT_NOBODY, 1L);
    } else {
        if (request.method != "POST") {
            Set(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        Set(easy, CURLOPT_POST, 1L);
        Set(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(easy, CURLOPT_POSTFIELDS, request.body.data());
    }

    const auto append = [&t](const std::string& line) { t.headerList = curl_slist_append(t.headerList, line.c_str()); };
    for (const auto& header : request.headers) {
        // "Name;" is the library's form of a header with an empty value.
        append(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
    }
    if (request.contentType) {
        append(request.contentType->empty() ? "Content-Type;" : "Content-Type: " + *request.contentType);
    } else if (!FindHeader(request.headers, "Content-Type")) {
        append("Content-Type:");  // no default content type
    }
    append("Expect:");  // the body follows the headers at once
    Set(easy, CURLOPT_HTTPHEADER, t.headerList);
    return {};
}

HttpResponse Failure(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

}  // namespace

class CurlTransport::Worker {
public:
    struct Finished {
        HttpCallPtr call;
        HttpResponse response;
    };

    explicit Worker(Options options) : options_(std::move(options)), multi_(curl_multi_init()) {
        thread_ = std::thread([this] { Run(); });
    }

    ~Worker() { curl_multi_cleanup(multi_); }

    void Submit(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(transfer));
        }
        curl_multi_wakeup(multi_);
    }

    void Abort(HttpCall* call) {
        {
            std::lock_guard lock(mutex_);
            aborts_.push_back(call);
        }
        curl_multi_wakeup(multi_);
    }

    std::vector<Finished> TakeFinished() {
        std::lock_guard lock(mutex_);
        return std::exchange(finished_, {});
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
    }

    size_t activeCount() const {
        std::lock_guard lock(mutex_);
        return incoming_.size() + running_.load();
    }

private:
    void Run() {
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> incoming;
            std::vector<HttpCall*> aborts;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) {
                    break;
                }
                incoming.swap(incoming_);
                aborts.swap(aborts_);
                running_ += incoming.size();
            }
            for (auto& transfer : incoming) {
                Begin(std::move(transfer));
            }
            for (HttpCall* call : aborts) {
                if (auto it = transfers_.find(call); it != transfers_.end()) {
                    curl_multi_remove_handle(multi_, it->second->easy);
                    End(it, Failure(HttpCall::kAbortedError));
                }
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            CollectDone();
            curl_multi_poll(multi_, nullptr, 0, kIdlePollMilliseconds, nullptr);
        }
        std::lock_guard lock(mutex_);
        for (auto& [call, transfer] : transfers_) {
            curl_multi_remove_handle(multi_, transfer->easy);
            finished_.push_back({transfer->call, Failure(kShutDownError)});
        }
        for (auto& transfer : incoming_) {
            finished_.push_back({transfer->call, Failure(kShutDownError)});
        }
        transfers_.clear();
        incoming_.clear();
        running_ = 0;
    }

    using Transfers = std::unordered_map<HttpCall*, std::unique_ptr<Transfer>>;

    void Begin(std::unique_ptr<Transfer> transfer) {
        HttpCall* call = transfer->call.get();
        auto it = transfers_.emplace(call, std::move(transfer)).first;
        std::string error = Configure(*it->second, options_);
        if (error.empty() && curl_multi_add_handle(multi_, it->second->easy) != CURLM_OK) {
            error = "the request could not be started";
        }
        if (!error.empty()) {
            End(it, Failure(std::move(error)));
        }
    }

    void End(Transfers::iterator it, HttpResponse response) {
        {
            std::lock_guard lock(mutex_);
            finished_.push_back({it->second->call, std::move(response)});
            --running_;
        }
        transfers_.erase(it);
    }

    void CollectDone() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
            curl_multi_remove_handle(multi_, easy);
            auto it = transfers_.find(transfer->call.get());
            End(it, Result(*transfer, code));
        }
    }

    static HttpResponse Result(Transfer& t, CURLcode code) {
        HttpResponse response = std::move(t.response);
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        const bool file = StartsWithIgnoringCase(t.url, "file://");
        if (file) {
            status = kFileReadStatus;  // the library reports no status for files
        }
        response.status = code == CURLE_OK && status > 0 ? static_cast<int32_t>(status) : -1;
        if (t.certificateRefused) {
            response.error = kCertificateRefused;
        } else if (t.redirectRefused || (code == CURLE_UNSUPPORTED_PROTOCOL && RedirectCount(t) > 0)) {
            response.error = kRedirectRefused;
        } else if (t.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            response.error = kBodyTooLargeError;
        } else if (code != CURLE_OK) {
            response.error = ErrorText(code);
        } else if (status >= kFirstErrorStatus) {
            response.error = StatusErrorText(static_cast<int32_t>(status));
        }
        if (!response.ok()) {
            response.body.clear();
        }
        return response;
    }

    static long RedirectCount(Transfer& t) {
        long count = 0;
        curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_COUNT, &count);
        char* next = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &next);
        return count + (next ? 1 : 0);
    }

    Options options_;
    CURLM* multi_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    std::vector<HttpCall*> aborts_;
    std::vector<Finished> finished_;
    bool stopping_ = false;
    std::atomic<size_t> running_{0};
    Transfers transfers_;  // worker thread only
};

CurlTransport::CurlTransport() : CurlTransport(Options{}) {}

CurlTransport::CurlTransport(Options options) {
    InitCurlOnce();
    worker_ = std::make_shared<Worker>(std::move(options));
    // Out from its start until its result is published: the worker may be done while the caller still waits.
    socketProbe_ = SocketWaits::Add([this] { return unpublished_ > 0; });
}

CurlTransport::~CurlTransport() {
    SocketWaits::Remove(socketProbe_);
    worker_->Stop();
    for (auto& finished : worker_->TakeFinished()) {
        finished.call->Publish(std::move(finished.response), false);
    }
}

HttpCallPtr CurlTransport::Start(HttpRequest request, HttpCall::Completion onDone) {
    auto call = std::make_shared<HttpCall>(std::move(onDone));
    auto transfer = std::make_unique<Transfer>();
    transfer->call = call;
    transfer->request = std::move(request);
    std::weak_ptr<Worker> worker = worker_;
    HttpCall* raw = call.get();
    call->SetAbortHook([worker, raw] {
        if (auto alive = worker.lock()) {
            alive->Abort(raw);
        }
    });
    worker_->Submit(std::move(transfer));
    ++unpublished_;
    return call;
}

void CurlTransport::Deliver() {
    for (auto& finished : worker_->TakeFinished()) {
        --unpublished_;
        finished.call->Publish(std::move(finished.response));
    }
}

size_t CurlTransport::activeCount() const {
    return worker_->activeCount();
}

}  // namespace host::http

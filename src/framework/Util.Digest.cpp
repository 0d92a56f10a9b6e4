// Digests, Base64 and the script cipher of Vossel::Util.
#include "framework/Util.h"

#include "host/core/Error.h"
#include "host/core/Files.h"

#include <openssl/evp.h>
#include <openssl/md5.h>

#include <fstream>
#include <memory>

namespace Vossel {

namespace {

constexpr int kDigestBytes = 16;
constexpr int kBlockBytes = 8;
constexpr int kKeyBytes = 32;
constexpr int kIvBytes = 16;
constexpr int kMinHexDigits = 32;
constexpr size_t kFileChunk = 64 * 1024;
constexpr const char* kPlaceholder = "{0}";
constexpr const char* kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Md5Raw(const void* data, size_t size) {
    unsigned char digest[kDigestBytes];
    unsigned int length = 0;
    if (EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr) != 1) {
        host::Fail("md5 digest failed");
    }
    return std::string(reinterpret_cast<char*>(digest), length);
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string RunCipher(const std::string& input, int32_t id, bool encrypt) {
    const auto& s = Util::settings();
    const std::vector<uint8_t> key = Util::GenerateKey(id, kKeyBytes, s.keyStartIndex);
    const std::vector<uint8_t> iv = Util::GenerateKey(id, kIvBytes, s.ivStartIndex);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        host::Fail("cipher set-up failed");
    }
    std::string output(input.size() + kIvBytes, '\0');
    int written = 0;
    int last = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        host::Fail("Padding is invalid and cannot be removed.");
    }
    output.resize(static_cast<size_t>(written + last));
    return output;
}

}  // namespace

std::string Util::md5(const std::string& bytes) {
    return byte2str(Md5Raw(bytes.data(), bytes.size()));
}

std::string Util::md5_data(const std::string& bytes) {
    return Md5Raw(bytes.data(), bytes.size());
}

std::string Util::md5file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        host::Fail("md5file() fail, error:Could not open file '{}'", path);
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr);
    std::vector<char> chunk(kFileChunk);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        EVP_DigestUpdate(context.get(), chunk.data(), static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) {
        host::Fail("md5file() fail, error:Could not read file '{}'", path);
    }
    unsigned char digest[kDigestBytes];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest, &length);
    return byte2str(std::string(reinterpret_cast<char*>(digest), length));
}

std::string Util::byte2str(const std::string& bytes) {
    std::string hex;
    for (unsigned char b : bytes) {
        hex += fmt::format("{:02x}", b);
    }
    while (hex.size() < static_cast<size_t>(kMinHexDigits)) {
        hex.insert(hex.begin(), '0');
    }
    return hex;
}

std::string Util::base64_encode(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) {
            out += kBase64Alphabet[(n >> shift) & 63];
        }
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t n = uint8_t(bytes[i]) << 16;
        if (rest == 2) {
            n |= uint8_t(bytes[i + 1]) << 8;
        }
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += rest == 2 ? kBase64Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Util::base64_decode(const std::string& text) {
    std::string clean;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            clean += c;
        }
    }
    if (clean.size() % 4 != 0) {
        host::Fail("The input is not a valid Base-64 string: its length is not a multiple of 4");
    }
    std::string out;
    for (size_t i = 0; i < clean.size(); i += 4) {
        uint32_t n = 0;
        int padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            if (c == '=' && i + 4 == clean.size() && k >= 2) {
                ++padding;
                n <<= 6;
                continue;
            }
            const int v = Base64Value(c);
            if (v < 0 || padding > 0) {
                host::Fail("The input is not a valid Base-64 string: bad character at {}", i + k);
            }
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        out += static_cast<char>((n >> 16) & 0xff);
        if (padding < 2) {
            out += static_cast<char>((n >> 8) & 0xff);
        }
        if (padding < 1) {
            out += static_cast<char>(n & 0xff);
        }
    }
    return out;
}

std::vector<uint8_t> Util::GenerateKey(int32_t id, int32_t length, int32_t startIndex) {
    const auto& s = settings();
    std::array<std::string, UtilSettings::kKeyCount> digests;
    for (int i = 0; i < UtilSettings::kKeyCount; ++i) {
        const uint32_t bits =
            (static_cast<uint32_t>(s.keySteps[UtilSettings::kKeyCount - 1 - i]) + static_cast<uint32_t>(id)) & 31u;
        const auto n = static_cast<int32_t>(static_cast<uint32_t>(id) << bits);
        std::string text = s.keyFormats[i];
        if (const size_t at = text.find(kPlaceholder); at != std::string::npos) {
            text.replace(at, std::char_traits<char>::length(kPlaceholder), std::to_string(n));
        }
        digests[UtilSettings::kKeyCount - 1 - i] = Md5Raw(text.data(), text.size());
    }
    std::vector<uint8_t> key(static_cast<size_t>(std::max(length, 0)), 0);
    for (int32_t b = 0; b < length / kBlockBytes; ++b) {
        const int32_t index = startIndex - b;
        if (index < 0 || index >= kDigestBytes) {
            host::Fail("key start index {} leaves the digest for block {}", startIndex, b);
        }
        for (int j = 0; j < kBlockBytes; ++j) {
            key[static_cast<size_t>(kBlockBytes * b + j)] = static_cast<uint8_t>(digests[j][index]);
        }
    }
    return key;
}

std::string Util::AEncryptString(const std::string& text, int32_t id) {
    return RunCipher(text, id, true);
}

std::string Util::ADecryptString(const std::string& bytes, int32_t id) {
    return RunCipher(bytes, id, false);
}

std::string Util::AEncryptStringHex(const std::string& text, int32_t id) {
    return byte2str(AEncryptString(text, id));
}

int32_t Util::hexVal(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 0;  // other characters are not checked; the decryption then fails or gives other text
}

std::string Util::ADecryptStringHex(const std::string& hex, int32_t id) {
    if (hex.size() % 2 != 0) {
        return {};
    }
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        bytes += static_cast<char>((hexVal(hex[i]) << 4) | hexVal(hex[i + 1]));
    }
    return ADecryptString(bytes, id);
}

}  // namespace Vossel

// The server-certificate check of Vossel::Util: a pinned root key and a known host. Runs on TLS worker threads
// and reads only the settings, which are fixed before the first request.
#include "framework/Util.h"
#include "framework/Lowercase.h"

#include "host/core/Error.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <memory>

namespace Vossel {

namespace {

constexpr int kShortFormLimit = 128;
constexpr int kMinChainLength = 3;
constexpr unsigned char kRsaAlgorithm[] = {0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86,
                                           0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00};

std::string BigNumBytes(const EVP_PKEY* key, const char* name) {
    BIGNUM* number = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &number) != 1) {
        host::Fail("the RSA key has no {}", name);
    }
    std::string bytes(static_cast<size_t>(BN_num_bytes(number)), '\0');
    BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
    BN_free(number);
    return bytes;
}

std::string Sha256Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    return Util::byte2str(std::string(reinterpret_cast<char*>(digest), length));
}

}  // namespace

void Util::EncodeLength(std::string& out, int64_t length) {
    if (length < 0) {
        host::Fail("Length must be non-negative");
    }
    if (length < kShortFormLimit) {
        out += static_cast<char>(length);
        return;
    }
    std::string bytes;
    for (int64_t rest = length; rest > 0; rest >>= 8) {
        bytes.insert(bytes.begin(), static_cast<char>(rest & 0xff));
    }
    out += static_cast<char>(0x80 | bytes.size());
    out += bytes;
}

void Util::EncodeIntegerBigEndian(std::string& out, const std::string& bytes, bool forceUnsigned) {
    out += static_cast<char>(0x02);
    size_t first = 0;
    while (first < bytes.size() && bytes[first] == 0) {
        ++first;
    }
    if (first == bytes.size()) {
        EncodeLength(out, 1);
        out += '\0';
        return;
    }
    const bool pad = forceUnsigned && (static_cast<unsigned char>(bytes[first]) & 0x80) != 0;
    EncodeLength(out, static_cast<int64_t>(bytes.size() - first + (pad ? 1 : 0)));
    if (pad) {
        out += '\0';
    }
    out.append(bytes, first, std::string::npos);
}

std::string Util::ExportPublicKey(const std::string& certificateDer) {
    const auto* data = reinterpret_cast<const unsigned char*>(certificateDer.data());
    std::unique_ptr<X509, decltype(&X509_free)> certificate(
        d2i_X509(nullptr, &data, static_cast<long>(certificateDer.size())), &X509_free);
    if (!certificate) {
        host::Fail("the certificate does not parse");
    }
    const EVP_PKEY* key = X509_get0_pubkey(certificate.get());
    if (!key || !EVP_PKEY_is_a(key, "RSA")) {
        host::Fail("the certificate's key is not an RSA key");
    }
    std::string integers;
    EncodeIntegerBigEndian(integers, BigNumBytes(key, OSSL_PKEY_PARAM_RSA_N), true);
    EncodeIntegerBigEndian(integers, BigNumBytes(key, OSSL_PKEY_PARAM_RSA_E), true);
    std::string sequence = "\x30";
    EncodeLength(sequence, static_cast<int64_t>(integers.size()));
    sequence += integers;
    std::string bitString = "\x03";
    EncodeLength(bitString, static_cast<int64_t>(sequence.size() + 1));
    bitString += '\0';
    bitString += sequence;
    std::string body(reinterpret_cast<const char*>(kRsaAlgorithm), sizeof(kRsaAlgorithm));
    body += bitString;
    std::string info = "\x30";
    EncodeLength(info, static_cast<int64_t>(body.size()));
    info += body;
    return Sha256Hex(info);
}

bool Util::host_valid(const std::string& host) {
    const std::string name = Lower(host);
    for (const std::string& entry : settings().validHosts) {
        const std::string valid = Lower(entry);
        if (!valid.empty() && (name == valid || name.ends_with("." + valid))) {
            return true;
        }
    }
    return false;
}

bool Util::CAMatched(const std::string& digest) {
    const auto& pins = settings().rootCAFPs;
    return std::find(pins.begin(), pins.end(), digest) != pins.end();
}

std::string Util::HostOfUrl(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (const size_t at = authority.rfind('@'); at != std::string::npos) {
        authority = authority.substr(at + 1);
    }
    if (!authority.empty() && authority.front() == '[') {
        return authority.substr(1, authority.find(']') - 1);
    }
    return authority.substr(0, authority.find(':'));
}

bool Util::validCertificate(const CertificateCheck& check) {
    if (check.policyErrors || !host_valid(HostOfUrl(check.url))) {
        return false;
    }
    const auto count = static_cast<int>(check.chainDer.size());
    if (count < kMinChainLength) {
        return false;
    }
    std::vector<int> order;
    for (int i = 2; i < count; ++i) {
        order.push_back(i);
    }
    order.push_back(0);
    order.push_back(1);
    try {
        for (int index : order) {
            if (CAMatched(ExportPublicKey(check.chainDer[static_cast<size_t>(index)]))) {
                return true;
            }
        }
    } catch (const host::Error&) {
        return false;  // a key that is not RSA ends the check
    }
    return false;
}

}  // namespace Vossel

/*
 * Issues a throwaway certificate chain with OpenSSL and hands it out as a PEM file, DER strings
 * and the setup of a server context. The constructor works down the chain, because Issue signs
 * each certificate with the key of the one above, and then takes the exports from the finished
 * certificates. Shared builds the set on first use; its destructor deletes the PEM file, while the
 * nested key holder frees the OpenSSL objects.
 */
#include "support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <unistd.h>
#include <cstdio>
#include <stdexcept>

namespace vossel::testing {

namespace {

constexpr int kKeyBits = 2048;
constexpr long kValidSeconds = 24L * 3600L;

// A plain pair of pointers: copying it shares them and nothing is freed here, so Keys must hold
// the one copy that is released.
struct Issued {
    X509* certificate = nullptr;
    EVP_PKEY* key = nullptr;
};

void AddExtension(X509* certificate, X509* issuer, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    if (!extension) {
        throw std::runtime_error("bad certificate extension");
    }
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a duplicate, so the local extension is still ours to free.
    X509_EXTENSION_free(extension);
}

// A certificate for `name`, signed by `issuer` (itself when null).
Issued Issue(const char* name, const Issued* issuer, long serial, bool authority) {
    Issued issued;
    issued.key = EVP_RSA_gen(kKeyBits);
    issued.certificate = X509_new();
    X509* certificate = issued.certificate;
    // The version field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kValidSeconds);
    X509_set_pubkey(certificate, issued.key);
    X509_NAME* subject = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    // Without an issuer the certificate is its own signer, so its subject must be filled in before
    // the issuer name is copied from it.
    X509* signer = issuer ? issuer->certificate : certificate;
    X509_set_issuer_name(certificate, X509_get_subject_name(signer));
    if (authority) {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(certificate, signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
        AddExtension(certificate, signer, NID_ext_key_usage, "serverAuth");
    }
    AddExtension(certificate, signer, NID_subject_key_identifier, "hash");
    // The signature covers the fields and extensions set above, so it comes last; a later change
    // would invalidate it.
    X509_sign(certificate, issuer ? issuer->key : issued.key, EVP_sha256());
    return issued;
}

std::string Der(X509* certificate) {
    unsigned char* bytes = nullptr;
    const int length = i2d_X509(certificate, &bytes);
    std::string der(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    OPENSSL_free(bytes);
    return der;
}

}  // namespace

struct TestCertificates::Keys {
    Issued root, intermediate, server;
    ~Keys() {
        // Both free functions accept null, so this also works when the constructor throws partway.
        for (Issued* issued : {&root, &intermediate, &server}) {
            X509_free(issued->certificate);
            EVP_PKEY_free(issued->key);
        }
    }
};

const TestCertificates& TestCertificates::Shared() {
    static const TestCertificates certificates;
    return certificates;
}

TestCertificates::TestCertificates() : keys_(std::make_unique<Keys>()) {
    keys_->root = Issue("Loopback Test Root", nullptr, 1, true);
    keys_->intermediate = Issue("Loopback Test Intermediate", &keys_->root, 2, true);
    keys_->server = Issue("localhost", &keys_->intermediate, 3, false);
    rootDer_ = Der(keys_->root.certificate);
    intermediateDer_ = Der(keys_->intermediate.certificate);
    serverDer_ = Der(keys_->server.certificate);
    rootFile_ = std::filesystem::temp_directory_path() / ("loopback-root-" + std::to_string(getpid()) + ".pem");
    FILE* file = std::fopen(rootFile_.c_str(), "w");
    if (!file) {
        throw std::runtime_error("cannot write the test root");
    }
    PEM_write_X509(file, keys_->root.certificate);
    std::fclose(file);
}

TestCertificates::~TestCertificates() {
    std::error_code ignored;
    std::filesystem::remove(rootFile_, ignored);
}

// The certificate goes first: the key is checked against it and the chain is attached to it. The
// context takes its own references, so Keys still frees its own.
bool TestCertificates::Install(SSL_CTX& context) const {
    return SSL_CTX_use_certificate(&context, keys_->server.certificate) == 1 &&
           SSL_CTX_use_PrivateKey(&context, keys_->server.key) == 1 &&
           SSL_CTX_add1_chain_cert(&context, keys_->intermediate.certificate) == 1;
}

}  // namespace vossel::testing

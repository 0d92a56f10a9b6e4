#pragma once

#include <filesystem>
#include <memory>
#include <string>

typedef struct ssl_ctx_st SSL_CTX;

namespace vossel::testing {

// A root, an intermediate and a server certificate for 127.0.0.1 and localhost, made once per test process.
// The root's PEM file is what clients trust; servers present the other two.
class TestCertificates {
public:
    static const TestCertificates& Shared();

    const std::filesystem::path& rootFile() const { return rootFile_; }
    // DER of root, intermediate and server certificate.
    const std::string& rootDer() const { return rootDer_; }
    const std::string& intermediateDer() const { return intermediateDer_; }
    const std::string& serverDer() const { return serverDer_; }

    // Puts the server certificate, its key and the intermediate on a server's TLS context.
    bool Install(SSL_CTX& context) const;

    ~TestCertificates();

private:
    TestCertificates();
    struct Keys;
    std::unique_ptr<Keys> keys_;
    std::filesystem::path rootFile_;
    std::string rootDer_, intermediateDer_, serverDer_;
};

}  // namespace vossel::testing

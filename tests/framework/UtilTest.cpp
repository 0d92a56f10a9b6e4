/*
 * Tests the utility functions: conversions, digests, the cipher, host and certificate checks, DER
 * encoding, file helpers and bundle names. The fixture installs fixed key settings before each
 * test, and tests that need hosts or pins copy the current settings, change them and configure
 * again. The cipher, one digest and the certificate pin are compared with results of the openssl
 * command, so those tests need a shell with openssl, od, tr and cut.
 */
#include "FrameworkFixture.h"
#include "framework/Util.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using nlohmann::json;
using Vossel::Util;

class UtilTest : public vossel::testing::FrameworkTest {
protected:
    // The base fixture goes first, then known key settings are installed. Each index gets its own
    // format and step (1, 4, 7 and so on), so mixing up two indices changes the derived bytes.
    void SetUp() override {
        FrameworkTest::SetUp();
        Vossel::UtilSettings s;
        for (int i = 0; i < Vossel::UtilSettings::kKeyCount; ++i) {
            s.keyFormats[static_cast<size_t>(i)] =
                "abcdefghijklmno" + std::to_string(i) + "{0}ponmlkjihgfedcb" + std::to_string(i);
            s.keySteps[static_cast<size_t>(i)] = 3 * i + 1;
        }
        // The cipher test repeats 12 for the key and 9 for the initialization vector when it
        // derives them for openssl; change them in both places.
        s.keyStartIndex = 12;
        s.ivStartIndex = 9;
        Util::Configure(s);
    }

    // Runs a command and answers its standard output.
    static std::string Run(const std::string& command) {
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[256];
        // If the command could not be started, pipe is null, the loop is skipped and the result is
        // an empty string.
        while (pipe && fgets(buffer, sizeof(buffer), pipe)) {
            out += buffer;
        }
        if (pipe) {
            pclose(pipe);
        }
        // Commands end their output with a newline, which would spoil an exact comparison.
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) {
            out.pop_back();
        }
        return out;
    }
    // Keeps two digits per byte and drops whatever byte2str puts after them, so a 32-byte key
    // gives the 64 digits that openssl expects.
    static std::string Hex(const std::vector<uint8_t>& bytes) {
        return Util::byte2str(std::string(bytes.begin(), bytes.end())).substr(0, bytes.size() * 2);
    }
};

TEST_F(UtilTest, GeneralConversionsRoundHalfToEvenAndRefuseJunk) {
    struct Case {
        json value;
        int64_t expected;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Text may have
    // spaces around the number, and null counts as 0.
    for (const Case& c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{"42", 42}, Case{" -7 ", -7}, Case{true, 1},
                          Case{false, 0}, Case{nullptr, 0}}) {
        EXPECT_EQ(Util::Int(c.value), c.expected) << c.value.dump();
        EXPECT_EQ(Util::Long(c.value), c.expected) << c.value.dump();
    }
    EXPECT_THROW(Util::Int("4.5"), host::Error);
    // 3e9 is above the 32-bit limit of 2147483647, so Int refuses it where Long returns it.
    EXPECT_THROW(Util::Int(3e9), host::Error);
    EXPECT_EQ(Util::Long(3e9), 3000000000LL);
    EXPECT_THROW(Util::Int(json::object()), host::Error);
    EXPECT_FLOAT_EQ(Util::Float(1.234), 1.23f);
    // Float rounds to two decimals. 0.125 is exact in binary and therefore a true tie, which goes
    // to the even digit: 0.12.
    EXPECT_FLOAT_EQ(Util::Float(0.125), 0.12f);
    EXPECT_FLOAT_EQ(Util::Float("2.675"), 2.67f);  // the float of 2.675 lies below it
}

TEST_F(UtilTest, SmallTextAndBitHelpers) {
    EXPECT_EQ(Util::Uid("a_b_c"), "c");
    EXPECT_EQ(Util::Uid("plain"), "plain");
    EXPECT_EQ(Util::Uid("ends_"), "");
    // A positive count shifts left and a negative one right, keeping the sign. Counts wrap at 32:
    // 33 acts as 1 and gives 2, and INT32_MIN acts as 0 and leaves 7 unchanged.
    EXPECT_EQ(Util::bit_shift(1, 33), 2);
    EXPECT_EQ(Util::bit_shift(-8, -1), -4);
    EXPECT_EQ(Util::bit_shift(5, 0), 5);
    EXPECT_EQ(Util::bit_shift(1, 31), INT32_MIN);
    EXPECT_EQ(Util::bit_shift(7, INT32_MIN), 7);
    EXPECT_EQ(Util::float_to_str(1.5f), "1.5");
    EXPECT_FLOAT_EQ(Util::Random(1.0f, 1.0f), 1.0f);
}

TEST_F(UtilTest, DigestsAndBase64MatchTheirStandards) {
    EXPECT_EQ(Util::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Util::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Util::md5_data("abc").size(), 16u);
    WriteFile(root_ / "f.bin", "abc");
    EXPECT_EQ(Util::md5file((root_ / "f.bin").string()), "900150983cd24fb0d6963f7d28e17f72");
    try {
        Util::md5file((root_ / "missing").string());
        FAIL() << "a missing file must raise";
    } catch (const host::Error& e) {
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(std::string(e.what()).rfind("md5file() fail, error:", 0), 0u);
    }
    EXPECT_EQ(Util::base64_encode(""), "");
    // Lengths one to four cover each padding case. The last text starts with a zero byte and needs
    // its explicit length of 3, or it would be empty.
    for (const std::string& text : std::vector<std::string>{"f", "fo", "foo", "foob", std::string("\0\xff\x10", 3)}) {
        EXPECT_EQ(Util::base64_decode(Util::base64_encode(text)), text);
    }
    EXPECT_EQ(Util::base64_encode("foob"), "Zm9vYg==");
    // Seven characters are not a whole number of groups of four; the next input has the right
    // length but a character outside the alphabet.
    EXPECT_THROW(Util::base64_decode("Zm9vYg="), host::Error);
    EXPECT_THROW(Util::base64_decode("Zm9v!g=="), host::Error);
}

TEST_F(UtilTest, CipherRoundTripsAndAgreesWithOpenssl) {
    const std::string empty = Util::AEncryptStringHex("", 7);
    // Padding adds a full block even to empty text: 16 bytes, written as 32 hex digits.
    EXPECT_EQ(empty.size(), 32u);
    EXPECT_EQ(Util::ADecryptStringHex(empty, 7), "");
    EXPECT_EQ(Util::ADecryptStringHex("abc", 7), "");
    const std::string text = "héllo, scripts";
    const std::string cipher = Util::AEncryptStringHex(text, 12345);
    EXPECT_EQ(Util::ADecryptStringHex(cipher, 12345), text);
    // Decrypting under a wrong id may fail on the padding and throw, or happen to pass it and
    // return other bytes. Both outcomes are accepted; getting the text back is not.
    try {
        EXPECT_NE(Util::ADecryptStringHex(cipher, -3), text) << "another id must not decrypt";
    } catch (const host::Error&) {
    }
    EXPECT_EQ(Util::GenerateKey(5, 7, 3), std::vector<uint8_t>(7, 0));

    // Derives key and vector separately and lets openssl encrypt the same bytes, so a mistake made
    // alike in encryption and decryption still shows. The hex digits from od are lowercase and
    // without spaces, as the cipher text must be.
    const std::string key = Hex(Util::GenerateKey(12345, 32, 12));
    const std::string iv = Hex(Util::GenerateKey(12345, 16, 9));
    WriteFile(root_ / "plain.txt", text);
    const std::string viaOpenssl = Run("openssl enc -aes-256-cbc -K " + key + " -iv " + iv + " -in " +
                                       (root_ / "plain.txt").string() + " | od -An -tx1 | tr -d ' \\n'");
    EXPECT_EQ(viaOpenssl, cipher);
    EXPECT_EQ(Util::md5("x"), Run("printf x | openssl dgst -md5 -r | cut -d' ' -f1"));
}

TEST_F(UtilTest, HostsMatchOnlyThemselvesOrTheirSubdomains) {
    Vossel::UtilSettings s = Util::settings();
    // The empty entry must not make an empty host valid. A subdomain has to end in a dot plus the
    // listed name, so badexample.net fails although its last letters match; case is ignored.
    s.validHosts = {"example.net", ""};
    Util::Configure(s);
    struct Case {
        const char* host;
        bool valid;
    };
    for (const Case& c : {Case{"example.net", true}, Case{"api.EXAMPLE.net", true}, Case{"badexample.net", false},
                          Case{"svc.example.net.evil.com", false}, Case{"", false}, Case{"net", false}}) {
        EXPECT_EQ(Util::host_valid(c.host), c.valid) << c.host;
    }
}

TEST_F(UtilTest, PinnedChainOfThreePassesAndLookAlikesFail) {
    const std::string dir = root_.string();
    // Makes a self-signed root, an intermediate signed by it and a leaf signed by the
    // intermediate, then writes each in DER form. They are valid for two days, so they are made
    // afresh in the test folder on each run.
    const std::string make = "cd " + dir +
                             " && openssl req -x509 -newkey rsa:2048 -nodes -keyout root.key -out root.pem -days 2 "
                             "-subj /CN=root 2>/dev/null"
                             " && openssl req -newkey rsa:2048 -nodes -keyout mid.key -out mid.csr -subj /CN=mid "
                             "2>/dev/null && openssl x509 -req -in mid.csr -CA root.pem -CAkey root.key "
                             "-CAcreateserial -out mid.pem -days 2 2>/dev/null"
                             " && openssl req -newkey rsa:2048 -nodes -keyout leaf.key -out leaf.csr "
                             "-subj /CN=api.example.net 2>/dev/null && openssl x509 -req -in leaf.csr -CA mid.pem "
                             "-CAkey mid.key -CAcreateserial -out leaf.pem -days 2 2>/dev/null"
                             " && for c in root mid leaf; do openssl x509 -in $c.pem -outform DER -out $c.der; done";
    ASSERT_EQ(std::system(make.c_str()), 0);
    // The pin is the SHA-256 of the root's public key in DER form, as lowercase hex.
    // ExportPublicKey must give the same text from the whole certificate.
    const std::string rootPin = Run("cd " + dir +
                                    " && openssl x509 -in root.pem -pubkey -noout | openssl pkey -pubin -outform DER"
                                    " | openssl dgst -sha256 -r | cut -d' ' -f1");
    auto der = [&](const char* name) { return ReadFile(root_ / (std::string(name) + ".der")); };
    EXPECT_EQ(Util::ExportPublicKey(der("root")), rootPin);

    Vossel::UtilSettings s = Util::settings();
    s.validHosts = {"example.net"};
    s.rootCAFPs = {rootPin};
    Util::Configure(s);
    // The chain runs from leaf to root, and the port, path and query in the address must not
    // disturb the host check.
    Vossel::CertificateCheck check{"https://api.example.net:443/x?y=1", false, {der("leaf"), der("mid"), der("root")}};
    EXPECT_TRUE(Util::validCertificate(check));

    // Each variant changes one thing in the accepted check: a chain of two, a host that merely
    // contains the valid name, the name in the query, or a reported policy error. A refusal thus
    // points to one rule.
    auto shortChain = check;
    shortChain.chainDer = {der("leaf"), der("root")};
    auto lookAlike = check;
    lookAlike.url = "https://api.example.net.evil.com/";
    auto inQuery = check;
    inQuery.url = "https://evil.com/?api.example.net";
    auto policy = check;
    policy.policyErrors = true;
    for (const auto& refused : {shortChain, lookAlike, inQuery, policy}) {
        EXPECT_FALSE(Util::validCertificate(refused)) << refused.url;
    }
    s.rootCAFPs = {std::string(64, '0')};
    Util::Configure(s);
    EXPECT_FALSE(Util::validCertificate(check)) << "an unpinned root must fail";
}

TEST_F(UtilTest, DerPiecesFollowTheirRules) {
    std::string out;
    Util::EncodeLength(out, 5);
    Util::EncodeLength(out, 200);
    Util::EncodeLength(out, 0x1234);
    // Lengths below 128 take one byte. Larger ones start with 0x80 plus the number of length
    // bytes: 200 becomes 81 c8 and 0x1234 becomes 82 12 34.
    EXPECT_EQ(out, std::string("\x05\x81\xc8\x82\x12\x34", 6));
    EXPECT_THROW(Util::EncodeLength(out, -1), host::Error);
    std::string integer;
    // Leading zeros are dropped, leaving 80 01. The top bit of 80 would read as a minus sign, so
    // one zero goes back in front and the length is 3.
    Util::EncodeIntegerBigEndian(integer, std::string("\x00\x00\x80\x01", 4), true);
    EXPECT_EQ(integer, std::string("\x02\x03\x00\x80\x01", 5));
    std::string zero;
    // Zero must keep one byte, since a DER integer may not be empty.
    Util::EncodeIntegerBigEndian(zero, std::string(3, '\0'), true);
    EXPECT_EQ(zero, std::string("\x02\x01\x00", 3));
}

TEST_F(UtilTest, DataPathsAndFiles) {
    // The version 1.2.5 appears in the folder name with underscores for dots.
    EXPECT_EQ(Util::HotDataPath(), Util::DataPath() + "streaming/1_2_5/");
    EXPECT_TRUE(Util::DataPath().ends_with("/vossel/"));
    const std::string folder = (root_ / "tree").string();
    EXPECT_TRUE(Util::CreateDir(folder + "/sub"));
    EXPECT_FALSE(Util::CreateDir(folder + "/sub"));
    // Mixes the three line endings; the pair counts as one break, and the last newline adds no
    // empty line.
    WriteFile(folder + "/sub/a.txt", "one\r\ntwo\rthree\n");
    EXPECT_EQ(Util::GetFileLines(folder + "/sub/a.txt"), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(Util::GetFileText(folder + "/none"), "");
    // DeleteDir removes the files below the folder and leaves the folders standing, which is why
    // sub still exists afterwards.
    EXPECT_TRUE(Util::DeleteDir(folder));
    EXPECT_TRUE(Util::DirExists(folder + "/sub"));
    EXPECT_FALSE(Util::FileExists(folder + "/sub/a.txt"));
    EXPECT_FALSE(Util::DeleteDir(folder + "/none"));
    EXPECT_FALSE(Util::DeleteFile(folder + "/none"));
}

TEST_F(UtilTest, MovingNoTransformOutOfSightIsAnError) {
    EXPECT_THROW(Util::SetActiveX(nullptr, false), host::Error);
    EXPECT_THROW(Util::SetActiveY(nullptr, true), host::Error);
}

TEST_F(UtilTest, BundleNamesAreMaskedOnceAndLocatedLocallyFirst) {
    appConst_ = {{"_bundleMaskPrefix", "abcde_"}, {"_bundleMask", "xyz"}};
    // Mask letters are woven in after each character, in turn: lua becomes lxuyaz. The folder is
    // left alone, the prefix goes before the file name and the extension is added.
    EXPECT_EQ(Util::RelocateAbName("lua/lua_logic", false, ".vbundle"), "lua/abcde_lxuyaz_xlyozgxiycz.vbundle");
    // A name that already has the prefix comes back as it is, so masking twice does no harm. An
    // extension already present is not doubled, and passing true leaves the name unmasked.
    EXPECT_EQ(Util::RelocateAbName("lua/abcde_lxuyaz", false, ".vbundle"), "lua/abcde_lxuyaz");
    EXPECT_EQ(Util::RelocateAbName("lua/lua.vbundle", false, ".vbundle"), "lua/abcde_lxuyaz.vbundle");
    EXPECT_EQ(Util::RelocateAbName("Main", true, ".vbundle"), "Main");
    // Starts as true so that the false below must have been written by the call. Once the file
    // exists in the hot folder, that path wins over the shipped one.
    bool local = true;
    EXPECT_EQ(Util::GetFinalPath("lua/x.vbundle", false, local), Util::AppContentPath() + "lua/x.vbundle");
    EXPECT_FALSE(local);
    WriteFile(Util::HotDataPath() + "lua/x.vbundle", "z");
    EXPECT_EQ(Util::GetFinalPath("lua/x.vbundle", false, local), Util::HotDataPath() + "lua/x.vbundle");
    EXPECT_TRUE(local);
}

}  // namespace

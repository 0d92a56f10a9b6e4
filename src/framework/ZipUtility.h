#pragma once

#include <string>
#include <vector>

struct zip;

// Packs files and folders into a zip archive and unpacks one; failures are logged as errors and answered false.
class ZipUtility {
public:
    class ZipCallback {
    public:
        virtual ~ZipCallback() = default;
        virtual bool OnPreZip(const std::string& /*entry*/) { return true; }
        virtual void OnPostZip(const std::string& /*entry*/) {}
        virtual void OnFinished(bool /*result*/) {}
    };
    class UnzipCallback {
    public:
        virtual ~UnzipCallback() = default;
        virtual bool OnPreUnzip(const std::string& /*entry*/) { return true; }
        virtual void OnPostUnzip(const std::string& /*entry*/) {}
        virtual void OnFinished(bool /*result*/) {}
    };

    // A failed run leaves no archive behind.
    static bool Zip(const std::vector<std::string>& paths, const std::string& output, const std::string& password,
                    ZipCallback* callback);
    static bool ZipFile(const std::string& file, const std::string& parentEntry, zip* archive, ZipCallback* callback);
    static bool ZipDirectory(const std::string& folder, const std::string& parentEntry, zip* archive,
                             ZipCallback* callback);
    // Entries that would land outside the output folder are skipped.
    static bool UnzipFile(const std::string& archivePath, const std::string& outputFolder, const std::string& password,
                          UnzipCallback* callback);
    static bool UnzipBytes(const std::string& bytes, const std::string& outputFolder, const std::string& password,
                           UnzipCallback* callback);
};

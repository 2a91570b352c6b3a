// error.log in the application folder: the installer's error messages in the
// order they came, written only when there are any, and then itself recorded
// among the application files of setup.log so the uninstaller removes it.
//
// Order at the end of an installation: the driver writes the error log first
// and setup.log after it; otherwise the entry for error.log comes too late
// for the written setup.log. Entries reach setup.log only through the
// recorder, so an error log written after the run ended records nothing.
#pragma once

#include "installer/logs/LogRecorder.h"
#include "installer/files/TextFileStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace setup {

class ErrorLog : public ErrorRecorder {
public:
    // The path is the folder, "\" and "error.log", the backslash always added.
    ErrorLog(TextFileStore& store, std::string_view appFolder, LogRecorder& log);
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    // Writes what is left; a failure is dropped here.
    ~ErrorLog() override;

    void addLine(std::string_view line) override;

    // Nothing when there are no lines. Otherwise writes them with CR LF line
    // ends, empties the list and records the file as an application file
    // (the category given with the entry; nobody else's entries change).
    // Raises FileException code 5 with the path when it cannot be written;
    // the lines stay for a later write.
    void write();

    std::string text() const;
    const std::string& path() const noexcept { return path_; }
    const std::vector<std::string>& lines() const noexcept { return lines_; }

private:
    TextFileStore& store_;
    std::string path_;
    LogRecorder& log_;
    std::vector<std::string> lines_;
};

}  // namespace setup

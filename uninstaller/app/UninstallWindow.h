// The uninstaller's window: the question, then the progress of the removal
// (run on a worker thread, so the window keeps answering), then the end page
// with what stays. A file in use is asked about in a small dialog of its own.
#pragma once

#include "uninstaller/plan/DialogTexts.h"
#include "uninstaller/plan/RemovalRun.h"

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace uninstall {

class UninstallWindow {
public:
    UninstallWindow(HINSTANCE instance, const UninstallLog& log, const UninstallPlan& plan, Removals& system);
    UninstallWindow(const UninstallWindow&) = delete;
    UninstallWindow& operator=(const UninstallWindow&) = delete;
    ~UninstallWindow();

    // Shows the window until the user leaves it; the program's exit code.
    int run();

private:
    class Host;
    static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);
    void showQuestion();
    void start();
    void showProgress();
    void showEnd();
    bool askRetry(const std::string& path);
    void setText(int control, const std::string& text);
    std::string text(DialogLine line, std::string_view argument = {}) const;

    HINSTANCE instance_;
    const UninstallLog& log_;
    const UninstallPlan& plan_;
    Removals& system_;
    HWND window_ = nullptr;
    std::thread worker_;
    bool running_ = false;
    bool ended_ = false;
    int exitCode_ = exitNothingRemoved;
    RemovalResult result_;
    std::string failure_;  // an exception that ended the worker

    // The latest progress, for the window to show when it gets to it.
    std::mutex progressLock_;
    std::size_t progressIndex_ = 0, progressCount_ = 0;
    std::string progressItem_;
    std::atomic<bool> progressPosted_{false};
};

}  // namespace uninstall

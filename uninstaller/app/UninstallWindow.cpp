/*
 * Runs the interactive uninstall as one modal dialog with three pages: the question, the progress
 * and the end page. start launches runRemoval on worker_ with a Host that reaches the window two
 * ways. Progress is posted, with the latest values kept behind progressLock_. An in-use question
 * is sent, so the worker blocks until the window's own IDD_IN_USE dialog answers. When the worker
 * ends it posts finishedMessage, and showEnd joins it, sets the exit code and lists what stays.
 * running_ and ended_ decide what OK and Cancel do, so the dialog closes only before the start or
 * after the end.
 */
#include "uninstaller/app/UninstallWindow.h"

#include "uninstaller/app/AnsiText.h"
#include "uninstaller/app/UninstallIds.h"
#include "uninstaller/plan/DialogTexts.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>

namespace uninstall {
namespace {

// Private messages in the WM_APP range, sent from the worker thread to the window.
constexpr UINT progressMessage = WM_APP + 1;
constexpr UINT inUseMessage = WM_APP + 2;
constexpr UINT finishedMessage = WM_APP + 3;

// Prefixes each line of the end list; an outcome without a case gets no prefix. A scheduled file
// shows as "at the next start of Windows: delete file ..." in the tests.
std::string outcomeLabel(Outcome outcome) {
    switch (outcome) {
    case Outcome::kept: return "kept, another product uses it: ";
    case Outcome::notEmpty: return "kept, it holds other items: ";
    case Outcome::scheduled: return "at the next start of Windows: ";
    case Outcome::left: return "not removed: ";
    case Outcome::failed: return "failed: ";
    case Outcome::skipped: return "skipped: ";
    default: return {};
    }
}

// Reaches the in-use dialog through DialogBoxParamW's lParam; askRetry keeps it on its stack while
// that dialog is open.
struct InUseTexts {
    std::wstring title, question, retry, ignore;
};

// Closing the box or pressing Escape arrives as IDCANCEL and ends with IDIGNORE, so a dismissed
// question counts as Ignore.
INT_PTR CALLBACK inUseProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const auto* texts = reinterpret_cast<const InUseTexts*>(lParam);
        ::SetWindowTextW(dialog, texts->title.c_str());
        ::SetDlgItemTextW(dialog, IDC_MESSAGE, texts->question.c_str());
        ::SetDlgItemTextW(dialog, IDRETRY, texts->retry.c_str());
        ::SetDlgItemTextW(dialog, IDIGNORE, texts->ignore.c_str());
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDRETRY: ::EndDialog(dialog, IDRETRY); return TRUE;
        case IDIGNORE:
        case IDCANCEL: ::EndDialog(dialog, IDIGNORE); return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

// The run's questions and progress, passed from the worker to the window.
class UninstallWindow::Host : public RemovalHost {
public:
    explicit Host(UninstallWindow& owner) : owner_(owner) {}
    bool retryInUse(const std::string& path) override {
        // Sent: the worker waits for the answer while the window asks.
        return ::SendMessageW(owner_.window_, inUseMessage, 0, reinterpret_cast<LPARAM>(&path)) == IDRETRY;
    }
    // Runs on the worker thread. The lock only covers the three fields; the post happens outside
    // it.
    void progress(std::size_t index, std::size_t count, const Action& action) override {
        {
            std::lock_guard<std::mutex> hold(owner_.progressLock_);
            owner_.progressIndex_ = index;
            owner_.progressCount_ = count;
            // An action without a target is shown by its description.
            owner_.progressItem_ = action.target.empty() ? describe(action) : action.target;
        }
        // One message waiting at a time: a run of thousands of small files
        // is not held up by the window drawing each of them.
        if (!owner_.progressPosted_.exchange(true)) ::PostMessageW(owner_.window_, progressMessage, 0, 0);
    }

private:
    UninstallWindow& owner_;
};

UninstallWindow::UninstallWindow(HINSTANCE instance, const UninstallLog& log, const UninstallPlan& plan,
                                 Removals& system)
    : instance_(instance), log_(log), plan_(plan), system_(system) {}

// Joins a worker still running if the window is destroyed without run having joined it.
UninstallWindow::~UninstallWindow() {
    if (worker_.joinable()) worker_.join();
}

// The progress class is registered before the dialog template, which holds a progress bar, is
// created. DialogBoxParamW returns only after EndDialog, and the worker is joined before exitCode_
// is read.
int UninstallWindow::run() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&controls);
    ::DialogBoxParamW(instance_, MAKEINTRESOURCEW(IDD_UNINSTALL), nullptr, procedure, reinterpret_cast<LPARAM>(this));
    if (worker_.joinable()) worker_.join();
    return exitCode_;
}

// Messages that come before WM_INITDIALOG, such as WM_SETFONT, find no pointer in DWLP_USER and
// get FALSE.
INT_PTR CALLBACK UninstallWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrW(window, DWLP_USER, lParam);
        // window_ is set here, before handle runs, so every later method and the worker can use
        // it.
        reinterpret_cast<UninstallWindow*>(lParam)->window_ = window;
    }
    auto* self = reinterpret_cast<UninstallWindow*>(::GetWindowLongPtrW(window, DWLP_USER));
    if (!self) return FALSE;
    try {
        return self->handle(message, wParam, lParam);
    } catch (...) {
        return FALSE;  // nothing may unwind through the dialog manager
    }
}

// OK starts the removal on the question page, does nothing while it runs (the button is disabled
// then) and closes on the end page. Cancel closes whenever no removal runs.
INT_PTR UninstallWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: showQuestion(); return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            if (ended_) ::EndDialog(window_, IDOK);
            else if (!running_) start();
            return TRUE;
        case IDCANCEL:
            // Nothing stops a removal half way; once it has ended, closing is
            // the same as Close.
            if (!running_) ::EndDialog(window_, IDCANCEL);
            return TRUE;
        }
        break;
    case progressMessage: showProgress(); return TRUE;
    // A dialog procedure's result for a message goes through DWLP_MSGRESULT; this value is what
    // SendMessageW returns to Host::retryInUse on the worker.
    case inUseMessage:
        ::SetWindowLongPtrW(window_, DWLP_MSGRESULT,
                            askRetry(*reinterpret_cast<const std::string*>(lParam)) ? IDRETRY : IDIGNORE);
        return TRUE;
    case finishedMessage: showEnd(); return TRUE;
    }
    return FALSE;
}

std::string UninstallWindow::text(DialogLine line, std::string_view argument) const {
    return dialogText(&log_, line, argument);
}

void UninstallWindow::setText(int control, const std::string& value) {
    ::SetDlgItemTextW(window_, control, wide(value).c_str());
}

// The title and the question take the product name, so a dialog line "Remove %1" becomes "Remove"
// followed by the name.
void UninstallWindow::showQuestion() {
    ::SetWindowTextW(window_, wide(text(DialogLine::title, log_.productName)).c_str());
    setText(IDC_MESSAGE, text(DialogLine::question, log_.productName));
    setText(IDOK, text(DialogLine::startButton));
    setText(IDCANCEL, text(DialogLine::cancelButton));
}

// Both buttons are disabled before the thread starts, so the removal can't be started twice or
// cancelled. The bar runs from 0 to the number of planned actions.
void UninstallWindow::start() {
    running_ = true;
    setText(IDC_MESSAGE, text(DialogLine::progress, log_.productName));
    ::ShowWindow(::GetDlgItem(window_, IDC_ITEM), SW_SHOW);
    ::ShowWindow(::GetDlgItem(window_, IDC_PROGRESS), SW_SHOW);
    ::SendDlgItemMessageW(window_, IDC_PROGRESS, PBM_SETRANGE32, 0, static_cast<LPARAM>(plan_.actions.size()));
    ::EnableWindow(::GetDlgItem(window_, IDOK), FALSE);
    ::EnableWindow(::GetDlgItem(window_, IDCANCEL), FALSE);
    // Every exception is caught inside the thread, so finishedMessage is posted in each case;
    // failure_ carries the text to showEnd.
    worker_ = std::thread([this] {
        try {
            Host host(*this);
            result_ = runRemoval(log_, plan_, system_, host);
        } catch (const std::exception& e) {
            failure_ = e.what();
        } catch (...) {
            failure_ = "unknown failure";
        }
        ::PostMessageW(window_, finishedMessage, 0, 0);
    });
}

// The flag is cleared before reading, so a change that arrives while this one is drawn posts a new
// message. The values are copied under the lock and drawn outside it.
void UninstallWindow::showProgress() {
    progressPosted_ = false;
    std::string item;
    std::size_t index = 0;
    {
        std::lock_guard<std::mutex> hold(progressLock_);
        item = progressItem_;
        index = progressIndex_;
    }
    ::SendDlgItemMessageW(window_, IDC_PROGRESS, PBM_SETPOS, index, 0);
    setText(IDC_ITEM, text(DialogLine::currentItem) + " " + item);
}

// Runs on the window thread inside the sent inUseMessage; the dialog is owned by the main window,
// so it stays in front of it.
bool UninstallWindow::askRetry(const std::string& path) {
    InUseTexts texts{wide(text(DialogLine::title, log_.productName)), wide(text(DialogLine::inUseQuestion, path)),
                     wide(text(DialogLine::retryButton)), wide(text(DialogLine::ignoreButton))};
    return ::DialogBoxParamW(instance_, MAKEINTRESOURCEW(IDD_IN_USE), window_, inUseProcedure,
                             reinterpret_cast<LPARAM>(&texts)) == IDRETRY;
}

// The worker has already posted its last message, so the join returns at once and its writes to
// result_ and failure_ are visible afterwards.
void UninstallWindow::showEnd() {
    if (worker_.joinable()) worker_.join();
    running_ = false;
    ended_ = true;
    std::string message;
    // An exception in the worker means partly whatever happened; result_ then keeps the value it
    // was constructed with, since runRemoval never returned.
    if (!failure_.empty()) {
        exitCode_ = exitPartly;
        message = text(DialogLine::partlyText, log_.productName) + "\r\n" + failure_;
    } else {
        exitCode_ = result_.exitCode();
        // Any exit code other than exitRemoved shows the partly text.
        message = text(exitCode_ == exitRemoved ? DialogLine::doneText : DialogLine::partlyText, log_.productName);
        if (result_.restartNeeded()) message += "\r\n" + text(DialogLine::restartText);
    }
    setText(IDC_MESSAGE, message);
    ::ShowWindow(::GetDlgItem(window_, IDC_ITEM), SW_HIDE);
    ::ShowWindow(::GetDlgItem(window_, IDC_PROGRESS), SW_HIDE);
    const HWND list = ::GetDlgItem(window_, IDC_REMAINING);
    // widest counts the characters of the longest line; it sets the list's horizontal scroll
    // extent.
    int widest = 0;
    for (const auto& item : result_.remaining()) {
        const std::wstring line = wide(outcomeLabel(item.outcome) + item.item);
        ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        widest = std::max(widest, static_cast<int>(line.size()));
    }
    ::SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest * 7), 0);
    ::ShowWindow(list, result_.remaining().empty() ? SW_HIDE : SW_SHOW);
    ::ShowWindow(::GetDlgItem(window_, IDCANCEL), SW_HIDE);
    // With Cancel hidden and running_ false, OK closes, and Escape also closes through IDCANCEL.
    setText(IDOK, text(DialogLine::closeButton));
    ::EnableWindow(::GetDlgItem(window_, IDOK), TRUE);
    ::SetFocus(::GetDlgItem(window_, IDOK));
}

}  // namespace uninstall

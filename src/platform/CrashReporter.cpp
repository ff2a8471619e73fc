/*
 * Writes a short report to a file when the program dies of a signal or through std::terminate.
 * Start keeps the path and the heading in globals and installs both handlers, which hand their
 * cause to WriteReport. That one works on a bare descriptor, without buffered streams.
 */
#include "platform/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

// A signal handler may not allocate, so all that a report needs is prepared by Start.
namespace CrashReporter {
namespace {

std::string file;
std::string firstLine;
std::array<char, 64 * 1024> handlerStack;

void Write(int descriptor, std::string_view text) {
    [[maybe_unused]] const ssize_t written = ::write(descriptor, text.data(), text.size());
}

void WriteReport(std::string_view kind, std::string_view cause) {
    // O_TRUNC keeps the latest report only.
    const int report = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (report < 0)
        return;
    for (const std::string_view text : {std::string_view(firstLine), kind, cause, std::string_view("\n")})
        Write(report, text);
    std::array<void*, 32> frames;
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), report);
    ::close(report);
}

void OnFatalSignal(int signal) {
    WriteReport("Fatal signal: SIG", sigabbrev_np(signal));
    // SA_RESETHAND has already restored the default action. The signal is blocked while its
    // handler runs, so this one ends the program when the handler returns.
    std::raise(signal);
}

[[noreturn]] void OnTerminate() {
    try {
        // Rethrowing lets the catch clauses below tell a std::exception, which has a text, from
        // anything else. Terminate can also run with no exception at all.
        if (const std::exception_ptr thrown = std::current_exception())
            std::rethrow_exception(thrown);
        WriteReport("Terminated", "");
    } catch (const std::exception& error) {
        WriteReport("Uncaught exception: ", error.what());
    } catch (...) {
        WriteReport("Uncaught exception", "");
    }
    // Otherwise abort would enter OnFatalSignal, whose report would overwrite the one just
    // written.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

} // namespace

void Start(const std::string& reportFile, std::string_view heading) {
    file = reportFile;
    firstLine = std::string(heading) + "\n";
    // The first call loads the unwinder.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // A stack of its own lets the handler report an overflow of the main one.
    const stack_t stack{.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
    // This holds for the calling thread only.
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(signal, &action, nullptr);
    std::set_terminate(OnTerminate);
}

} // namespace CrashReporter

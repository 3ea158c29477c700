/*
 * Starts the host in a forked child with a processor-time limit, standard error piped back and
 * standard output sent to /dev/null, then polls every 5 ms. Each poll drains the pipe, reaps the
 * child with wait4 to get its usage, and sends SIGKILL once wall time passes ten times the limit.
 * The result holds the exit code or signal, both times and the error text, with SIGXCPU reported
 * as a timeout.
 */
#include "run_host.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fuzz {

namespace {
// The wall time a child may take, in multiples of its processor time limit.
constexpr double kWallTimesCpu = 10.0;
} // namespace

HostRun RunHost(const std::string& exe, const std::vector<std::string>& args, double limitSeconds) {
    HostRun r;
    r.limitSeconds = limitSeconds;
    int pipefd[2];
    if (::pipe(pipefd) != 0)
        return r;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Past the soft limit the kernel sends SIGXCPU, which ends the child.
        const auto cpu = static_cast<rlim_t>(std::ceil(limitSeconds));
        // The soft limit is rounded up and the hard one is a second above it, so 2.5 seconds gives
        // 3 and 4.
        const rlimit limit{cpu, cpu + 1};
        ::setrlimit(RLIMIT_CPU, &limit);
        ::dup2(pipefd[1], 2);
        ::close(pipefd[0]);
        ::close(pipefd[1]);
        const int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0)
            ::dup2(devnull, 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(exe.c_str()));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        // This runs only if execv failed; the message goes into the pipe, and 127 marks the
        // failure.
        std::fprintf(stderr, "cannot run %s: %s\n", exe.c_str(), std::strerror(errno));
        ::_exit(127);
    }
    ::close(pipefd[1]);
    ::fcntl(pipefd[0], F_SETFL, O_NONBLOCK);
    int status = 0;
    char buf[4096];
    for (;;) {
        ssize_t n;
        // Draining before each wait keeps the child from blocking on a full pipe; text past about
        // 1 MiB is read but dropped.
        while ((n = ::read(pipefd[0], buf, sizeof buf)) > 0)
            if (r.err.size() < (1u << 20))
                r.err.append(buf, static_cast<size_t>(n));
        rusage usage{};
        const pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (done == pid) {
            r.seconds = elapsed;
            r.cpuSeconds =
                static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
            break;
        }
        // timedOut keeps later polls from sending SIGKILL again before the child is reaped.
        if (elapsed > kWallTimesCpu * limitSeconds && !r.timedOut) {
            r.timedOut = true;
            ::kill(pid, SIGKILL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ssize_t n;
    // Takes what was left in the pipe once the child has ended; this last read has no size cap.
    while ((n = ::read(pipefd[0], buf, sizeof buf)) > 0)
        r.err.append(buf, static_cast<size_t>(n));
    ::close(pipefd[0]);
    if (WIFEXITED(status))
        r.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        r.signal = WTERMSIG(status);
    if (r.signal == SIGXCPU) {
        r.timedOut = true;
        r.signal = 0;
    }
    return r;
}

bool HasSanitizerReport(const std::string& err) {
    return err.find("ERROR: AddressSanitizer") != std::string::npos ||
           err.find("ERROR: LeakSanitizer") != std::string::npos ||
           err.find("runtime error:") != std::string::npos;
}

} // namespace fuzz

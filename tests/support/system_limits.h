#pragma once
// Real system conditions for tests of file reading and writing: a file-size limit that makes
// write() fail as on a full disk, permissions that hold for root too, and a child process
// that cannot hang the test.

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>

namespace testsupport {

// While alive, no regular file of this process grows past `bytes`: a write beyond it fails
// with EFBIG, as one on a full disk fails with ENOSPC (SIGXFSZ, which would end the process,
// is ignored meanwhile). Root is held to it too. Pipes and terminals are not affected, so
// test output read by ctest or shown on a terminal still gets through.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

    bool IsSet() const { return set_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool set_ = false;
};

// While alive, the calling thread is held to file permissions even as root: the capabilities
// that let root read and write any file are out of its effective set, and come back at the
// end. (Capabilities belong to the thread; the program's files are handled on this one.)
// For another user nothing changes.
class PermissionsHoldForRoot {
public:
    PermissionsHoldForRoot()
    {
        if (!Get(saved_))
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        const unsigned mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        lowered[0].effective &= ~mask;
        dropped_ = Set(lowered);
    }
    PermissionsHoldForRoot(const PermissionsHoldForRoot&) = delete;
    PermissionsHoldForRoot& operator=(const PermissionsHoldForRoot&) = delete;
    ~PermissionsHoldForRoot()
    {
        if (dropped_)
            Set(saved_);
    }

    // Whether permissions hold now: false only where the capabilities could not be dropped.
    bool Hold() const { return dropped_ || ::geteuid() != 0; }

private:
    static bool Get(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, data) == 0;
    }
    static bool Set(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

// While alive, a test that hangs (a blocking open, an endless read) is ended after `seconds`
// with a message, instead of waiting for ever: the test program fails.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds)
    {
        previous_ = std::signal(SIGALRM, &Hung);
        ::alarm(seconds);
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
    ~HangGuard()
    {
        ::alarm(0);
        std::signal(SIGALRM, previous_);
    }

private:
    static void Hung(int)
    {
        static const char text[] = "\nHung: ended by the test's alarm.\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, sizeof text - 1);
        ::_exit(3);
    }

    void (*previous_)(int) = SIG_DFL;
};

// Holds this process's address space to `bytes`, so that reading what never ends fails with
// bad_alloc rather than taking the machine's memory. Not under AddressSanitizer, whose shadow
// memory alone takes terabytes of address space.
inline void LimitMemory(rlim_t bytes)
{
#if defined(__SANITIZE_ADDRESS__)
    static_cast<void>(bytes);
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static_cast<void>(bytes);
#else
    const rlimit memory{bytes, bytes};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
#else
    const rlimit memory{bytes, bytes};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
}

// How a child process ended.
struct ChildEnd {
    bool exited = false;  // by _exit(), with `code`; otherwise killed by `signal`
    int code = -1;
    int signal = 0;
};

// Runs `work` in a child process and returns how it ended: its exit code is what `work`
// returns, 125 when it throws. A child still running after `seconds` is ended by SIGALRM, so that work that
// would hang (a blocking open, an endless read) fails the test instead of stopping it.
inline ChildEnd RunInChild(const std::function<int()>& work, unsigned seconds = 20)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        // Nothing may get back into the test program's own run, not even an exception.
        int code = 125;
        try {
            code = work();
        } catch (...) {
        }
        ::_exit(code);
    }
    ChildEnd end;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return end;
    end.exited = WIFEXITED(status);
    end.code = end.exited ? WEXITSTATUS(status) : -1;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}

}  // namespace testsupport

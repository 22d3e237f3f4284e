/*
 * Runs a private mosquitto process for a test. Both constructors set writer_ and then go through
 * startOnFreePorts, which makes the folder, picks ports, has writer_ write the configuration and
 * calls launch to fork the broker and wait for its ports. pid_ is the state the control methods
 * share: it is positive from a successful launch until the child is reaped here, and without it
 * they send no signal. Nothing throws when a start fails; error_ keeps the reason. The folder,
 * ports and configuration outlive the process, so restart can launch again on the same data.
 */
#include "tests/support/mosquitto_broker.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* MosquittoPath = "/usr/sbin/mosquitto";
constexpr const char* PasswdPath = "/usr/bin/mosquitto_passwd";
// One limit for the whole launch, however many ports it has to wait for.
constexpr auto StartLimit = std::chrono::seconds(10);
constexpr auto StopLimit = std::chrono::seconds(5);
constexpr int StartTries = 3;  // another program may take a free port before the broker does

// mkdtemp replaces the X's in place, so it needs a writable string. An empty result means failure.
std::string MakeFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "sukoran-broker-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

// Free ports on 127.0.0.1, all different: each is held until all are chosen.
std::vector<std::uint16_t> FreePorts(int count)
{
    std::vector<int> sockets;
    std::vector<std::uint16_t> ports;
    for (int i = 0; i < count; ++i) {
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // sin_port stays 0, so bind lets the kernel choose a port, and getsockname then writes
        // that port into address.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (s >= 0)
                ::close(s);
            // A failure leaves the list shorter than count, which the caller detects by its size.
            break;
        }
        sockets.push_back(s);
        ports.push_back(ntohs(address.sin_port));
    }
    for (int s : sockets)
        ::close(s);
    return ports;
}

// One connection attempt, closed again at once; launch repeats it to learn when a listener is up.
bool Accepts(std::uint16_t port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool accepted = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return accepted;
}

std::string CurrentUser()
{
    const passwd* entry = ::getpwuid(::geteuid());
    return entry != nullptr ? entry->pw_name : "";
}

// Flushing before the test makes a failed write of buffered text count as well.
bool WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file.flush());
}

// The pointers refer to the strings in argv, which must outlive them unchanged. execv wants a null
// pointer at the end and does not write to the texts, so the const_cast does no harm.
std::vector<char*> ArgumentPointers(const std::vector<std::string>& argv)
{
    std::vector<char*> pointers;
    for (const std::string& argument : argv)
        pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

int RunProgram(const std::vector<std::string>& argv, const std::string& input, std::string* output)
{
    int in[2];
    int out[2];
    // Close-on-exec matters here: if the program inherited the write end of its own input pipe, it
    // would never see the end of its input. The copies dup2 makes stay open across exec.
    if (::pipe2(in, O_CLOEXEC) != 0)
        return -1;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return -1;
    }
    std::vector<char*> arguments = ArgumentPointers(argv);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        if (output != nullptr)
            ::dup2(out[1], STDOUT_FILENO);
        ::dup2(output != nullptr ? out[1] : STDERR_FILENO, STDERR_FILENO);
        ::execv(arguments[0], arguments.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    if (pid > 0 && !input.empty() && ::write(in[1], input.data(), input.size()) < 0)
        std::cerr << "RunProgram: could not write to " << argv[0] << '\n';
    ::close(in[1]);
    char buffer[4096];
    // Appends to whatever output already holds, until the write ends are closed. Without output
    // the child's copy closes at exec, so the loop ends early and waitpid does the waiting.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        if (output != nullptr)
            output->append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    // A program ended by a signal gives -1, while a failed exec shows as exit status 127.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool WritePasswordFile(const std::string& path, const std::vector<MosquittoBroker::User>& users)
{
    // -c creates the file anew, so only the first user gets it; with two users the second run adds
    // to the file of the first. With no users nothing is run and no file appears.
    bool first = true;
    for (const MosquittoBroker::User& user : users) {
        std::vector<std::string> argv{PasswdPath, "-b"};
        if (first)
            argv.push_back("-c");
        argv.insert(argv.end(), {path, user.name, user.password});
        std::string output;
        if (RunProgram(argv, {}, &output) != 0) {
            std::cerr << "mosquitto_passwd failed: " << output << '\n';
            return false;
        }
        first = false;
    }
    return true;
}

MosquittoBroker::MosquittoBroker(Options options)
{
    // options is captured by value because the function stays in writer_ after the constructor's
    // parameter is gone. Each start attempt may call it again with other ports; it then overwrites
    // the same files in the same folder.
    writer_ = [options](const std::string& folder, const std::vector<std::uint16_t>& ports) {
        std::ostringstream config;
        config << "listener " << ports.at(0) << " 127.0.0.1\n";
        if (options.users.empty()) {
            config << "allow_anonymous true\n";
        } else {
            const std::string passwords = folder + "/passwd";
            if (!WritePasswordFile(passwords, options.users))
                return std::string();
            config << "allow_anonymous false\npassword_file " << passwords << '\n';
        }
        if (!options.acl.empty()) {
            const std::string acl = folder + "/acl";
            if (!WriteFile(acl, options.acl))
                return std::string();
            config << "acl_file " << acl << '\n';
        }
        // With autosave_on_changes the interval counts changes, not seconds, so 1 saves after
        // each. The user line matters when the tests run as root: mosquitto would otherwise switch
        // to its default account, which cannot enter a folder mkdtemp made for its owner only.
        config << "persistence true\npersistence_location " << folder << "/\n"
               << "autosave_on_changes true\nautosave_interval 1\n"
               << "log_dest file " << folder << "/mosquitto.log\nlog_type all\n"
               << "user " << CurrentUser() << '\n';
        const std::string path = folder + "/mosquitto.conf";
        return WriteFile(path, config.str()) ? path : std::string();
    };
    startOnFreePorts(1);
}

// writer_ must be set before the start, which calls it at once.
MosquittoBroker::MosquittoBroker(ConfigWriter writer, int portCount) : writer_(std::move(writer))
{
    startOnFreePorts(portCount);
}

MosquittoBroker::~MosquittoBroker()
{
    // The broker has to end first, since it still writes its persistence file into the folder on
    // SIGTERM. The error_code overload keeps a failed removal from throwing out of the destructor.
    stop();
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

void MosquittoBroker::startOnFreePorts(int portCount)
{
    folder_ = MakeFolder();
    if (folder_.empty()) {
        error_ = "no temporary folder";
        return;
    }
    // Each attempt takes new ports, in case another program took one of the last. A successful
    // launch sets pid_, which ends the loop, and clears the error of earlier attempts; otherwise
    // the last error stays.
    for (int attempt = 0; attempt < StartTries && pid_ <= 0; ++attempt) {
        ports_ = FreePorts(portCount);
        if (ports_.size() != static_cast<std::size_t>(portCount)) {
            error_ = "no free port on 127.0.0.1";
            continue;
        }
        configPath_ = writer_(folder_, ports_);
        if (configPath_.empty()) {
            error_ = "the configuration could not be written";
            // Other ports would not cure a failed write, so there is no further attempt.
            return;
        }
        launch();
    }
}

bool MosquittoBroker::launch()
{
    // Everything that allocates is prepared before the fork, because the child may not use the
    // heap.
    const std::vector<std::string> argv{MosquittoPath, "-c", configPath_};
    std::vector<char*> arguments = ArgumentPointers(argv);
    const std::string output = folder_ + "/output.log";
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec: the test program has threads.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would come, so the child
        // checks for a changed parent and leaves.
        if (::getppid() != parent)
            ::_exit(127);
        // Appending keeps the output of earlier launches when the broker is restarted.
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd >= 0) {
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
        }
        ::execv(arguments[0], arguments.data());
        ::_exit(127);
    }
    if (pid < 0) {
        error_ = "fork failed";
        return false;
    }
    const Clock::time_point limit = Clock::now() + StartLimit;
    std::size_t accepting = 0;
    // Probes the ports one after another and moves on only when the current one accepts. The child
    // is checked on each round, so a broker that exits, for instance over a taken port, is
    // reported without waiting for the limit.
    while (accepting < ports_.size()) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            error_ = "mosquitto ended at its start: " + log();
            return false;
        }
        if (Clock::now() > limit) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The child is already killed and reaped here, and pid_ was never set, so isRunning
            // stays false.
            error_ = "mosquitto did not accept connections: " + log();
            return false;
        }
        if (Accepts(ports_[accepting]))
            ++accepting;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Set only now, so that isRunning implies every port has accepted a connection.
    pid_ = pid;
    error_.clear();
    return true;
}

// SIGKILL also ends a frozen process, so the blocking waitpid returns. Reaping leaves no zombie,
// and the folder stays for restart.
void MosquittoBroker::kill()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    error_ = "killed";
}

// pid_ is untouched, so isRunning stays true while the broker is frozen.
void MosquittoBroker::freeze()
{
    if (pid_ > 0)
        ::kill(pid_, SIGSTOP);
}

void MosquittoBroker::thaw()
{
    if (pid_ > 0)
        ::kill(pid_, SIGCONT);
}

// If the broker is already down, kill does nothing and this is a plain launch.
bool MosquittoBroker::restart()
{
    kill();
    return launch();
}

void MosquittoBroker::stop()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGCONT);  // a frozen broker could not end
    ::kill(pid_, SIGTERM);
    const Clock::time_point limit = Clock::now() + StopLimit;
    int status = 0;
    // waitpid gives 0 while the broker still runs. Past the limit kill takes over, so the wait
    // cannot go on for ever.
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() > limit) {
            kill();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
}

// The process's own output comes first, then mosquitto's log file. A file that does not exist adds
// nothing.
std::string MosquittoBroker::log() const
{
    std::string text;
    for (const char* name : {"/output.log", "/mosquitto.log"}) {
        std::ifstream file(folder_ + name, std::ios::binary);
        std::ostringstream contents;
        contents << file.rdbuf();
        text += contents.str();
    }
    return text;
}

}  // namespace testsupport

#pragma once
// A mosquitto broker of the test's own: Debian's /usr/sbin/mosquitto on 127.0.0.1, on free
// ports, with its configuration, persistence and log in a temporary folder of its own, so that
// test programs may run side by side. Killed with the test program if that dies.

#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

class MosquittoBroker {
public:
    struct User {
        std::string name;
        std::string password;
    };

    struct Options {
        std::vector<User> users;  // none: anonymous clients are let in; else only these
        std::string acl;  // the ACL file's text; empty: every client may read and write all
    };

    // Writes a configuration listening on 127.0.0.1 on `ports` into `folder` (which it may
    // also use for persistence and the log) and returns the configuration file's path, or ""
    // when it could not.
    using ConfigWriter =
        std::function<std::string(const std::string& folder, const std::vector<std::uint16_t>& ports)>;

    // Starts a broker with a configuration of its own: one listener, persistence saved on every
    // change (so that a kill loses nothing acknowledged), everything logged.
    explicit MosquittoBroker(Options options = {});

    // Starts a broker with the configuration `writer` writes, on `portCount` listeners.
    MosquittoBroker(ConfigWriter writer, int portCount);

    MosquittoBroker(const MosquittoBroker&) = delete;
    MosquittoBroker& operator=(const MosquittoBroker&) = delete;
    ~MosquittoBroker();  // stops the broker and removes its folder

    // True while the broker runs and accepted a connection on every port after its start.
    bool isRunning() const { return pid_ > 0; }
    // Why the broker is not running, for a test's failure message.
    const std::string& error() const { return error_; }

    std::uint16_t port(std::size_t listener = 0) const { return ports_.at(listener); }
    const std::string& folder() const { return folder_; }
    std::string log() const;  // what the broker logged so far

    // Ends the broker at once with SIGKILL: no DISCONNECT to anyone, no saving.
    void kill();
    // Stops the broker (SIGSTOP) and lets it go on (SIGCONT): its connections stay open and the
    // system still takes what clients send, but nothing is answered meanwhile, as when the
    // network between them breaks without a word.
    void freeze();
    void thaw();
    // Starts the broker again on the same ports with the same configuration and persistence;
    // false (see error()) when it does not come up.
    bool restart();

private:
    void startOnFreePorts(int portCount);
    bool launch();
    void stop();

    ConfigWriter writer_;
    std::string folder_;
    std::string configPath_;
    std::vector<std::uint16_t> ports_;
    pid_t pid_ = -1;
    std::string error_;
};

// Makes `path` a mosquitto password file holding `users` (with mosquitto_passwd -b, so that
// only hashes are written); false when mosquitto_passwd failed.
bool WritePasswordFile(const std::string& path, const std::vector<MosquittoBroker::User>& users);

// Runs `argv` (argv[0] a path) with `input` on its standard input, waits for it, and returns
// its exit status (-1 when it could not run or was killed). Its output goes to `output` when
// given, else to the test's standard error.
int RunProgram(const std::vector<std::string>& argv, const std::string& input = {},
               std::string* output = nullptr);

}  // namespace testsupport

#include "network/mosquitto_library.h"

#include <mosquitto.h>

#include <csignal>

namespace network {

namespace {

// One for the whole process: libmosquitto's set-up and clean-up are not safe to run while
// another thread uses the library, and a connection being opened on a thread of its own may
// outlive the client that started it. Cleaned up among the static objects at exit.
class MosquittoLibrary {
public:
    MosquittoLibrary()
    {
        struct sigaction current {};
        if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(SIGPIPE, SIG_IGN);
        mosquitto_lib_init();
    }
    MosquittoLibrary(const MosquittoLibrary&) = delete;
    MosquittoLibrary& operator=(const MosquittoLibrary&) = delete;
    ~MosquittoLibrary() { mosquitto_lib_cleanup(); }
};

}  // namespace

void UseMosquittoLibrary()
{
    static const MosquittoLibrary library;
}

}  // namespace network

#pragma once
// libmosquitto's process-wide set-up.

namespace network {

// Initialises libmosquitto on the first call; it is cleaned up when the process exits, after
// every client is gone. Also ignores SIGPIPE unless the program handles it: libmosquitto
// writes to its sockets with write(), and a broker gone mid-write would otherwise end the
// program. Safe from any thread.
void UseMosquittoLibrary();

}  // namespace network

#pragma once
// The start of one connection to the broker, made on a thread of its own: libmosquitto looks the
// broker's name up and opens the connection blocking, which must never hold up the thread of
// the user interface. Nothing else touches the handle meanwhile, so libmosquitto needs no
// locking; once finished, the handle belongs to the thread that started the attempt.

#include <QtGlobal>

#include <functional>
#include <memory>
#include <mutex>
#include <string>

struct mosquitto;
class QObject;

namespace network {

class ConnectAttempt {
public:
    struct Target {
        std::string host;
        int port = 1883;
        int keepAliveSeconds = 30;
        quint32 maxPacketSize = 0;  // told to the broker (MQTT 5); 0: not told
    };

    // Starts connecting `handle`, which the attempt owns from here on. When the connection is
    // open (or failed), `finished` is called on `receiver`'s thread, unless abandoned before.
    static std::shared_ptr<ConnectAttempt> start(mosquitto* handle, Target target,
                                                 QObject* receiver, std::function<void()> finished);

    ConnectAttempt(const ConnectAttempt&) = delete;
    ConnectAttempt& operator=(const ConnectAttempt&) = delete;
    ~ConnectAttempt();

    // libmosquitto's result (MOSQ_ERR_SUCCESS: the connection is open and CONNECT is sent).
    // Only once finished has been called.
    int result() const;

    // Hands the handle over to the caller; only once finished has been called.
    mosquitto* takeHandle();

    // Not wanted any more: finished will not be called and the handle is destroyed when the
    // thread is done with it. Never waits for the thread.
    void abandon();

private:
    explicit ConnectAttempt(mosquitto* handle);
    void connect(const Target& target);

    std::mutex mutex_;  // guards abandoned_ against the thread's report
    bool abandoned_ = false;
    mosquitto* handle_ = nullptr;
    int result_ = 0;
};

}  // namespace network

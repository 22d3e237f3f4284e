#pragma once
// SIGTERM and SIGHUP (a logout, a shutdown, a closed terminal) turned into a Qt signal on the
// user-interface thread, so that the program can end as a confirmed close does instead of dying
// with its settings unsaved.

#include <QObject>

class QSocketNotifier;

namespace toolkit {

class TerminationSignals final : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; one instance per process.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace toolkit

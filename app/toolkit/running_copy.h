#pragma once
// The one copy of the program a user runs from one program file: a second start asks the
// running copy to bring its window to the front and ends, unless a second copy is started on
// purpose. Spoken over a local socket that only the same user can reach.

#include <QObject>
#include <QString>

class QLocalServer;

namespace toolkit {

class RunningCopy final : public QObject {
    Q_OBJECT

public:
    // `key` names the program file (and so the folder its files are in); the socket's name is
    // made from it.
    explicit RunningCopy(const QString& key, QObject* parent = nullptr);
    ~RunningCopy() override;

    // Whether a running copy was found and has brought its window to the front: this one then
    // ends. A copy that does not answer within `waitMs` (busy, or hung) is taken for none.
    bool askRunningCopy(int waitMs = 2000);
    // This copy answers later starts from now on.
    void listen();


signals:
    // A later start asked for this copy's window.
    void asked();

private:
    void answer();

    QString name_;
    QLocalServer* server_ = nullptr;
};

}  // namespace toolkit

// Runs PasswordKeeper operations one after the other in a process of its own, so that the test
// chooses its session bus and keyring (none, an empty one, a throw-away gnome-keyring) and never
// touches the developer's. Prints one line per operation: "<operation> <result> <password>".
//   password_keeper_probe <service> <key> store:<password> | read | remove ...

#include "network/password_keeper.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QStringList>

#include <cstdio>

namespace {

using network::PasswordKeeper;

template <typename Enum>
QByteArray Name(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList steps = app.arguments().mid(1);
    if (steps.size() < 3)
        return 2;
    PasswordKeeper keeper(steps.takeFirst());
    const QString key = steps.takeFirst();
    const auto next = [&] {
        if (steps.isEmpty()) {
            QCoreApplication::quit();
            return;
        }
        const QString step = steps.takeFirst();
        if (step.startsWith(QLatin1String("store:")))
            keeper.store(key, step.mid(6));
        else if (step == QLatin1String("read"))
            keeper.read(key);
        else
            keeper.remove(key);
    };
    QObject::connect(&keeper, &PasswordKeeper::finished,
                     [&](PasswordKeeper::Operation operation, const QString&,
                         PasswordKeeper::Result result, const QString& password, const QString& detail) {
                         std::printf("%s %s %s\n", Name(operation).constData(), Name(result).constData(),
                                     password.toUtf8().constData());
                         if (!detail.isEmpty())
                             std::fprintf(stderr, "%s\n", detail.toUtf8().constData());
                         std::fflush(stdout);
                         next();
                     });
    next();
    return app.exec();
}

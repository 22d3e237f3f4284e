#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sukoran"));
    QMainWindow window;
    window.show();
    return QApplication::exec();
}

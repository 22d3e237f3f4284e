// Writes the program icon as PNG files for the desktop: <folder>/<size>x<size>/sukoran.png.

#include "app/pictures/program_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_icons <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const int size : pictures::ProgramIconSizes) {
        // Both %1 markers take the same number, so 48 gives "48x48".
        const QString sub = QStringLiteral("%1x%1").arg(size);
        // mkpath also succeeds for a folder that already exists. The first failure ends the run
        // with 1; sizes written before it stay on disk.
        if (!folder.mkpath(sub) || !pictures::ProgramIconImage(size).save(folder.filePath(sub + QStringLiteral("/sukoran.png")))) {
            std::fprintf(stderr, "cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    return 0;
}

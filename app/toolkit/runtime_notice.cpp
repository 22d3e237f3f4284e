/*
 * A filter in front of the Qt message handler: messages that begin with one fixed text end here,
 * the rest go on to the handler it replaced.
 */
#include "app/toolkit/runtime_notice.h"

#include <QString>
#include <QtGlobal>

namespace toolkit {

namespace {

QtMessageHandler Previous = nullptr;

void DropRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (Previous != nullptr)
        Previous(type, context, message);
}

}  // namespace

void QuietRuntimeFolderNotice() { Previous = qInstallMessageHandler(DropRuntimeFolderNotice); }

}  // namespace toolkit

// The runtime folder's notice is dropped and nothing else: every other message still reaches
// the handler that was there before.

#include "app/toolkit/runtime_notice.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

QStringList Reached;

void Keep(QtMsgType, const QMessageLogContext&, const QString& message) { Reached << message; }

TEST(RuntimeNotice, OnlyTheMissingRuntimeFolderIsKeptQuiet)
{
    const QtMessageHandler before = qInstallMessageHandler(Keep);
    toolkit::QuietRuntimeFolderNotice();
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-umpire'");
    qWarning("QStandardPaths: wrong permissions on runtime directory /tmp/runtime-umpire");
    qWarning("Some other warning naming XDG_RUNTIME_DIR not set");
    qInstallMessageHandler(before);
    EXPECT_EQ(Reached, (QStringList{QStringLiteral("QStandardPaths: wrong permissions on runtime directory /tmp/runtime-umpire"),
                                    QStringLiteral("Some other warning naming XDG_RUNTIME_DIR not set")}));
}

}  // namespace

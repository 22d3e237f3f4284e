// Qt's own dialogs speak the program's language: the open and save dialogs and their
// "replace?" question were English in a Japanese program.

#include "app/application.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

QString Utf8(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

// Each test leaves the application without translators, as it found it.
class QtTranslations : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

TEST_F(QtTranslations, AfterTheStartUpQtsButtonsAndFileDialogsAreJapanese)
{
    ASSERT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    Application::setUp();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), Utf8(u8"キャンセル"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), Utf8(u8"ファイル名(&N):"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
              QStringLiteral("%1 already exists.\nDo you want to replace it?"));
}

// The file dialogs' dates and file types follow the application's locale, which the system's
// (C here, English on many desktops) would otherwise be.
TEST_F(QtTranslations, AfterTheStartUpTheProgramsLocaleIsJapanese)
{
    Application::setUp();
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    EXPECT_EQ(QLocale().toString(QDateTime(QDate(2026, 12, 14), QTime(9, 5)), QLocale::ShortFormat),
              QStringLiteral("2026/12/14 9:05"));
}

TEST_F(QtTranslations, AMissingTranslationFileLeavesQtsTextsEnglishAndTheStartGoesOn)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(Application::loadQtTranslations(empty.path()), nullptr);
    EXPECT_EQ(Application::loadQtTranslations(empty.filePath(QStringLiteral("no_such_folder"))), nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_NE(Application::loadQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath)), nullptr);
}

}  // namespace

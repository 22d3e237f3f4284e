#pragma once
// Runs the roster editor headless: filled as the menu fills it, shown but not modal, and
// worked through its real controls; the warning box is answered by the scripted double.

#include "app/dialogs/roster_editor_dialog.h"
#include "app/toolkit/fonts.h"
#include "text/cp932.h"
#include "roster/roster_editor.h"
#include "roster/roster_file.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/typing.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rostereditortest {

using Lines = std::vector<std::string>;

using testsupport::Screen;
using testsupport::Sjis;
using testsupport::Type;

// Types into whatever has the focus, key by key: the first key into a grid cell opens its
// editor, which takes the rest.
inline void TypeHere(const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
}

// Lets the views finish the layout they postpone (scroll bars, geometry).
inline void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Enter in a cell editor: the cell takes the text on the next turn of the event loop.
inline void CommitCell()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Settle();
}

// Public, so that the cases of a table can work the dialog through the fixture.
class RosterEditorDialogTest : public ::testing::Test {
public:
    void SetUp() override
    {
        toolkit::InstallFontSubstitutions();
        form = std::make_unique<RosterEditorDialog>(dialogs);
    }

    // A new dialog for the next case of a table: offscreen, a window shown a second time does
    // not become active again, so keys would find no focus.
    void Renew() { form = std::make_unique<RosterEditorDialog>(dialogs); }

    void TearDown() override
    {
        form.reset();
        EXPECT_TRUE(dialogs.AllAnswered());
    }

    // As the menu opens it: on the roster lines and the entries parsed from them.
    void Open(const Lines& lines, const QString& path = QStringLiteral("/rosters/sample.csv"))
    {
        roster::Roster state;
        roster::RetrievePlayers(state, lines);
        form->load(path, lines, state);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        Settle();
    }

    QTableView* Grid() const { return form->grid(); }

    // Grid rows as shown: "number|name|team", 1 = the first player.
    std::vector<QString> Rows() const
    {
        const QAbstractItemModel* model = Grid()->model();
        std::vector<QString> rows;
        for (int r = 0; r < model->rowCount(); ++r)
            rows.push_back(model->headerData(r, Qt::Vertical).toString() + u'|'
                           + model->index(r, 0).data().toString() + u'|'
                           + model->index(r, 1).data().toString());
        return rows;
    }

    // The current cell in grid coordinates (row 1 = the first player, column 1 = name), or
    // {0, 0} when there is none.
    std::pair<int, int> CurrentCell() const
    {
        const QModelIndex current = Grid()->currentIndex();
        if (!current.isValid())
            return {0, 0};
        return {current.row() + 1, current.column() + 1};
    }

    void ClickCell(int row, int column)
    {
        const QRect cell = Grid()->visualRect(Grid()->model()->index(row - 1, column - 1));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // A double click as the mouse makes it: a click, then the second press.
    void DoubleClickCell(int row, int column)
    {
        const QPoint cell = Grid()->visualRect(Grid()->model()->index(row - 1, column - 1)).center();
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, cell);
    }

    // The middle of a row's number cell, in the number column's viewport.
    QPoint NumberCell(int row) const
    {
        const QHeaderView* numbers = Grid()->verticalHeader();
        return {numbers->width() / 2,
                numbers->sectionViewportPosition(row - 1) + numbers->sectionSize(row - 1) / 2};
    }

    // Drags with the left button from one point of `widget` to another.
    static void Drag(QWidget* widget, QPoint from, QPoint to)
    {
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        QTest::mouseMove(widget, (from + to) / 2);
        QTest::mouseMove(widget, to);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
    }

    void DragNumber(int from, QPoint to) { Drag(Grid()->verticalHeader()->viewport(), NumberCell(from), to); }

    QString LastMessage() const
    {
        const auto& asked = dialogs.AskedSoFar();
        return asked.empty() ? QString() : asked.back().message.text;
    }

    toolkit::testing::ScriptedDialogs dialogs;
    std::unique_ptr<RosterEditorDialog> form;
};

}  // namespace rostereditortest

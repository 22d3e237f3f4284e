#include "app/toolkit/combo_box.h"

#include "text/cp932.h"
#include "app/toolkit/cp932_validator.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QWheelEvent>

#include <utility>

namespace toolkit {

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    QComboBox::setEditable(true);
    QComboBox::setInsertPolicy(QComboBox::NoInsert);
    QComboBox::setCompleter(nullptr);
    setMaxVisibleItems(8);

    QLineEdit* field = lineEdit();
    // QComboBox matches the field to an item, ignoring case, on Enter and when editing finishes.
    disconnect(field, &QLineEdit::returnPressed, this, nullptr);
    disconnect(field, &QLineEdit::editingFinished, this, nullptr);
    RefuseUnstorable(field);

    connect(field, &QLineEdit::textEdited, this, &ComboBox::Typed);
    connect(this, &QComboBox::activated, this, &ComboBox::Pick);
}

void ComboBox::SetText(std::string text)
{
    text_ = std::move(text);
    index_ = -1;
    ShowState();
}

void ComboBox::SetItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    index_ = -1;
    ShowItems();
}

void ComboBox::AddItem(std::string item)
{
    {
        const QSignalBlocker blocker(this);
        QComboBox::addItem(FieldShown(item));
    }
    items_.push_back(std::move(item));
    ShowState();  // QComboBox selects the first item added to an empty list
}

void ComboBox::ClearItems()
{
    items_.clear();
    index_ = -1;
    ShowItems();
}

void ComboBox::Clear()
{
    items_.clear();
    text_.clear();
    index_ = -1;
    ShowItems();
}

void ComboBox::SetItemIndex(int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < items_.size()) {
        index_ = index;
        text_ = items_[static_cast<std::size_t>(index)];
    } else {
        index_ = -1;
        text_.clear();
    }
    ShowState();
}

void ComboBox::SetPickOnly(bool pickOnly) { lineEdit()->setReadOnly(pickOnly); }

bool ComboBox::IsPickOnly() const { return lineEdit()->isReadOnly(); }

void ComboBox::showPopup()
{
    QComboBox::showPopup();
    // After typing QComboBox still holds the earlier item as current; the list must not
    // offer it as if it were selected.
    if (index_ < 0)
        view()->setCurrentIndex(QModelIndex());
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (alt)
            break;  // Alt+Up and Alt+Down open the list
        // Counted from ItemIndex: after typing, QComboBox's own current index is the last pick's.
        if (const int next = index_ + (event->key() == Qt::Key_Down ? 1 : -1);
            next >= 0 && static_cast<std::size_t>(next) < items_.size())
            Pick(next);
        event->accept();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // QComboBox would move from its own current index, which typing does not reset.
        event->ignore();
        return;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    // A stray turn of the wheel must not change a chosen name.
    event->ignore();
}

void ComboBox::Pick(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size())
        return;
    index_ = index;
    text_ = items_[static_cast<std::size_t>(index)];
    ShowState();
    // All selected, so that typing replaces it, with the cursor at the start so that a name
    // longer than the box shows its beginning.
    const auto length = static_cast<int>(lineEdit()->text().size());
    lineEdit()->setSelection(length, -length);
    emit changed();
}

void ComboBox::Typed(const QString& field)
{
    // The validator lets through only text that has a CP932 form.
    if (auto bytes = cp932::encode(field))
        text_ = std::move(*bytes);
    index_ = -1;
    emit changed();
}

void ComboBox::ShowItems()
{
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(items_.size()));
    for (const std::string& item : items_)
        shown.append(FieldShown(item));
    {
        const QSignalBlocker blocker(this);
        QComboBox::clear();
        QComboBox::addItems(shown);
    }
    ShowState();
}

void ComboBox::ShowState()
{
    const QSignalBlocker blocker(this);
    const QString before = lineEdit()->text();
    QComboBox::setCurrentIndex(index_);
    // Only when it differs: setText moves the cursor and clears the field's undo history.
    if (const QString shown = FieldShown(text_); lineEdit()->text() != shown)
        lineEdit()->setText(shown);
    // A new text shows its start, not its end where setText leaves the cursor.
    if (lineEdit()->text() != before)
        lineEdit()->setCursorPosition(0);
}

}  // namespace toolkit

#pragma once
// An editable drop-down box whose state is CP932 bytes. QComboBox alone keeps its current index
// while the user types, completes and silently matches typed text to an item (ignoring case) on
// Enter and focus-out, and signals program changes; this box instead keeps these rules:
//
// - A pick from the list (mouse, arrow keys, the popup) makes Text that item and ItemIndex its
//   position, and emits changed().
// - Typing makes ItemIndex -1, even when the text equals an item, and emits changed() at every
//   change of the text.
// - Changes made by the program never emit changed().
// - A character that CP932 cannot hold, and a CR, LF, TAB or comma, is refused where it is
//   typed or pasted, with a beep (see cp932_validator.h), so Text always has a CP932 form and
//   holds no separator. Bytes that are not CP932 (in an item, say) show as the geta mark "〓",
//   and a CR, LF or TAB as a blank, so an edit of such a text stores what is shown.
// - Enter and Esc reach the window (its default and cancel buttons).
//
// Use only the functions declared here: QComboBox's own item and selection functions would
// bypass the byte state, and are hidden for that reason.

#include <QComboBox>

#include <string>
#include <vector>

namespace toolkit {

class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

    // After a pick or a program selection: the item's own bytes. After typing: the CP932 form
    // of the field.
    const std::string& Text() const { return text_; }
    // Shows the text with no item selected (ItemIndex -1). The bytes need not be valid CP932.
    void SetText(std::string text);

    // In the order added, never sorted; each item keeps its bytes, valid CP932 or not.
    const std::vector<std::string>& Items() const { return items_; }
    // Replaces the list; the text shown stays, no item is selected.
    void SetItems(std::vector<std::string> items);
    // Appends to the list; Text and ItemIndex stay.
    void AddItem(std::string item);
    // Empties the list; the text shown stays, no item is selected.
    void ClearItems();
    // Empties the list and the text.
    void Clear();

    // The selected item's position, or -1.
    int ItemIndex() const { return index_; }
    // A position inside the list selects that item; any other gives -1 and an empty Text.
    void SetItemIndex(int index);

    // The field shows what the program sets (a prompt, say) and cannot be typed into; picks
    // from the list still work and emit changed().
    void SetPickOnly(bool pickOnly);
    bool IsPickOnly() const;

    void showPopup() override;

signals:
    // The user picked an item or changed the text.
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Pick(int index);
    void Typed(const QString& field);
    void ShowItems();
    void ShowState();

    std::vector<std::string> items_;
    std::string text_;
    int index_ = -1;

    using QComboBox::addItem;
    using QComboBox::addItems;
    using QComboBox::clear;
    using QComboBox::clearEditText;
    using QComboBox::insertItem;
    using QComboBox::insertItems;
    using QComboBox::removeItem;
    using QComboBox::setCompleter;
    using QComboBox::setCurrentIndex;
    using QComboBox::setCurrentText;
    using QComboBox::setEditText;
    using QComboBox::setEditable;
    using QComboBox::setInsertPolicy;
    using QComboBox::setItemText;
    using QComboBox::setLineEdit;
    using QComboBox::setModel;
    using QComboBox::setValidator;
};

}  // namespace toolkit

/*
 * Asks its question with radio buttons that are built afresh by each prepare() inside one reused
 * dialog. prepare() removes the previous lists, stacks captions and items downwards from a running
 * top, and places the buttons and the dialog's lower edge beneath them. Each list has its own
 * button group, so a pick in one leaves the other alone, and picked() reads the answer from that
 * group.
 */
#include "app/dialogs/pick_dialog.h"

#include "app/dialogs/dialog_buttons.h"
#include "app/toolkit/controls.h"
#include "app/toolkit/fonts.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int Width = 420;
constexpr int ItemHeight = 26;

}  // namespace

PickDialog::PickDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("pickDialog"));
    setFont(toolkit::UiFont(14));
    setSizeGripEnabled(false);
    okButton_ = MakeOkButton(this, {0, 0, 96, 30});
    cancelButton_ = MakeCancelButton(this, {0, 0, 100, 30});
    // With no auto-default on OK, Enter goes to Cancel even while OK has the focus.
    okButton_->setAutoDefault(false);
    cancelButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

PickDialog::~PickDialog() = default;

void PickDialog::prepare(const QString& title, const std::vector<Choices>& lists)
{
    setWindowTitle(title);
    // The dialog is the parent of these widgets, so clearing lists_ alone would leave the old ones
    // on screen.
    for (List& list : lists_) {
        delete list.caption;
        for (QRadioButton* button : list.buttons)
            delete button;
        delete list.group;
    }
    lists_.clear();
    int top = 12;
    for (std::size_t l = 0; l < lists.size(); ++l) {
        List list;
        list.caption = toolkit::MakeLabel(this, 16, top, lists[l].caption);
        // A child made while its parent is already visible stays hidden until it is shown
        // explicitly.
        list.caption->show();
        top += 24;
        list.group = new QButtonGroup(this);
        for (qsizetype i = 0; i < lists[l].items.size(); ++i) {
            auto* button = new QRadioButton(lists[l].items[i], this);
            button->setObjectName(QStringLiteral("item%1_%2").arg(l).arg(i));
            button->setGeometry(28, top, Width - 44, ItemHeight - 2);
            button->show();
            // The id is the item's index, so checkedId() is the answer itself, or -1 while nothing
            // is checked.
            list.group->addButton(button, static_cast<int>(i));
            list.buttons.push_back(button);
            top += ItemHeight;
        }
        // A start value out of range, such as -1, leaves the whole list unchecked.
        if (lists[l].picked >= 0 && static_cast<std::size_t>(lists[l].picked) < list.buttons.size())
            list.buttons[static_cast<std::size_t>(lists[l].picked)]->setChecked(true);
        top += 10;
        lists_.push_back(std::move(list));
    }
    // One list of two items brings top from 12 to 36, 62, 88 and then 98, so the buttons sit at 98
    // and the dialog is 142 high.
    okButton_->move(Width - 16 - 100 - 8 - 96, top);
    cancelButton_->move(Width - 16 - 100, top);
    setFixedSize(Width, top + 30 + 14);
    cancelButton_->setFocus();
}

int PickDialog::picked(int list) const
{
    if (list < 0 || static_cast<std::size_t>(list) >= lists_.size())
        return -1;
    return lists_[static_cast<std::size_t>(list)].group->checkedId();
}

QRadioButton* PickDialog::itemButton(int list, int item) const
{
    if (list < 0 || static_cast<std::size_t>(list) >= lists_.size())
        return nullptr;
    const auto& buttons = lists_[static_cast<std::size_t>(list)].buttons;
    return item >= 0 && static_cast<std::size_t>(item) < buttons.size() ? buttons[static_cast<std::size_t>(item)] : nullptr;
}

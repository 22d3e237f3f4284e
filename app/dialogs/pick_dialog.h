#pragma once
// A question answered by picking one item of each of one or two lists of choices (the pair
// that did not appear; the toss's winner and what it chose). Enter is Cancel.

#include <QDialog>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

class PickDialog : public QDialog {
    Q_OBJECT

public:
    explicit PickDialog(QWidget* parent = nullptr);
    ~PickDialog() override;

    // One list of choices: its caption, its items and the item picked at first.
    struct Choices {
        QString caption;
        QStringList items;
        int picked = 0;
    };
    // Before each showing: the title and the lists (one or two).
    void prepare(const QString& title, const std::vector<Choices>& lists);
    // The item picked in list `list`.
    int picked(int list) const;

    QRadioButton* itemButton(int list, int item) const;
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    struct List {
        QLabel* caption = nullptr;
        QButtonGroup* group = nullptr;
        std::vector<QRadioButton*> buttons;
    };
    std::vector<List> lists_;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

#pragma once
// "キー設定": the keys of left wins, right wins and "レット", three each, and the bounce guard.
// A slot is changed by clicking it and pressing the key; a key that types text or works the
// program, or one another slot has, is refused with the reason.

#include "app/toolkit/scoring_keys.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;

class ScoringKeysDialog : public QDialog {
    Q_OBJECT

public:
    explicit ScoringKeysDialog(QWidget* parent = nullptr);

    // Before each showing: the keys and guard in force, and what "既定に戻す" restores. No slot
    // waits for a key; the focus is on the cancel button, so that an Enter changes nothing.
    void prepare(const toolkit::ScoringKeys& keys, int bounceGuardMs, const toolkit::ScoringKeys& defaults,
                 int defaultGuardMs);
    toolkit::ScoringKeys keys() const { return keys_; }
    int bounceGuardMs() const;

    QPushButton* keyButton(toolkit::ScoringAction action, int slot) const;
    QLabel* messageLabel() const { return message_; }
    QSpinBox* bounceGuardBox() const { return guardBox_; }
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* defaultsButton() const { return defaultsButton_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startCapture(int action, int slot);
    void stopCapture();
    // The key pressed while a slot waits: assigned, or refused with the reason.
    void offerKey(QKeyCombination key);
    void clearSlot();
    void restoreDefaults();
    void showKeys();

    toolkit::ScoringKeys keys_;
    toolkit::ScoringKeys defaults_;
    int defaultGuardMs_ = 0;
    std::array<std::array<QPushButton*, toolkit::KeysPerAction>, toolkit::ScoringActions> buttons_{};
    // The slot chosen last; it waits for a key while `capturing_`.
    int action_ = 0;
    int slot_ = 0;
    bool capturing_ = false;
    QLabel* message_ = nullptr;
    QSpinBox* guardBox_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* defaultsButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

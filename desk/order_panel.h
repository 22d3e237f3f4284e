#pragma once
// The order of play page: every line of the imported file with where it stands, the import
// button, and the chosen line sent to a free court (a menu of the free courts) or its offer
// taken back.

#include "desk/board/order_of_play.h"
#include "desk/board/order_standing.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;
class QTableView;

class OrderModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Number, Event, Discipline, Side1, Side2, Standing, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setLines(std::vector<desk::OrderLine> lines);
    const std::vector<desk::OrderLine>& lines() const { return lines_; }
    // Where each line stands, in the lines' order.
    void setStandings(std::vector<desk::Standing> standings);
    const std::vector<desk::Standing>& standings() const { return standings_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString StandingText(const desk::Standing& standing);

private:
    std::vector<desk::OrderLine> lines_;
    std::vector<desk::Standing> standings_;
};

class OrderPanel : public QWidget {
    Q_OBJECT

public:
    explicit OrderPanel(QWidget* parent = nullptr);

    OrderModel* model() const { return model_; }
    QTableView* table() const { return table_; }
    QPushButton* importButton() const { return importButton_; }
    QPushButton* sendButton() const { return sendButton_; }
    QPushButton* takeBackButton() const { return takeBackButton_; }
    // The free courts, made anew each time it opens (see setFreeCourts).
    QMenu* sendMenu() const { return sendMenu_; }
    QLabel* fileLabel() const { return fileLabel_; }

    void setFreeCourts(const std::vector<std::string>& courts);
    // The chosen line's index into the model's lines, or -1.
    int chosenLine() const;
    void showFile(const QString& path);
    // The buttons as the chosen line's standing allows.
    void refreshButtons();

signals:
    void importAsked();
    void freeCourtsWanted();  // the menu is about to open: setFreeCourts now
    void sendAsked(int line, const std::string& court);
    void takeBackAsked(int line);

private:
    OrderModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* sendButton_ = nullptr;
    QPushButton* takeBackButton_ = nullptr;
    QMenu* sendMenu_ = nullptr;
};

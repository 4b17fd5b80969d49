// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The all-settings window: every key line and comment line of the loaded
// file (AllSettingsModel), filtered as the player types in the field at the
// top, on section, key, value and description, in any letter case. The
// field has the focus when the window opens; Down goes to the first row
// shown; Enter or F2 edits its value, Enter confirms and Escape cancels;
// Ctrl+F goes back to the field. A changed row is marked and can be put
// back alone; a line of a key written several times in its section can be
// added after or removed. The main window's save writes what is changed
// here.

#include <QWidget>

class AllSettingsModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

class AllSettingsWindow : public QWidget {
    Q_OBJECT
public:
    AllSettingsWindow(AllSettingsModel* model, QWidget* owner);

    QSortFilterProxyModel* filter() const { return m_filter; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslate();
    int currentSourceRow() const;
    void updateButtons();
    void putBack();
    void addLine();
    void removeLine();

    AllSettingsModel* m_model;
    QSortFilterProxyModel* m_filter;
    QLineEdit* m_filterField;
    QTableView* m_table;
    QLabel* m_note;
    QPushButton* m_putBackButton;
    QPushButton* m_addLineButton;
    QPushButton* m_removeLineButton;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The all-settings window: every key line and comment line of the loaded
// file (AllSettingsModel), filtered as the player types in the field at the
// top, on section, key, value and description, in any letter case
// (AllSettingsFilter: a typed filter never finds a comment line). The
// field has the focus when the window opens; Down goes to the first row
// shown; Enter or F2 edits its value, Enter confirms and Escape cancels;
// Ctrl+F goes back to the field. A changed row is marked and can be put
// back alone; any key line but the main window's can be removed (struck
// out until the save); a line of a key written several times in its
// section can be added after, and Escape in the editor of a line just
// added takes it away again. "Add a key..." adds a key its section lacks, or
// a section the file lacks with its first key (AddKeyDialog), and goes to
// the key instead when the section holds it; "Paste settings..." makes a
// server's lines edits once the player has seen what each does
// (PasteSettingsDialog). Before a file is loaded the window says to load
// one first. The main window's save writes what is changed here.

#include <QAbstractItemDelegate>
#include <QPersistentModelIndex>
#include <QWidget>

class AllSettingsFilter;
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

    QSortFilterProxyModel* filter() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslate();
    void showLoadedFile();
    void fitColumns();
    int currentSourceRow() const;
    void updateButtons();
    void putBack();
    void addLine();
    void removeLine();
    void askForKey();
    void addKey(const QString& section, const QString& key, const QString& value);
    void askForPaste();
    void goToRow(int row, bool edit);
    void editWhenActive();
    void editorClosed(QWidget* editor, QAbstractItemDelegate::EndEditHint hint);

    AllSettingsModel* m_model;
    AllSettingsFilter* m_filter;
    QLineEdit* m_filterField;
    QTableView* m_table;
    QLabel* m_loadFirstNote;
    QLabel* m_note;
    QPushButton* m_putBackButton;
    QPushButton* m_addLineButton;
    QPushButton* m_removeLineButton;
    QPushButton* m_addKeyButton;
    QPushButton* m_pasteButton;
    bool m_columnsToFit = true;  // a file came while the window was hidden
    // The line "Add a line" added and the line it copied, while the editor
    // it opened has not confirmed a value.
    QPersistentModelIndex m_addedLine;
    QPersistentModelIndex m_addedFrom;
    // A value whose editor opens once the window is active again (a dialog
    // that closed gives the focus back to it).
    QPersistentModelIndex m_editWhenActive;
};

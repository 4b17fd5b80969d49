// SPDX-License-Identifier: GPL-3.0-or-later
#include "AllSettingsWindow.h"

#include "AddKeyDialog.h"
#include "AllSettingsDelegate.h"
#include "AllSettingsFilter.h"
#include "AllSettingsModel.h"
#include "PasteSettingsDialog.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

AllSettingsWindow::AllSettingsWindow(AllSettingsModel* model, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , m_model(model)
    , m_filter(new AllSettingsFilter(this))
    , m_filterField(new QLineEdit(this))
    , m_table(new QTableView(this))
    , m_loadFirstNote(new QLabel(this))
    , m_note(new QLabel(this))
    , m_putBackButton(new QPushButton(this))
    , m_addLineButton(new QPushButton(this))
    , m_removeLineButton(new QPushButton(this))
    , m_addKeyButton(new QPushButton(this))
    , m_pasteButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("allSettingsWindow"));
    // Wide enough for the section, key and value columns at their widest
    // (fitColumns) beside a description.
    resize(920, 560);

    m_filter->setSourceModel(model);

    m_filterField->setObjectName(QStringLiteral("filterField"));
    m_filterField->setClearButtonEnabled(true);
    m_filterField->installEventFilter(this);
    connect(m_filterField, &QLineEdit::textChanged, m_filter, &QSortFilterProxyModel::setFilterFixedString);

    auto* delegate = new AllSettingsDelegate(m_table);
    m_table->setObjectName(QStringLiteral("allSettingsTable"));
    m_table->setModel(m_filter);
    m_table->setItemDelegate(delegate);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    m_table->installEventFilter(this);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, &AllSettingsWindow::updateButtons);
    connect(model, &QAbstractItemModel::dataChanged, this, &AllSettingsWindow::updateButtons);
    connect(model, &QAbstractItemModel::modelReset, this, &AllSettingsWindow::showLoadedFile);
    // A confirmed value makes an added line the player's own.
    connect(delegate, &QAbstractItemDelegate::commitData, this, [this] {
        m_addedLine = QPersistentModelIndex();
        m_addedFrom = QPersistentModelIndex();
    });
    // After the view's own handling, which closes the editor first.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, &AllSettingsWindow::editorClosed);

    m_loadFirstNote->setObjectName(QStringLiteral("loadFirstNote"));
    m_loadFirstNote->setWordWrap(true);
    m_loadFirstNote->setAlignment(Qt::AlignCenter);
    m_note->setObjectName(QStringLiteral("allSettingsNote"));
    m_note->setWordWrap(true);
    m_putBackButton->setObjectName(QStringLiteral("putBackButton"));
    m_addLineButton->setObjectName(QStringLiteral("addLineButton"));
    m_removeLineButton->setObjectName(QStringLiteral("removeLineButton"));
    connect(m_putBackButton, &QPushButton::clicked, this, &AllSettingsWindow::putBack);
    connect(m_addLineButton, &QPushButton::clicked, this, &AllSettingsWindow::addLine);
    connect(m_removeLineButton, &QPushButton::clicked, this, &AllSettingsWindow::removeLine);
    m_addKeyButton->setObjectName(QStringLiteral("addKeyButton"));
    m_pasteButton->setObjectName(QStringLiteral("pasteSettingsButton"));
    connect(m_addKeyButton, &QPushButton::clicked, this, &AllSettingsWindow::askForKey);
    connect(m_pasteButton, &QPushButton::clicked, this, &AllSettingsWindow::askForPaste);

    // Ctrl+V on the table pastes a server's lines as the button does; the
    // filter field keeps Ctrl+V for its own text.
    auto* paste = new QShortcut(QKeySequence::Paste, m_table, nullptr, nullptr, Qt::WidgetShortcut);
    connect(paste, &QShortcut::activated, this, [this] {
        if (m_pasteButton->isEnabled())
            askForPaste();
    });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        m_filterField->setFocus(Qt::ShortcutFocusReason);
        m_filterField->selectAll();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_putBackButton);
    buttons->addWidget(m_addLineButton);
    buttons->addWidget(m_removeLineButton);
    buttons->addStretch();
    buttons->addWidget(m_addKeyButton);
    buttons->addWidget(m_pasteButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_filterField);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_loadFirstNote, 1);  // in the table's place until a file is loaded
    layout->addWidget(m_note);
    layout->addLayout(buttons);

    retranslate();
    showLoadedFile();
}

QSortFilterProxyModel* AllSettingsWindow::filter() const
{
    return m_filter;
}

void AllSettingsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_columnsToFit && m_table->isVisible())
        fitColumns();
    m_filterField->setFocus(Qt::ActiveWindowFocusReason);
}

void AllSettingsWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    if (event->type() == QEvent::ActivationChange)
        editWhenActive();
}

void AllSettingsWindow::retranslate()
{
    setWindowTitle(tr("All settings of l2.ini"));
    m_filterField->setPlaceholderText(tr("Find a setting by section, key, value or description"));
    m_loadFirstNote->setText(tr("Nothing is loaded yet: click “1. Choose the game folder...” in the main window "
                                "and choose the game's folder. Its settings then show here."));
    m_note->setText(tr("Enter or F2 edits the value, Enter confirms, Escape cancels, Ctrl+F finds. "
                       "Changes are saved with \"Save and encode\" in the main window."));
    m_putBackButton->setText(tr("Put back the file's value"));
    m_addLineButton->setText(tr("Add a line"));
    m_removeLineButton->setText(tr("Remove the line"));
    m_addKeyButton->setText(tr("Add a key..."));
    m_pasteButton->setText(tr("Paste settings..."));
}

// Until a file is loaded an empty table would tell the player nothing: a
// note in its place says what to do first.
void AllSettingsWindow::showLoadedFile()
{
    const bool loaded = m_model->holdsFile();
    m_table->setVisible(loaded);
    m_loadFirstNote->setVisible(!loaded);
    m_filterField->setEnabled(loaded);
    m_columnsToFit = true;
    if (loaded && isVisible()) {
        layout()->activate();  // the table's width now, to fit its columns to
        fitColumns();
    }
    updateButtons();
}

// The section, key and value columns as wide as their widest texts, each
// up to a quarter of the table, so the description always keeps a quarter;
// a value cut there shows whole in its tip (AllSettingsDelegate). Done for
// each file loaded, not as the filter changes, so the columns stay put
// while the player types.
void AllSettingsWindow::fitColumns()
{
    m_columnsToFit = false;
    const int widest = qMax(m_table->viewport()->width() / 4, fontMetrics().averageCharWidth() * 12);
    for (const int column :
         {AllSettingsModel::SectionColumn, AllSettingsModel::KeyColumn, AllSettingsModel::ValueColumn}) {
        m_table->resizeColumnToContents(column);  // its texts' and its heading's width
        m_table->setColumnWidth(column, qMin(m_table->columnWidth(column), widest));
    }
}

// Escape closes the window as it closes a dialog; while a value is edited
// its editor takes Escape first and only cancels the edit. The edits stay
// in the model: closing loses nothing, the main window's save writes them.
void AllSettingsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool AllSettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_filterField && key->key() == Qt::Key_Down && m_filter->rowCount() > 0) {
        m_table->setFocus(Qt::TabFocusReason);
        m_table->setCurrentIndex(m_filter->index(0, AllSettingsModel::ValueColumn));
        return true;
    }
    // While a value is edited the keys go to its editor, not to the table;
    // the editor's Return also reaches the table (the editor lets it pass
    // on once it has confirmed the value), which must not start a new edit.
    if (watched == m_table && QApplication::focusWidget() == m_table
        && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        const QModelIndex value = m_table->currentIndex().siblingAtColumn(AllSettingsModel::ValueColumn);
        if (value.flags() & Qt::ItemIsUserCheckable) {
            const bool on = value.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
            m_filter->setData(value, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        } else if (value.flags() & Qt::ItemIsEditable) {
            m_table->setCurrentIndex(value);
            m_table->edit(value);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

int AllSettingsWindow::currentSourceRow() const
{
    const QModelIndex current = m_filter->mapToSource(m_table->currentIndex());
    return current.isValid() ? current.row() : -1;
}

void AllSettingsWindow::updateButtons()
{
    const int row = currentSourceRow();
    const QModelIndex index = row >= 0 ? m_model->index(row, 0) : QModelIndex();
    m_putBackButton->setEnabled(index.isValid() && index.data(AllSettingsModel::ChangedRole).toBool());
    const bool list = index.isValid() && index.data(AllSettingsModel::ListRole).toBool();
    m_addLineButton->setEnabled(list);
    m_removeLineButton->setEnabled(index.isValid() && index.data(AllSettingsModel::RemovableRole).toBool());
    m_addKeyButton->setEnabled(m_model->holdsFile());
    m_pasteButton->setEnabled(m_model->holdsFile());
}

void AllSettingsWindow::putBack()
{
    m_model->putBack(currentSourceRow());
    updateButtons();
}

// The editor opens on the line just added, wherever the lines added before
// it lie, so what the player types goes into that line.
void AllSettingsWindow::addLine()
{
    const int row = currentSourceRow();
    const int added = m_model->addListLine(row, m_model->index(row, AllSettingsModel::ValueColumn).data().toString());
    if (added < 0)
        return;
    const QModelIndex addedValue = m_model->index(added, AllSettingsModel::ValueColumn);
    const QModelIndex shown = m_filter->mapFromSource(addedValue);
    if (!shown.isValid())
        return;
    m_table->setCurrentIndex(shown);
    m_table->edit(shown);
    if (m_table->indexWidget(shown)) {
        m_addedLine = addedValue;
        m_addedFrom = m_model->index(row, AllSettingsModel::ValueColumn);
    }
}

// Escape in the editor "Add a line" opened, before any value was confirmed,
// is the player changing their mind: the copied line goes again instead of
// waiting to be saved, and the line it copied is the current one again.
void AllSettingsWindow::editorClosed(QWidget*, QAbstractItemDelegate::EndEditHint hint)
{
    const QPersistentModelIndex added = std::exchange(m_addedLine, QPersistentModelIndex());
    const QPersistentModelIndex from = std::exchange(m_addedFrom, QPersistentModelIndex());
    if (hint != QAbstractItemDelegate::RevertModelCache || !added.isValid())
        return;
    m_model->putBack(added.row());  // an added line is taken out
    const QModelIndex shownFrom = m_filter->mapFromSource(from);
    if (shownFrom.isValid())
        m_table->setCurrentIndex(shownFrom);
    updateButtons();
}

void AllSettingsWindow::removeLine()
{
    m_model->removeLine(currentSourceRow());
    updateButtons();
}

// The dialog starts in the current row's section.
void AllSettingsWindow::askForKey()
{
    const int row = currentSourceRow();
    const QString section = row >= 0 ? m_model->index(row, AllSettingsModel::SectionColumn).data().toString()
                                     : QString();
    auto* dialog = new AddKeyDialog(m_model->sectionNames(), section, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { addKey(dialog->section(), dialog->key(), dialog->value()); });
    dialog->open();
}

// A key the section holds is not added twice: the player is taken to it.
void AllSettingsWindow::addKey(const QString& section, const QString& key, const QString& value)
{
    const int held = m_model->rowHoldingKey(section, key);
    if (held >= 0) {
        goToRow(held, true);
        return;
    }
    const int added = m_model->addKey(section, key, value);
    if (added >= 0)
        goToRow(added, false);
    updateButtons();
}

void AllSettingsWindow::askForPaste()
{
    auto* dialog = new PasteSettingsDialog(*m_model, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        ApplyPaste(PlanPaste(dialog->keys(), *m_model), *m_model);  // against the model as it is now
        updateButtons();
    });
    dialog->open();
}

// The row selected (shown first when the filter hides it), its value's
// editor opened when asked and the value is edited as text.
void AllSettingsWindow::goToRow(int row, bool edit)
{
    const QModelIndex value = m_model->index(row, AllSettingsModel::ValueColumn);
    if (!m_filter->mapFromSource(value).isValid())
        m_filterField->clear();
    const QModelIndex shown = m_filter->mapFromSource(value);
    if (!shown.isValid())
        return;
    m_table->setFocus(Qt::OtherFocusReason);
    m_table->setCurrentIndex(shown);
    m_table->scrollTo(shown);
    if (edit && (shown.flags() & Qt::ItemIsEditable)) {
        m_editWhenActive = shown;
        if (!isActiveWindow())
            activateWindow();  // from the dialog that closed
        editWhenActive();
    }
}

// The editor would lose the focus at once while the dialog that asked for
// it still has it, and close.
void AllSettingsWindow::editWhenActive()
{
    if (!m_editWhenActive.isValid() || !isActiveWindow() || QApplication::activeModalWidget())
        return;
    const QModelIndex index = std::exchange(m_editWhenActive, QPersistentModelIndex());
    m_table->setFocus(Qt::OtherFocusReason);
    m_table->setCurrentIndex(index);
    m_table->edit(index);
}

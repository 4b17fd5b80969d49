// SPDX-License-Identifier: GPL-3.0-or-later
#include "AllSettingsWindow.h"

#include "AllSettingsModel.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Greys comment lines, marks changed rows bold and strikes out removed
// ones; a number is edited in a field that takes only a number.
class ValueDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto kind = AllSettingsModel::ValueKind(index.data(AllSettingsModel::ValueKindRole).toInt());
        if (kind == AllSettingsModel::ValueKind::Comment)
            option->palette.setColor(QPalette::Text, option->palette.color(QPalette::Disabled, QPalette::Text));
        if (index.data(AllSettingsModel::ChangedRole).toBool())
            option->font.setBold(true);
        if (index.data(AllSettingsModel::RemovedRole).toBool())
            option->font.setStrikeOut(true);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* field = qobject_cast<QLineEdit*>(editor);
        if (!field)
            return editor;
        field->setObjectName(QStringLiteral("valueEditor"));
        const auto kind = AllSettingsModel::ValueKind(index.data(AllSettingsModel::ValueKindRole).toInt());
        if (kind == AllSettingsModel::ValueKind::Whole)
            field->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]*")), field));
        else if (kind == AllSettingsModel::ValueKind::Decimal)
            field->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]*\\.?[0-9]*")), field));
        return field;
    }
};

}  // namespace

AllSettingsWindow::AllSettingsWindow(AllSettingsModel* model, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , m_model(model)
    , m_filter(new QSortFilterProxyModel(this))
    , m_filterField(new QLineEdit(this))
    , m_table(new QTableView(this))
    , m_note(new QLabel(this))
    , m_putBackButton(new QPushButton(this))
    , m_addLineButton(new QPushButton(this))
    , m_removeLineButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("allSettingsWindow"));
    resize(760, 520);

    m_filter->setSourceModel(model);
    m_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_filter->setFilterKeyColumn(-1);  // section, key, value and description

    m_filterField->setObjectName(QStringLiteral("filterField"));
    m_filterField->setClearButtonEnabled(true);
    m_filterField->installEventFilter(this);
    connect(m_filterField, &QLineEdit::textChanged, m_filter, &QSortFilterProxyModel::setFilterFixedString);

    m_table->setObjectName(QStringLiteral("allSettingsTable"));
    m_table->setModel(m_filter);
    m_table->setItemDelegate(new ValueDelegate(m_table));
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

    m_note->setObjectName(QStringLiteral("allSettingsNote"));
    m_note->setWordWrap(true);
    m_putBackButton->setObjectName(QStringLiteral("putBackButton"));
    m_addLineButton->setObjectName(QStringLiteral("addLineButton"));
    m_removeLineButton->setObjectName(QStringLiteral("removeLineButton"));
    connect(m_putBackButton, &QPushButton::clicked, this, &AllSettingsWindow::putBack);
    connect(m_addLineButton, &QPushButton::clicked, this, &AllSettingsWindow::addLine);
    connect(m_removeLineButton, &QPushButton::clicked, this, &AllSettingsWindow::removeLine);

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
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_filterField);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_note);
    layout->addLayout(buttons);

    retranslate();
    updateButtons();
}

void AllSettingsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_filterField->setFocus(Qt::ActiveWindowFocusReason);
}

void AllSettingsWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void AllSettingsWindow::retranslate()
{
    setWindowTitle(tr("All settings of l2.ini"));
    m_filterField->setPlaceholderText(tr("Find a setting by section, key, value or description"));
    m_note->setText(tr("Enter or F2 edits the value, Enter confirms, Escape cancels, Ctrl+F finds. "
                       "Changes are saved with \"Save and encode\" in the main window."));
    m_putBackButton->setText(tr("Put back the file's value"));
    m_addLineButton->setText(tr("Add a line"));
    m_removeLineButton->setText(tr("Remove the line"));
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
    m_removeLineButton->setEnabled(list && !index.data(AllSettingsModel::RemovedRole).toBool());
}

void AllSettingsWindow::putBack()
{
    m_model->putBack(currentSourceRow());
    updateButtons();
}

void AllSettingsWindow::addLine()
{
    const int row = currentSourceRow();
    if (!m_model->addListLine(row, m_model->index(row, AllSettingsModel::ValueColumn).data().toString()))
        return;
    const QModelIndex added = m_filter->mapFromSource(m_model->index(row + 1, AllSettingsModel::ValueColumn));
    m_table->setCurrentIndex(added);
    m_table->edit(added);
}

void AllSettingsWindow::removeLine()
{
    m_model->removeListLine(currentSourceRow());
    updateButtons();
}

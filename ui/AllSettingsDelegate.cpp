// SPDX-License-Identifier: GPL-3.0-or-later
#include "AllSettingsDelegate.h"

#include "AllSettingsModel.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTextDocument>
#include <QToolTip>

void AllSettingsDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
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

QWidget* AllSettingsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* field = qobject_cast<QLineEdit*>(editor);
    if (!field)
        return editor;
    field->setObjectName(QStringLiteral("valueEditor"));
    const auto kind = AllSettingsModel::ValueKind(index.data(AllSettingsModel::ValueKindRole).toInt());
    if (kind == AllSettingsModel::ValueKind::Whole)
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]*")), field));
    else if (kind == AllSettingsModel::ValueKind::Decimal)
        field->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]*\\.?[0-9]*")), field));
    return field;
}

// Columns stop growing before the description loses its room, so a long
// value (a path, a server's address) may be cut: the pointer resting on it
// shows it whole. A text shown whole needs no tip.
bool AllSettingsDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty() || sizeHint(option, index).width() <= option.rect.width()) {
        QToolTip::hideText();
        return true;
    }
    // A value is plain text, even one that starts like a markup tag.
    const QString tip = Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text;
    QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    return true;
}

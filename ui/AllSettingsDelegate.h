// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the all-settings window draws and edits a row of AllSettingsModel:
// comment lines greyed, changed rows bold, removed lines struck out; a
// number edited in a field that takes only a number (object name
// "valueEditor"); a text its column cuts shows whole in its tip.

#include <QStyledItemDelegate>

class AllSettingsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

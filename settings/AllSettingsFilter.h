// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which rows of the all-settings model (AllSettingsModel) the all-settings
// window shows for a typed text: the key lines whose section, key, value or
// description holds it, in any letter case. Comment lines show only while
// nothing is typed: a commented-out key ("; ServerActors=...") is not a
// setting, and finding it would offer a line the game never reads.

#include <QSortFilterProxyModel>

class AllSettingsFilter : public QSortFilterProxyModel {
public:
    explicit AllSettingsFilter(QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "AllSettingsFilter.h"

#include "AllSettingsModel.h"

AllSettingsFilter::AllSettingsFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Column -1 makes the base class test every column, so a text found in any one of them keeps
    // the row.
    setFilterKeyColumn(-1);  // section, key, value and description
}

bool AllSettingsFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Tested before the kind, because an empty pattern must let comment lines through; the check
    // below would drop them.
    if (filterRegularExpression().pattern().isEmpty())
        return true;
    const QModelIndex value = sourceModel()->index(sourceRow, AllSettingsModel::ValueColumn, sourceParent);
    if (AllSettingsModel::ValueKind(value.data(AllSettingsModel::ValueKindRole).toInt())
        == AllSettingsModel::ValueKind::Comment)
        return false;
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

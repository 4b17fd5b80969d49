// SPDX-License-Identifier: GPL-3.0-or-later
// The all-settings window from the main window: the one model of the
// loaded file both windows edit. The sixteen keys of the main window are
// its controls' values (BoundSettings below), so a change in either window
// shows in the other at once; the other keys' edits live in the model and
// the main window's save writes them (exchange/SaveAction.cpp).

#include "MainWindow.h"

#include "AllSettingsModel.h"
#include "AllSettingsWindow.h"
#include "DecodedSettings.h"
#include "FormSettingControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

class ControlsAsBound : public BoundSettings {
public:
    ControlsAsBound(SettingControls& controls, const ExchangeSession& session)
        : m_controls(controls)
        , m_session(session)
    {
    }
    std::optional<QString> changedValue(const SettingRow& row) const override
    {
        if (!SettingChanged(row, m_controls, m_session.shownAtLoad))
            return std::nullopt;
        return WrittenValue(row, m_controls);
    }
    void setValue(const SettingRow& row, const QString& value) override { ShowFileValue(row, m_controls, value); }

private:
    SettingControls& m_controls;
    const ExchangeSession& m_session;
};

}  // namespace

void MainWindow::makeAllSettingsModel()
{
    m_allSettingsModel = std::make_unique<AllSettingsModel>();
    m_boundSettings = std::make_unique<ControlsAsBound>(*m_settingControls, m_session);
    m_allSettingsModel->bind(m_boundSettings.get());
    m_session.allSettings = m_allSettingsModel.get();
    // Every change of a control of the sixteen shows in the model's rows.
    const auto changed = [this] { m_allSettingsModel->boundSettingsChanged(); };
    for (const SettingRow& row : SettingsCatalogue) {
        QWidget* control = findChild<QWidget*>(QLatin1String(row.control));
        if (auto* box = qobject_cast<QCheckBox*>(control))
            connect(box, &QCheckBox::toggled, this, changed);
        else if (auto* list = qobject_cast<QComboBox*>(control))
            connect(list, &QComboBox::editTextChanged, this, changed);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            connect(edit, &QLineEdit::textChanged, this, changed);
    }
}

AllSettingsModel& MainWindow::allSettingsModel()
{
    return *m_allSettingsModel;
}

void MainWindow::openAllSettings()
{
    if (!m_allSettingsWindow)
        m_allSettingsWindow = new AllSettingsWindow(m_allSettingsModel.get(), this);
    m_allSettingsWindow->show();
    m_allSettingsWindow->raise();
    m_allSettingsWindow->activateWindow();
}

#pragma once
// The sixteen settings of the game's file that the program edits: where each
// lives in the decoded file, which control shows it, and how a stored text
// becomes the control's state and back.

#include <QString>
#include <QStringList>
#include <array>

enum class SettingKind { Text, Detail, Flag };

struct SettingRow {
    int readOrder;        // 1..16
    int writeOrder;       // 1..16
    const char* section;
    const char* key;
    SettingKind kind;
    const char* control;  // object name of the control on the main window
};

// In read order.
extern const std::array<SettingRow, 16> SettingsCatalogue;

// The same rows sorted by writeOrder.
const std::array<SettingRow, 16>& SettingsInWriteOrder();

// "Higher", "Hight", "Normal", "Low", "Lower", in this order.
const QStringList& DetailItems();

// "none" for text and detail settings, "false" for flags.
QString DefaultValueFor(SettingKind kind);

// What the two operations need of the controls, found by object name.
class SettingControls {
public:
    virtual ~SettingControls() = default;
    virtual QString text(const QString& control) const = 0;
    virtual void setText(const QString& control, const QString& text) = 0;
    virtual bool isChecked(const QString& control) const = 0;
    virtual void setChecked(const QString& control, bool checked) = 0;
};

// Fills all sixteen controls from the decoded file. Never fails: a missing
// file, section or key gives the kind's default.
void ReadDecodedSettings(SettingControls& controls, const QString& decodedFile);

// Writes all sixteen controls into the decoded file, in write order, in one
// atomic replacement. Throws EIniFileException when the file cannot be written.
void WriteDecodedSettings(const SettingControls& controls, const QString& decodedFile);

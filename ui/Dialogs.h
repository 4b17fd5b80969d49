// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prompts and messages the two actions show: the game-folder prompt, the
// format-number prompt (or, for a game file kept as plain text, the
// question that confirms the changes), the error box and the short note
// after a save.

#include "ActionPrompts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The prompts' texts in the context "Dialogs"; shown through
// QCoreApplication::translate, so they follow the application's language.
inline constexpr const char* kDialogsContext = "Dialogs";
inline constexpr const char* kFolderPromptTitle = QT_TRANSLATE_NOOP("Dialogs", "Choose the Lineage II folder");
inline constexpr const char* kNumberPromptTitle = QT_TRANSLATE_NOOP("Dialogs", "Encoding");
inline constexpr const char* kNumberPromptText = QT_TRANSLATE_NOOP("Dialogs", "Enter the format number");
inline constexpr const char* kPlainSaveText =
    QT_TRANSLATE_NOOP("Dialogs", "The game's settings file is plain text, not encoded, and is saved as plain text: no "
                                 "format number is needed. Save these changes?");
inline constexpr const char* kPlainSaveButton = QT_TRANSLATE_NOOP("Dialogs", "Save");
inline constexpr const char* kPlainSaveCancelButton = QT_TRANSLATE_NOOP("Dialogs", "Cancel");
inline constexpr int kNumberMaxLength = 255;
inline constexpr int kSuccessNoteMs = 3000;

// The font of the prompts and message boxes: the application's size in the
// window's family, or another family known to carry Cyrillic letters.
QFont DialogFont();

// A prompt shown as a modal dialog over its owner window; the dialog has no
// owner once that window is gone.
template <typename Prompt>
class OwnedPrompt : public Prompt {
public:
    explicit OwnedPrompt(QWidget* owner)
        : m_owner(owner)
    {
    }

protected:
    QPointer<QWidget> m_owner;
};

// The locale of the window's language, for what a dialog writes in it
// (dates): the system's own where it speaks that language.
QLocale WindowLocale();

// A folder-only file dialog, starting at startFolder, in the window's
// language throughout: its words from Qt's translation, its dates in
// WindowLocale().
class RealFolderPrompt : public OwnedPrompt<FolderPrompt> {
public:
    using OwnedPrompt::OwnedPrompt;
    std::optional<QString> askFolder(const QString& startFolder) override;
};

// The one-line number prompt: caption, prompt text, an entry field of at most
// 255 characters that starts with the default text selected, and the buttons
// "OK" (default, Enter) and "Cancel" (Escape). The buttons' texts are fixed
// and read the same in every language. The dialog is centred on the screen.
class NumberDialog : public QDialog {
    Q_OBJECT
public:
    NumberDialog(const QString& defaultText, QWidget* parent);

    QString text() const;
    QLineEdit* field() const { return m_field; }

    // Shows the list of what the save will change above the prompt's text
    // (the label "changeList", made only for a list that is not empty).
    void setChanges(const ChangeList& changes);
    // Says in one line, under the prompt's text, what the number is: the
    // file's own encoding (filesOwn, from its header), or, for a file without
    // one, what the header will name (the label "numberMeaning").
    void setFilesOwnNumber(const std::optional<QString>& filesOwn);
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_changes = nullptr;
    QLabel* m_meaning = nullptr;
    QLabel* m_prompt = nullptr;
    QLineEdit* m_field = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

class RealNumberPrompt : public OwnedPrompt<NumberPrompt> {
public:
    using OwnedPrompt::OwnedPrompt;
    // The text confirmed with OK; nothing on Cancel, Escape or close.
    std::optional<QString> askNumber(const QString& defaultNumber) override;
    std::optional<QString> askNumberShowingChanges(const QString& defaultNumber, const ChangeList& changes) override;
    // The dialog "plainSaveQuestion": the list of changes (label
    // "changeList"), the question (label "plainSaveText") and the buttons
    // "Save" ("savePlainButton", the default) and "Cancel"
    // ("cancelPlainSaveButton", also Escape and closing).
    bool confirmPlainSave(const ChangeList& changes) override;
    std::optional<QString> askEncodingNumber(const QString& defaultNumber, const std::optional<QString>& filesOwn,
                                             const ChangeList& changes) override;
    // The box of OtherNumberQuestion.h.
    OtherNumberAnswer confirmOtherNumber(const QString& filesOwn, const QString& typed) override;
};

class TransientNote;

// Errors in a modal box (caption "Quellmark", stop icon, OK), hints in the
// same box with the information icon; a successful save as a tooltip-style
// note that goes away by itself.
class MessageReporter : public ActionReporter {
public:
    MessageReporter(QWidget* owner, TransientNote* note);
    void showError(const QString& message) override;
    void showHint(const QString& message) override;
    void showSuccess(const QString& message) override;
    void showStopped(const QString& message) override;

private:
    QPointer<QWidget> m_owner;
    QPointer<TransientNote> m_note;
};

// The boxes that showError and showHint show, built but not run (tests look
// at them).
class QMessageBox;
QMessageBox* NewErrorBox(const QString& message, QWidget* owner);
QMessageBox* NewHintBox(const QString& message, QWidget* owner);

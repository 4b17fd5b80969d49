// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "Controls.h"
#include "Language.h"
#include "OtherNumberQuestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

// --- Font ---

QFont DialogFont()
{
    // The system's dialog font is left aside: under Wine "MS Shell Dlg" falls
    // back to a font in which a line edit draws no text at all. The window's
    // own family comes first; any of them is used only when it has Cyrillic.
    QFont font = QApplication::font();
    for (const QString& family : {FormFontFamily(), QStringLiteral("Tahoma"), QStringLiteral("Segoe UI"),
                                  QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                  QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")}) {
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic)) {
            font.setFamilies({family});
            return font;
        }
    }
    return font;
}

// --- Folder prompt ---

QLocale WindowLocale()
{
    const QLocale::Language language = CurrentLanguage() == Language::Russian ? QLocale::Russian : QLocale::English;
    // The player's own regional formats where the system speaks the
    // window's language (British dates on a British system), else the
    // language's own.
    const QLocale system = QLocale::system();
    return system.language() == language ? system : QLocale(language);
}

namespace {

// Qt's own file dialog (where the system has none of its own to offer)
// takes its words from Qt's translation, installed with the program's
// (translations/Language.cpp), but its file model writes the dates in the
// system's locale whatever locale the dialog has. This model between the
// two writes them in the window's language.
class DatesInWindowLanguage : public QIdentityProxyModel {
public:
    DatesInWindowLanguage(const QLocale& locale, QObject* parent)
        : QIdentityProxyModel(parent)
        , m_locale(locale)
    {
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        static constexpr int kDateColumn = 3;  // QFileSystemModel's "Date Modified"
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole && index.column() == kDateColumn)
            return m_locale.toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }

private:
    QLocale m_locale;
};

}  // namespace

std::optional<QString> RealFolderPrompt::askFolder(const QString& startFolder)
{
    const QString text = QCoreApplication::translate(kDialogsContext, kFolderPromptTitle);
    QFileDialog dialog(m_owner, text, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // The prompt's text also stands inside the dialog, beside the folder
    // name, where the player looks while choosing (Windows' own dialog
    // shows this label too).
    dialog.setLabelText(QFileDialog::FileName, text + QLatin1Char(':'));
    dialog.setFont(DialogFont());  // Qt's own dialog; Windows' own keeps the system's
    dialog.setLocale(WindowLocale());
    dialog.setProxyModel(new DatesInWindowLanguage(WindowLocale(), &dialog));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

// --- Number prompt ---

NumberDialog::NumberDialog(const QString& defaultText, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NumberDialog"));
    setWindowTitle(QCoreApplication::translate(kDialogsContext, kNumberPromptTitle));
    setModal(true);
    setFont(DialogFont());

    m_prompt = new QLabel(QCoreApplication::translate(kDialogsContext, kNumberPromptText), this);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("NumberField"));
    m_field->setMaxLength(kNumberMaxLength);
    m_field->setText(defaultText);
    m_field->selectAll();
    m_prompt->setBuddy(m_field);

    // Plain buttons with fixed texts: a button box would translate them
    // with Qt's own translation.
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OkButton"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_field);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_field->setMinimumWidth(220);
}

void NumberDialog::setChanges(const ChangeList& changes)
{
    // Made only for a list: without one the prompt is exactly as it was.
    if (changes.isEmpty())
        return;
    if (!m_changes) {
        m_changes = new QLabel(this);
        m_changes->setObjectName(QStringLiteral("changeList"));
        m_changes->setTextFormat(Qt::PlainText);
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_changes);
    }
    m_changes->setText(ChangeListText(changes));
}

void NumberDialog::setFilesOwnNumber(const std::optional<QString>& filesOwn)
{
    // Made only when asked for, under the prompt's text.
    if (!m_meaning) {
        m_meaning = new QLabel(this);
        m_meaning->setObjectName(QStringLiteral("numberMeaning"));
        m_meaning->setTextFormat(Qt::PlainText);
        auto* column = static_cast<QVBoxLayout*>(layout());
        column->insertWidget(column->indexOf(m_prompt) + 1, m_meaning);
    }
    m_meaning->setText(
        filesOwn ? QCoreApplication::translate("Dialogs",
                                               "It is the 3 digits at the end of the file's first line: your game's "
                                               "file has %1.")
                       .arg(*filesOwn)
                 : QCoreApplication::translate("Dialogs", "It is the 3 digits the file's first line will end with."));
}

QString NumberDialog::text() const
{
    return m_field->text();
}

void NumberDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen, not over the window.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    m_field->setFocus();
    m_field->selectAll();
}

std::optional<QString> RealNumberPrompt::askNumber(const QString& defaultNumber)
{
    return askNumberShowingChanges(defaultNumber, {});
}

std::optional<QString> RealNumberPrompt::askNumberShowingChanges(const QString& defaultNumber,
                                                                 const ChangeList& changes)
{
    NumberDialog dialog(defaultNumber, m_owner);
    dialog.setChanges(changes);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

// --- Confirming the save of a plain-text file ---

bool RealNumberPrompt::confirmPlainSave(const ChangeList& changes)
{
    QDialog dialog(m_owner);
    dialog.setObjectName(QStringLiteral("plainSaveQuestion"));
    dialog.setWindowTitle(QStringLiteral("Quellmark"));
    dialog.setModal(true);
    dialog.setFont(DialogFont());

    auto* list = new QLabel(ChangeListText(changes), &dialog);
    list->setObjectName(QStringLiteral("changeList"));
    list->setTextFormat(Qt::PlainText);
    auto* question = new QLabel(QCoreApplication::translate(kDialogsContext, kPlainSaveText), &dialog);
    question->setObjectName(QStringLiteral("plainSaveText"));
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);

    auto* save = new QPushButton(QCoreApplication::translate(kDialogsContext, kPlainSaveButton), &dialog);
    save->setObjectName(QStringLiteral("savePlainButton"));
    save->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate(kDialogsContext, kPlainSaveCancelButton), &dialog);
    cancel->setObjectName(QStringLiteral("cancelPlainSaveButton"));
    cancel->setAutoDefault(false);
    QObject::connect(save, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(question);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The question wraps at the list's width, or at a readable one.
    question->setFixedWidth(std::max(list->sizeHint().width(), 360));
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> RealNumberPrompt::askEncodingNumber(const QString& defaultNumber,
                                                           const std::optional<QString>& filesOwn,
                                                           const ChangeList& changes)
{
    NumberDialog dialog(defaultNumber, m_owner);
    dialog.setChanges(changes);
    dialog.setFilesOwnNumber(filesOwn);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

OtherNumberAnswer RealNumberPrompt::confirmOtherNumber(const QString& filesOwn, const QString& typed)
{
    return AskAboutOtherNumber(m_owner, filesOwn, typed);
}

// --- Messages ---

namespace {

// Ctrl+C on an error or hint box puts its caption, text and buttons on the
// clipboard, between lines of dashes, as Qt's message box does by itself on
// Windows only: on every system a player can paste the message into a
// question for help.
class CopyErrorBoxOnCtrlC : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box == nullptr || event->type() != QEvent::KeyPress
            || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        const QString separator = QStringLiteral("---------------------------\n");
        QString text = separator + box->windowTitle() + QLatin1Char('\n') + separator + box->text() + QLatin1Char('\n')
                       + separator;
        for (const QAbstractButton* button : box->buttons())
            text += button->text() + QStringLiteral("   ");
        text += QLatin1Char('\n') + separator;
        QGuiApplication::clipboard()->setText(text);
        return true;
    }
};

QMessageBox* NewMessageBox(QMessageBox::Icon icon, const char* name, const QString& message, QWidget* owner)
{
    auto* box = new QMessageBox(icon, QStringLiteral("Quellmark"), message, QMessageBox::Ok, owner);
    box->setObjectName(QLatin1String(name));
    box->setFont(DialogFont());
#ifndef Q_OS_WIN
    box->installEventFilter(new CopyErrorBoxOnCtrlC(box));
#endif
    return box;
}

void RunMessageBox(QMessageBox* box)
{
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->exec();
    delete box;
}

}  // namespace

QMessageBox* NewErrorBox(const QString& message, QWidget* owner)
{
    return NewMessageBox(QMessageBox::Critical, "ErrorBox", message, owner);
}

// Nothing went wrong: the player only needs to do something first.
QMessageBox* NewHintBox(const QString& message, QWidget* owner)
{
    return NewMessageBox(QMessageBox::Information, "HintBox", message, owner);
}

MessageReporter::MessageReporter(QWidget* owner, TransientNote* note)
    : m_owner(owner)
    , m_note(note)
{
}

void MessageReporter::showError(const QString& message)
{
    RunMessageBox(NewErrorBox(message, m_owner));
}

void MessageReporter::showHint(const QString& message)
{
    RunMessageBox(NewHintBox(message, m_owner));
}

void MessageReporter::showSuccess(const QString& message)
{
    if (m_note)
        m_note->showFor(message, kSuccessNoteMs);
}

void MessageReporter::showStopped(const QString& message)
{
    showSuccess(message);
}

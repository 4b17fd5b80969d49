// SPDX-License-Identifier: GPL-3.0-or-later
// The real prompts and messages of the two actions, driven as a player
// would: keys into the dialogs, which the test finds as the active modal
// widget.

#include "Controls.h"
#include "Dialogs.h"
#include "ScopedLanguage.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <QRegularExpression>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct NumberCase {
    const char* what;
    std::function<void(NumberDialog*)> answer;
    std::optional<QString> expected;
};

TEST(NumberPromptDialog, LooksAsThePlayerKnowsIt)
{
    ScopedLanguage russian(Language::Russian);
    QWidget owner;
    RealNumberPrompt prompt(&owner);
    ModalAnswer look([](QWidget* modal) {
        auto* dialog = qobject_cast<NumberDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Кодирование");
        const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front()->text(), "Введите номер ключа");
        EXPECT_EQ(dialog->field()->text(), "413");
        EXPECT_EQ(dialog->field()->selectedText(), "413");
        EXPECT_EQ(dialog->field()->maxLength(), 255);
        EXPECT_EQ(dialog->okButton()->text(), "OK");
        EXPECT_EQ(dialog->cancelButton()->text(), "Cancel");
        EXPECT_TRUE(dialog->okButton()->isDefault());
        EXPECT_FALSE(dialog->cancelButton()->isDefault());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        EXPECT_EQ(QApplication::focusWidget(), dialog->field());
        // Centred on the screen, not on its owner.
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        const QPoint centre = dialog->frameGeometry().center();
        EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
        dialog->reject();
    });
    EXPECT_EQ(prompt.askNumber("413"), std::nullopt);
    EXPECT_TRUE(look.done());
}

TEST(NumberPromptDialog, AnswersOnlyWithOK)
{
    const NumberCase cases[] = {
        {"Enter keeps the default", [](NumberDialog* d) { QTest::keyClick(d->field(), Qt::Key_Return); }, "280"},
        {"typing replaces the selected default, Enter confirms",
         [](NumberDialog* d) {
             QTest::keyClicks(d->field(), "413");
             QTest::keyClick(d->field(), Qt::Key_Enter);
         },
         "413"},
        {"the OK button confirms",
         [](NumberDialog* d) {
             QTest::keyClicks(d->field(), "121");
             QTest::mouseClick(d->okButton(), Qt::LeftButton);
         },
         "121"},
        {"an empty field confirmed stays empty",
         [](NumberDialog* d) {
             QTest::keyClick(d->field(), Qt::Key_Delete);
             QTest::keyClick(d->field(), Qt::Key_Return);
         },
         QString()},
        {"Escape cancels whatever was typed",
         [](NumberDialog* d) {
             QTest::keyClicks(d->field(), "999");
             QTest::keyClick(d->field(), Qt::Key_Escape);
         },
         std::nullopt},
        {"the Cancel button cancels", [](NumberDialog* d) { QTest::mouseClick(d->cancelButton(), Qt::LeftButton); },
         std::nullopt},
        {"closing the dialog cancels", [](NumberDialog* d) { d->close(); }, std::nullopt},
        {"at most 255 characters",
         [](NumberDialog* d) {
             QTest::keyClicks(d->field(), QString(300, QLatin1Char('4')));
             QTest::keyClick(d->field(), Qt::Key_Return);
         },
         QString(255, QLatin1Char('4'))},
    };
    QWidget owner;
    RealNumberPrompt prompt(&owner);
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.what);
        ModalAnswer answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<NumberDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            c.answer(dialog);
        });
        EXPECT_EQ(prompt.askNumber("280"), c.expected);
        EXPECT_TRUE(answer.done());
    }
}

// The texts of the prompts in each language; the number prompt's buttons
// read "OK" and "Cancel" in both, even where Qt's own translation is in force.
TEST(NumberPromptDialog, SpeaksTheApplicationsLanguageButItsButtonsStayOKAndCancel)
{
    const struct {
        Language language;
        const char* title;
        const char* text;
        const char* qtCancel;  // Qt's own Cancel, to show which translation is in force
    } cases[] = {
        {Language::English, "Encoding", "Enter the format number", "Cancel"},
        {Language::Russian, "Кодирование", "Введите номер ключа", "Отмена"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language).toStdString());
        ScopedLanguage language(c.language);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.qtCancel);

        QWidget owner;
        RealNumberPrompt prompt(&owner);
        ModalAnswer look([&](QWidget* modal) {
            auto* dialog = qobject_cast<NumberDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), c.title);
            EXPECT_EQ(dialog->findChild<QLabel*>()->text(), c.text);
            EXPECT_EQ(dialog->okButton()->text(), "OK");
            EXPECT_EQ(dialog->cancelButton()->text(), "Cancel");
            dialog->accept();
        });
        EXPECT_EQ(prompt.askNumber("280"), "280");
        EXPECT_TRUE(look.done());
    }
}

// The folder prompt in each language: our texts from our translation, Qt's
// own (the dialog's buttons) from Qt's. The error box's caption is the
// program's name in every language.
TEST(PromptLanguages, FolderPromptFollowsTheApplicationsLanguage)
{
    const struct {
        Language language;
        const char* folderTitle;
        const char* qtCancel;  // the file dialog's own Cancel button in that language
    } cases[] = {
        {Language::English, "Choose the Lineage II folder", "Cancel"},
        {Language::Russian, "Укажите каталог lineageII", "Отмена"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language).toStdString());
        ScopedLanguage language(c.language);
        QWidget owner;
        RealFolderPrompt prompt(&owner);
        ModalAnswer look([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), c.folderTitle);
            EXPECT_EQ(dialog->labelText(QFileDialog::FileName), QString::fromUtf8(c.folderTitle) + ":");
            const auto* buttons = dialog->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            ASSERT_NE(buttons->button(QDialogButtonBox::Cancel), nullptr);
            EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove('&'), QString::fromUtf8(c.qtCancel));
            dialog->reject();
        });
        EXPECT_EQ(prompt.askFolder(QDir::homePath()), std::nullopt);
        EXPECT_TRUE(look.done());

        std::unique_ptr<QMessageBox> box(NewErrorBox(QStringLiteral("…"), &owner));
        EXPECT_EQ(box->windowTitle(), "Quellmark");
    }
}

TEST(FolderPromptDialog, ChoosesOnlyFoldersFromTheStartFolder)
{
    ScopedLanguage russian(Language::Russian);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath("Lineage II/system"));
    const QString game = QDir(root.path()).filePath("Lineage II");

    QWidget owner;
    RealFolderPrompt prompt(&owner);
    ModalAnswer choose([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Укажите каталог lineageII");
        // The text stands inside the dialog as well, not only in its title.
        EXPECT_EQ(dialog->labelText(QFileDialog::FileName), "Укажите каталог lineageII:");
        bool shownInside = false;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            shownInside = shownInside || (label->isVisible() && label->text().contains("Укажите каталог lineageII"));
        EXPECT_TRUE(shownInside);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(root.path()).canonicalPath());
        // Qt's own dialog: the name field has the focus; a full path and
        // Enter choose it.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(game);
        QTest::keyClick(name, Qt::Key_Return);
    });
    const std::optional<QString> chosen = prompt.askFolder(root.path());
    EXPECT_TRUE(choose.done());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QDir(*chosen).canonicalPath(), QDir(game).canonicalPath());

    ModalAnswer cancel([](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(prompt.askFolder(root.path()), std::nullopt);
    EXPECT_TRUE(cancel.done());
}

// Qt's own folder dialog in the window's language throughout: its column
// names from Qt's translation and its dates as that language writes them,
// whatever the system's locale.
TEST(FolderPromptDialog, ColumnNamesAndDatesSpeakTheWindowsLanguage)
{
    const struct {
        Language language;
        QLocale::Language locale;
        const char* dateColumn;
    } cases[] = {
        {Language::English, QLocale::English, "Date Modified"},
        {Language::Russian, QLocale::Russian, "Дата изменения"},
    };
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath("Lineage II/system"));
    const QString game = QDir(root.path()).filePath("Lineage II");
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language).toStdString());
        ScopedLanguage language(c.language);
        const QLocale expected = QLocale::system().language() == c.locale ? QLocale::system() : QLocale(c.locale);
        EXPECT_EQ(WindowLocale(), expected);
        QWidget owner;
        RealFolderPrompt prompt(&owner);
        ModalAnswer look([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->locale(), expected);
            auto* view = dialog->findChild<QTreeView*>("treeView");
            ASSERT_NE(view, nullptr);
            const QAbstractItemModel* files = view->model();
            EXPECT_EQ(files->headerData(3, Qt::Horizontal).toString().toStdString(), c.dateColumn);
            // The folder's row, once the dialog has read the start folder.
            QModelIndex row;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    for (int i = 0; i < files->rowCount(view->rootIndex()); ++i) {
                        const QModelIndex name = files->index(i, 0, view->rootIndex());
                        if (name.data().toString() == "Lineage II")
                            row = name;
                    }
                    return row.isValid() && !row.siblingAtColumn(3).data().toString().isEmpty();
                },
                10000));
            if (row.isValid()) {
                const QString date = row.siblingAtColumn(3).data().toString();
                EXPECT_EQ(date, expected.toString(QFileInfo(game).lastModified(), QLocale::ShortFormat));
                if (c.language == Language::Russian)
                    EXPECT_TRUE(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4} \\d{1,2}:\\d\\d$").match(date).hasMatch())
                        << date.toStdString();
            }
            dialog->reject();
        });
        EXPECT_EQ(prompt.askFolder(root.path()), std::nullopt);
        EXPECT_TRUE(look.done());
    }
}

// An error stops the player with the stop icon; a hint (what to do first)
// is the same box with the information icon. Both carry the program's name
// as their caption, the message as it was given and only an OK button, and
// leave no success note behind.
struct MessageBoxCase {
    const char* name;
    void (MessageReporter::*show)(const QString&);
    const char* objectName;
    QMessageBox::Icon icon;
    const char* text;
};

class MessageBoxes : public ::testing::TestWithParam<MessageBoxCase> {};

TEST_P(MessageBoxes, ShowTheirKindOfBoxWithTheProgramsCaption)
{
    const MessageBoxCase& kind = GetParam();
    QWidget owner;
    TransientNote note(&owner);
    MessageReporter reporter(&owner, &note);
    ModalAnswer look([&kind](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), kind.objectName);
        EXPECT_EQ(box->windowTitle(), "Quellmark");
        EXPECT_EQ(box->icon(), kind.icon);
        EXPECT_EQ(box->text(), QString::fromUtf8(kind.text));
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        QTest::keyClick(box, Qt::Key_Return);
    });
    (reporter.*kind.show)(QString::fromUtf8(kind.text));
    EXPECT_TRUE(look.done());
    EXPECT_FALSE(note.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    ErrorAndHint, MessageBoxes,
    ::testing::Values(MessageBoxCase{"Error", &MessageReporter::showError, "ErrorBox", QMessageBox::Critical,
                                     "Настройки не сохранены.\nНет места."},
                      MessageBoxCase{"Hint", &MessageReporter::showHint, "HintBox", QMessageBox::Information,
                                     "Сначала загрузите настройки игры."}),
    [](const ::testing::TestParamInfo<MessageBoxCase>& info) { return std::string(info.param.name); });

TEST(Messages, SuccessNoteGoesAwayByItself)
{
    QWidget owner;
    owner.resize(400, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    TransientNote note(&owner);
    MessageReporter reporter(&owner, &note);
    reporter.showSuccess("Настройки сохранены");
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.text(), "Настройки сохранены");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !note.isVisible(); }, 10000));
}

// The prompts and the error box get a font with Cyrillic letters, not the
// system's dialog font: under Wine that one drew no text in the number field.
// QFontInfo tells the font really used, after any fallback.
TEST(DialogFonts, PromptsAndErrorBoxDrawWithAFontThatHasCyrillic)
{
    const auto hasCyrillic = [](const QFont& font) {
        return QFontDatabase::writingSystems(QFontInfo(font).family()).contains(QFontDatabase::Cyrillic);
    };
    ASSERT_TRUE(hasCyrillic(DialogFont())) << QFontInfo(DialogFont()).family().toStdString();
    EXPECT_NE(DialogFont().family(), QStringLiteral("MS Shell Dlg 2"));

    QWidget owner;
    NumberDialog number(QStringLiteral("413"), &owner);
    std::unique_ptr<QMessageBox> box(NewErrorBox(QStringLiteral("Ошибка"), &owner));
    const auto* promptLabel = number.findChild<QLabel*>();
    ASSERT_NE(promptLabel, nullptr);
    for (const QWidget* widget : {static_cast<const QWidget*>(number.field()), static_cast<const QWidget*>(promptLabel),
                                  static_cast<const QWidget*>(box.get())}) {
        EXPECT_EQ(widget->font().family(), DialogFont().family()) << widget->metaObject()->className();
        EXPECT_TRUE(hasCyrillic(widget->font())) << widget->metaObject()->className();
    }

    // The number field really draws its digits: some pixels darker than its
    // empty background.
    number.show();
    QImage withText = number.field()->grab().toImage();
    number.field()->clear();
    QImage empty = number.field()->grab().toImage();
    ASSERT_EQ(withText.size(), empty.size());
    EXPECT_NE(withText, empty) << "the field looks the same with and without its text";
}

// Ctrl+C on the error box puts its caption, text and button on the
// clipboard between lines of dashes (the form Qt's message box gives it on
// Windows), so that a player can paste the message anywhere.
TEST(ErrorBox, CtrlCPutsTheMessageOnTheClipboard)
{
    QWidget owner;
    std::unique_ptr<QMessageBox> box(NewErrorBox(QStringLiteral("Первая строка.\nSecond line."), &owner));
    box->show();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
    const QString dashes = QStringLiteral("---------------------------");
    const QStringList expected = {dashes, QStringLiteral("Quellmark"),      dashes,
                                  QStringLiteral("Первая строка."), QStringLiteral("Second line."), dashes,
                                  QStringLiteral("OK   "),           dashes,                         QString()};
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')), expected)
        << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(box->isVisible()) << "Ctrl+C closed the box";
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The help panel: the speech bubble's label helpPanel shows a welcome text at
// rest and a fixed help text while the pointer moves over one of the seven
// "?" marks or one of the two action links.

#include "MainWindow.h"

#include <QLabel>

// One line; the help panel wraps it at its width.
const QString kWelcomeText = QStringLiteral("Добро пожаловать в программу ") + QStringLiteral("\"Quellmark\"")
                             + QStringLiteral(
                                 " данная программа является оболочкой для более удобного редактирования ини "
                                 "файла игры лайн адж. Написал: Tervane Сайт: ")
                             + QStringLiteral("www.quellmark.example.org")
                             + QStringLiteral(" Предложения и пожелания пишите на: ")
                             + QStringLiteral("tervane@example.org");

namespace {

// The texts are the program's own wording, kept exactly as they were written.
const QString kLoadLinkHelp = QStringLiteral("Укажите корневую папку игры.");

const QString kSaveLinkHelp = QStringLiteral(
    "Перед сохранением, будет выведен диалог с запросом номера кодировки, его можно посмотреть "
    "если просто открыть стандартный ини файл и посмотреть 3 последнии цифры.");

const QString kCacheSizeHelp = QStringLiteral(
    "выставляем 1/2 от RAM, будет меньше грузить зоны, в которых уже побывали. Если выставить "
    "больше, линейка вылетит с ошибкой.");

const QString kMipBiasHelp = QStringLiteral(
    "(для медленных видюх)в минус - более резкие текстуры на более дальних объектах, больше "
    "тормозов. в плюс - наоборот. ниже -1.5 (было по умолчанию ) ставить нет смысла. больше 1.0 "
    "тоже, уж слишком всё размывается.");

const QString kTerrainHelp = QStringLiteral(
    "Я только уменьшил Terrain с 8.0 до 6.0 - уменьшились тормоза при повороте камеры в "
    "горизонт. При этом, визуально вроде бы не уменьшилась дальность (в отл. от пунктов меню в "
    "самой игре).");

const QString kDetailTexturesHelp = QStringLiteral(
    "не видел в Lineage2 ничего, стоившего включение этой опции, а ресурсы жрёт, FALSE");

const QString kTripleBufferingHelp = QStringLiteral("если видеопамяти 128 и более - ускоряет значительно!");

const QString kTrilinearHelp = QStringLiteral("для медленных видюх FALSE");

const QString kVSyncHelp = QStringLiteral(
    "подробнее о том, что это такое - на форумах, посвящённых видеокартам. Если fps не больше "
    "30 - наоборот, True зрительно снизит тормоза. Если больше - однозначно false");

// Each help source, by object name, and the text it shows.
struct HelpSource {
    const char* name;
    const QString& text;
};

const HelpSource kHelpSources[] = {
    {"loadLink", kLoadLinkHelp},
    {"saveLink", kSaveLinkHelp},
    {"cacheSizeHelpMark", kCacheSizeHelp},
    {"mipBiasHelpMark", kMipBiasHelp},
    {"terrainHelpMark", kTerrainHelp},
    {"detailTexturesHelpMark", kDetailTexturesHelp},
    {"tripleBufferingHelpMark", kTripleBufferingHelp},
    {"trilinearHelpMark", kTrilinearHelp},
    {"vsyncHelpMark", kVSyncHelp},
};

}  // namespace

// Each source reports every pointer movement over it to the window.
void MainWindow::wireHelpSources()
{
    for (const HelpSource& source : kHelpSources) {
        QLabel* label = findChild<QLabel*>(QLatin1String(source.name), Qt::FindDirectChildrenOnly);
        if (!label)
            qFatal("The help table names %s, which the window has not", source.name);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        m_helpTexts.insert(label, source.text);
    }
}

void MainWindow::showHelpFor(const QObject* source)
{
    const auto help = m_helpTexts.constFind(source);
    if (help != m_helpTexts.constEnd())
        setPanelText(*help);
}

void MainWindow::showRestingText()
{
    setPanelText(kWelcomeText);
}

void MainWindow::setPanelText(const QString& text)
{
    // Hover handlers run on every reported pointer movement; re-setting the
    // same text must not repaint, or the bubble would flicker.
    if (m_helpPanel->text() != text)
        m_helpPanel->setText(text);
}

// The help panel: the speech bubble's label Label8 shows a welcome text at
// rest and a fixed help text while the pointer moves over one of the seven
// "?" marks or one of the two action links.

#include "Unit1.h"

#include <QLabel>

// One line; Label8 wraps it at its width.
const QString WelcomeText =
    QStringLiteral("Добро пожаловать в программу ")
    + QStringLiteral("\"Quellmark\"")
    + QStringLiteral(" данная программа является оболочкой для более удобного редактирования ини "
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

const QString kTripleBufferingHelp =
    QStringLiteral("если видеопамяти 128 и более - ускоряет значительно!");

const QString kTrilinearHelp = QStringLiteral("для медленных видюх FALSE");

const QString kVSyncHelp = QStringLiteral(
    "подробнее о том, что это такое - на форумах, посвящённых видеокартам. Если fps не больше "
    "30 - наоборот, True зрительно снизит тормоза. Если больше - однозначно false");

}  // namespace

void TForm1::setPanelText(const QString& text)
{
    // Hover handlers run on every reported pointer movement; re-setting the
    // same text must not repaint, or the bubble would flicker.
    if (Label8->text() != text)
        Label8->setText(text);
}

void TForm1::Label1MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(kLoadLinkHelp);
}

void TForm1::Label9MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(kSaveLinkHelp);
}

void TForm1::Label10MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(kCacheSizeHelp);
}

void TForm1::Label11MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(kMipBiasHelp);
}

void TForm1::Label12MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(kTerrainHelp);
}

void TForm1::Label13MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(kDetailTexturesHelp);
}

void TForm1::Label14MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(kTripleBufferingHelp);
}

void TForm1::Label15MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(kTrilinearHelp);
}

void TForm1::Label16MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(kVSyncHelp);
}

void TForm1::Label10MouseLeave(QObject*)
{
    setPanelText(WelcomeText);
}

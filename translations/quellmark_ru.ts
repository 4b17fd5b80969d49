<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ChangeList</name>
    <message>
        <source>on</source>
        <translation>вкл</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл</translation>
    </message>
    <message>
        <source>(not in the file)</source>
        <translation>(нет в файле)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>One line of the list of changes a save will make: the setting&apos;s caption, its value in the file and the value the save writes.</extracomment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>This save changes:</source>
        <translation>Будет изменено:</translation>
    </message>
    <message>
        <source>Nothing has changed since the load, so there is nothing to save. The game&apos;s file is unchanged.</source>
        <translation>После загрузки ничего не изменено, сохранять нечего. Файл настроек игры не изменён.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <comment>this language&apos;s own name</comment>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>RememberedChanges</name>
    <message>
        <source>The changes remembered for this game folder were made by another version of Quellmark or are damaged, so they are ignored.</source>
        <translation>Изменения, запомненные для этой папки игры, записаны другой версией Quellmark или повреждены, поэтому они не учитываются.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file no longer holds some of the changes you saved (a game update may have replaced it):</source>
        <translation>В файле настроек игры больше нет некоторых сохранённых вами изменений (возможно, его заменило обновление игры):</translation>
    </message>
    <message>
        <source>Set them again? They show in the window, and the game&apos;s file changes only when you save.</source>
        <translation>Вернуть их? Они появятся в окне, а файл игры изменится, только когда вы сохраните настройки.</translation>
    </message>
    <message>
        <source>Set them again</source>
        <translation>Вернуть их</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Forget these changes</source>
        <translation>Забыть эти изменения</translation>
    </message>
</context>
<context>
    <name>RestoreAction</name>
    <message>
        <source>The game&apos;s settings file was not restored.
%1
The file %2 is unchanged.</source>
        <translation>Файл настроек игры не восстановлен.
%1
Файл %2 не изменён.</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, is missing.</source>
        <translation>Копия файла игры перед последним сохранением (%1) не найдена.</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, cannot be read.</source>
        <translation>Не удалось прочитать копию файла игры перед последним сохранением (%1).</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, is not an encoded game settings file.</source>
        <translation>Копия файла игры перед последним сохранением (%1) не похожа на закодированный файл настроек игры.</translation>
    </message>
    <message>
        <source>There is nothing to restore: no save has replaced the game&apos;s settings file since Quellmark started.</source>
        <translation>Восстанавливать нечего: с запуска Quellmark ни одно сохранение не заменяло файл настроек игры.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 cannot be read.</source>
        <translation>Не удалось прочитать файл настроек игры %1.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is no longer there.</source>
        <translation>Файл настроек игры %1 больше не найден.</translation>
    </message>
    <message>
        <source>Restored %1 as it was before the last save.</source>
        <translation>Файл %1 восстановлен таким, каким был перед последним сохранением.</translation>
    </message>
    <message>
        <source>Undo the last save</source>
        <translation>Отменить последнее сохранение</translation>
    </message>
    <message>
        <source>Puts back %1 as it was before the last save.</source>
        <translation>Возвращает %1 таким, каким он был перед последним сохранением.</translation>
    </message>
    <message>
        <source>Put back the game&apos;s settings file %1 as it was before the last save?
The file as it is now is kept as %2, so this too can be undone.</source>
        <translation>Вернуть файл настроек игры %1 таким, каким он был перед последним сохранением?
Нынешний файл останется копией %2, так что и это можно будет отменить.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
